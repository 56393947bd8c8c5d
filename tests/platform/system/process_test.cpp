/*
 * Checks RunProcess, which waits for the child and returns its output and exit code, and
 * StartProcess, which returns as soon as the child is launched. StartProcess does not wait, so its
 * tests poll up to 200 times at 10 ms (2 s in all) for a marker file the child writes. HasLine
 * decides when that file is complete.
 */
#include "platform/system/process.h"
#include "tests/support/temp_dir.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace {

// True only when the file exists, is non-empty and ends in a newline, so output that pwd has only
// partly written is not read yet.
bool HasLine(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error) && std::filesystem::file_size(path, error) > 0 &&
           tests::support::ReadFile(path).back() == '\n';
}

TEST(RunProcess, CollectsOutputAndExitCode) {
    auto result = platform::RunProcess("sh", {"-c", "printf 'a b\\n'; exit 3"});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->output, "a b\n");
    EXPECT_EQ(result->exitCode, 3);
}

TEST(RunProcess, PassesArgumentsUnsplitAndUninterpreted) {
    // printf repeats "%s|" once per argument. "two words" staying whole and "$HOME;rm" arriving
    // literally show that no shell splits or expands the arguments.
    auto result = platform::RunProcess("printf", {"%s|", "two words", "$HOME;rm"});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->output, "two words|$HOME;rm|");
}

TEST(RunProcess, MissingProgramIsNotStarted) {
    EXPECT_FALSE(platform::RunProcess("no-such-program-gridlark", {}).has_value());
}

TEST(StartProcess, RunsInTheGivenFolderWithoutWaiting) {
    tests::support::TempDir dir;
    ASSERT_TRUE(platform::StartProcess("sh", {"-c", "pwd > where.txt"}, dir.path().string()));
    auto marker = dir / "where.txt";
    for (int i = 0; i < 200 && !HasLine(marker); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(tests::support::ReadFile(marker), dir.path().string() + "\n");
}

TEST(StartProcess, RelativeProgramAndFolderAreTakenFromOurFolder) {
    tests::support::TempDir dir;
    auto code = dir / "inst/code";
    tests::support::WriteFile(code / "game", "#!/bin/sh\npwd > where.txt\n");
    std::filesystem::permissions(code / "game", std::filesystem::perms::owner_all);
    auto previous = std::filesystem::current_path();
    // The current folder is restored before any ASSERT, so a failure cannot leave later tests in
    // dir.
    std::filesystem::current_path(dir.path());
    // The script exists only as inst/code/game. "./game" is therefore found in the given folder,
    // and that folder is found from the current one.
    bool started = platform::StartProcess("./game", {}, "inst/code");
    std::filesystem::current_path(previous);
    ASSERT_TRUE(started);
    auto marker = code / "where.txt";
    for (int i = 0; i < 200 && !HasLine(marker); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(tests::support::ReadFile(marker), code.string() + "\n");
}

TEST(StartProcess, MissingProgramReportsFailure) {
    // An absolute path that does not exist and a bare name not found on the search path must both
    // fail.
    EXPECT_FALSE(platform::StartProcess("/nonexistent/program", {}));
    EXPECT_FALSE(platform::StartProcess("no-such-program-gridlark", {}));
}

} // namespace
