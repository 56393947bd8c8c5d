// The refresh as real processes meet it: one killed at each file in turn and started again, and
// two running at once on a fresh tree. The children are forked and end with _exit, so nothing of
// the test runner's state is torn down twice.
#include "edition/start_files.h"
#include "edition/tree_refresh.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A shipped tree of an edition laid out as the package lays it out: its files, in the order of
// their paths, which is the order the refresh copies them in.
const std::vector<std::string> EDITION_FILES = {
    "code/directoryname.txt",          "content/Quorrin/Book1/template.dat",
    "content/Quorrin/controlfile.txt", "content/Quorrin/graphics/logo.bmp",
    "content/Quorrin/ingametext.txt",  "content/Quorrin/puzzlelist.txt",
};

void Ship(const fs::path& shipped, const std::vector<std::string>& files,
          const std::string& version) {
    for (const std::string& file : files) {
        tests::support::WriteFile(shipped / file, file + " version " + version);
    }
}

// Every file of the tree but the refresh's record and lock, relative to it.
std::vector<std::string> TreeFiles(const fs::path& tree) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(tree)) {
        const std::string relative = entry.path().lexically_relative(tree).generic_string();
        if (!entry.is_directory() && relative != edition::RECORD_FILE &&
            relative != edition::LOCK_FILE) {
            files.push_back(relative);
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The paths the tree's record names.
std::vector<std::string> RecordedPaths(const fs::path& tree) {
    std::vector<std::string> paths;
    std::istringstream lines(tests::support::ReadFile(tree / edition::RECORD_FILE));
    for (std::string line; std::getline(lines, line);) {
        paths.push_back(line.substr(line.find(' ') + 1));
    }
    return paths;
}

// Runs `body` in a child process; its wait status.
template <typename Body>
int InChild(Body body) {
    const pid_t child = fork();
    if (child == 0) {
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

// A refresh killed as the `killAt`-th file it writes (1 for the first) has been opened.
int KilledRefresh(const fs::path& shipped, const fs::path& tree, int killAt) {
    return InChild([&] {
        int written = 0;
        edition::RefreshOptions options;
        options.writing = [&](const fs::path&) {
            if (++written == killAt) {
                raise(SIGKILL);
            }
        };
        edition::RefreshTree(shipped, tree, options);
        return 0;
    });
}

bool KilledBySigkill(int status) {
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

struct KillPoint {
    int killAt;
    // The start files still missing: those after the file being written when the kill came.
    std::vector<fs::path> missingStartFiles;
};

TEST(RefreshProcesses, ARefreshKilledAtAnyFileIsFinishedByTheNext) {
    const fs::path directory = "code/directoryname.txt";
    const fs::path control = "content/Quorrin/controlfile.txt";
    const fs::path messages = "content/Quorrin/ingametext.txt";
    const fs::path list = "content/Quorrin/puzzlelist.txt";
    const std::vector<KillPoint> table = {
        {1, {directory, control, list, messages}},
        {2, {control, list, messages}},
        {3, {control, list, messages}},
        {4, {list, messages}},
        {5, {list, messages}},
        {6, {list}},
    };
    for (const KillPoint& point : table) {
        SCOPED_TRACE("killed at file " + std::to_string(point.killAt));
        tests::support::TempDir dir;
        const fs::path shipped = dir / "shipped";
        const fs::path tree = dir / "tree";
        Ship(shipped, EDITION_FILES, "1");

        // The first start, killed.
        ASSERT_TRUE(KilledBySigkill(KilledRefresh(shipped, tree, point.killAt)));
        for (const std::string& file : EDITION_FILES) {
            if (fs::exists(tree / file)) {
                EXPECT_EQ(tests::support::ReadFile(tree / file), file + " version 1") << file;
            }
        }
        // What a start would say of the tree as the kill left it.
        EXPECT_EQ(edition::MissingStartFiles(tree, "Quorrin"), point.missingStartFiles);

        // The next start finishes it and leaves nothing of its own behind.
        EXPECT_EQ(edition::RefreshTree(shipped, tree).problems, std::vector<std::string>{});
        EXPECT_EQ(TreeFiles(tree), EDITION_FILES);
        EXPECT_EQ(RecordedPaths(tree), EDITION_FILES);
        EXPECT_TRUE(edition::MissingStartFiles(tree, "Quorrin").empty());

        // An upgrade, killed at the same file, then a newer package before the next start:
        // every file still follows, none was taken for the player's.
        Ship(shipped, EDITION_FILES, "2");
        ASSERT_TRUE(KilledBySigkill(KilledRefresh(shipped, tree, point.killAt)));
        Ship(shipped, EDITION_FILES, "3");
        EXPECT_EQ(edition::RefreshTree(shipped, tree).problems, std::vector<std::string>{});
        EXPECT_EQ(TreeFiles(tree), EDITION_FILES);
        for (const std::string& file : EDITION_FILES) {
            EXPECT_EQ(tests::support::ReadFile(tree / file), file + " version 3") << file;
        }
        EXPECT_EQ(RecordedPaths(tree), EDITION_FILES);
    }
}

TEST(RefreshProcesses, TwoStartsAtOnceBothSucceedAndRecordEveryFile) {
    tests::support::TempDir dir;
    const fs::path shipped = dir / "shipped";
    // Enough files that the two refreshes overlap for as long as a real start's would.
    std::vector<std::string> files;
    for (int i = 0; i < 100; ++i) {
        files.push_back("content/Quorrin/Book" + std::to_string(i % 10) + "/puzzle" +
                        std::to_string(i) + ".dat");
    }
    std::sort(files.begin(), files.end());
    Ship(shipped, files, "1");
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const fs::path tree = dir / ("tree" + std::to_string(round));
        // Both children wait on the pipe, and go the moment it is closed.
        int gate[2];
        ASSERT_EQ(pipe(gate), 0);
        const auto start = [&] {
            close(gate[1]);
            char byte;
            (void)!read(gate[0], &byte, 1);
            return edition::RefreshTree(shipped, tree).problems.empty() ? 0 : 1;
        };
        pid_t children[2];
        for (pid_t& child : children) {
            child = fork();
            if (child == 0) {
                _exit(start());
            }
        }
        close(gate[0]);
        close(gate[1]);
        for (pid_t child : children) {
            int status = 0;
            waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        EXPECT_EQ(TreeFiles(tree), files);
        EXPECT_EQ(RecordedPaths(tree), files);
    }
    // Every tree's record holds what was copied: a new version reaches all of them.
    Ship(shipped, files, "2");
    for (int round = 0; round < 20; ++round) {
        const fs::path tree = dir / ("tree" + std::to_string(round));
        ASSERT_TRUE(edition::RefreshTree(shipped, tree).problems.empty());
        for (const std::string& file : files) {
            EXPECT_EQ(tests::support::ReadFile(tree / file), file + " version 2") << file;
        }
    }
}

} // namespace
