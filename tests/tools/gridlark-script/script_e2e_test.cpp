#include "platform/system/process.h"
#include "tests/support/scoped_env.h"
#include "tests/support/source_paths.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Every script in tests/tools/gridlark-script/scripts runs through gridlark-script in a fresh copy
// of the staged installation; its output must match the .expected file beside it, and its exit
// status must be 0 unless the script's name starts with "fails-". A folder <script>.content beside
// a script holds content files laid over the installation's content tree first. The game finds the
// staged PDF writer control in a key store of the test's own, and absolute paths under the
// installation read as "ROOT".
std::vector<std::string> Scripts() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(GRIDLARK_SOURCE) /
                                                    "tests/tools/gridlark-script/scripts")) {
        if (entry.path().extension() == ".gls") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

class ScreensScripts : public ::testing::TestWithParam<std::string> {};

TEST_P(ScreensScripts, OutputMatchesTheExpectedTranscript) {
    const fs::path scripts = fs::path(GRIDLARK_SOURCE) / "tests/tools/gridlark-script/scripts";
    tests::support::TempDir dir;
    fs::create_directories(dir / "code");
    fs::copy(fs::path(GRIDLARK_STAGE) / "code" / "directoryname.txt", dir / "code");
    fs::copy(fs::path(GRIDLARK_STAGE) / "content", dir / "content", fs::copy_options::recursive);
    if (const fs::path own = scripts / (GetParam() + ".content"); fs::is_directory(own)) {
        fs::copy(own, dir / "content",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    tests::support::ScopedEnv configHome("XDG_CONFIG_HOME", (dir / "config").c_str());
    auto registered = platform::RunProcess(
        FOLIVEX_REGSVR_PROGRAM, {(fs::path(GRIDLARK_STAGE) / "code" / "libfolivex.so").string()});
    ASSERT_TRUE(registered && registered->exitCode == 0);
    auto result =
        platform::RunProcess(GRIDLARK_SCRIPT_PROGRAM,
                             {(dir / "code").string(), (scripts / (GetParam() + ".gls")).string()});
    ASSERT_TRUE(result);
    const std::string root = fs::canonical(dir.path()).string();
    for (auto at = result->output.find(root); at != std::string::npos;
         at = result->output.find(root, at)) {
        result->output.replace(at, root.size(), "ROOT");
    }
    const bool fails = GetParam().starts_with("fails-");
    EXPECT_EQ(result->exitCode != 0, fails) << result->output;
    EXPECT_EQ(result->output, tests::support::ReadFile(scripts / (GetParam() + ".expected")));
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScreensScripts, ::testing::ValuesIn(Scripts()),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

// gridlark-script starts as the game does: a settings save killed half way, by a process that has
// ended, is swept from the player's configuration folder before the script runs.
TEST(GridlarkScriptStart, SweepsLeftoverSettingsSavesAsTheGameDoes) {
    tests::support::TempDir dir;
    fs::create_directories(dir / "code");
    fs::copy(fs::path(GRIDLARK_STAGE) / "code" / "directoryname.txt", dir / "code");
    fs::copy(fs::path(GRIDLARK_STAGE) / "content", dir / "content", fs::copy_options::recursive);
    tests::support::ScopedEnv configHome("XDG_CONFIG_HOME", (dir / "config").c_str());
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    const fs::path left =
        dir / ("config/gridlark/settings.ini.saving-" + std::to_string(child) + "-1");
    fs::create_directories(left.parent_path());
    tests::support::WriteFile(left, "[opt");
    tests::support::WriteFile(dir / "script.gls", "start\n");
    auto result = platform::RunProcess(GRIDLARK_SCRIPT_PROGRAM,
                                       {(dir / "code").string(), (dir / "script.gls").string()});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->exitCode, 0) << result->output;
    EXPECT_FALSE(fs::exists(left));
}

} // namespace
