/*
 * Tests the refresh that copies a read-only shipped tree into the player's writable tree. The
 * cases cover the first copy, upgrades that replace only files the player left unchanged, links
 * planted in the tree, shipped entries that cannot be read, leftovers of a killed refresh, and a
 * bounded wait on the tree's lock. The fixture ships two files in SetUp. Each test ships more
 * through Ship, runs Refresh, which returns the problems found (empty on success), and reads the
 * results back with InTree.
 */
#include "edition/tree_refresh.h"
#include "platform/system/file_lock.h"
#include "tests/support/temp_dir.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// A shipped tree with a picture and a list, and a working tree refreshed from it. Expected bytes
// are the ones each step writes by hand.
class TreeRefresh : public ::testing::Test {
  protected:
    void SetUp() override {
        Ship("graphics/logo.bmp", "picture 1");
        Ship("puzzlelist.txt", "list 1");
    }

    void Ship(const std::string& relative, const std::string& bytes) {
        // A file shipped earlier was left read-only, so write permission is given back first or
        // rewriting it would fail.
        if (fs::exists(shipped_ / relative)) {
            fs::permissions(shipped_ / relative, fs::perms::owner_write, fs::perm_options::add);
        }
        tests::support::WriteFile(shipped_ / relative, bytes);
        // Installed trees are read-only.
        fs::permissions(shipped_ / relative,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }

    std::vector<std::string> Refresh() { return edition::RefreshTree(shipped_, tree_).problems; }
    std::string InTree(const std::string& relative) {
        return tests::support::ReadFile(tree_ / relative);
    }

    tests::support::TempDir dir_;
    // dir_ is declared before these two, so it is constructed first; declaring them ahead of it
    // would make them read an unconstructed dir_.
    fs::path shipped_ = dir_ / "shipped";
    // The tree's parent folder "user" does not exist yet, so the refresh has to create the whole
    // path.
    fs::path tree_ = dir_ / "user" / "tree";
};

TEST_F(TreeRefresh, FirstRefreshCopiesEveryFileWritableByThePlayer) {
    EXPECT_TRUE(Refresh().empty());
    EXPECT_EQ(InTree("graphics/logo.bmp"), "picture 1");
    EXPECT_EQ(InTree("puzzlelist.txt"), "list 1");
    // The game writes its list and times: a read-only copy of the read-only shipped file would
    // not do.
    EXPECT_NE(fs::status(tree_ / "puzzlelist.txt").permissions() & fs::perms::owner_write,
              fs::perms::none);
}

// After a first refresh, the player changes the list and adds a puzzle, then a new version ships.
// The unchanged logo is replaced, the new picture is added, and the player's list and puzzle stay
// as they were.
TEST_F(TreeRefresh, ANewShippedVersionReplacesOnlyWhatThePlayerLeftAlone) {
    ASSERT_TRUE(Refresh().empty());
    tests::support::WriteFile(tree_ / "puzzlelist.txt", "the player's times");
    tests::support::WriteFile(tree_ / "Book1/puzzle1.dat", "the player's puzzle");
    Ship("graphics/logo.bmp", "picture 2");
    Ship("puzzlelist.txt", "list 2");
    Ship("graphics/new.bmp", "new picture");
    EXPECT_TRUE(Refresh().empty());
    EXPECT_EQ(InTree("graphics/logo.bmp"), "picture 2");
    EXPECT_EQ(InTree("graphics/new.bmp"), "new picture");
    EXPECT_EQ(InTree("puzzlelist.txt"), "the player's times");
    EXPECT_EQ(InTree("Book1/puzzle1.dat"), "the player's puzzle");
    // Once more with nothing new: nothing moves.
    EXPECT_TRUE(Refresh().empty());
    EXPECT_EQ(InTree("puzzlelist.txt"), "the player's times");
    EXPECT_EQ(InTree("graphics/logo.bmp"), "picture 2");
}

// Only the logo changed in the shipped tree; the player's edited list must survive although its
// shipped copy did not change.
TEST_F(TreeRefresh, AnUnchangedShippedFileNeverOverwritesThePlayers) {
    ASSERT_TRUE(Refresh().empty());
    tests::support::WriteFile(tree_ / "puzzlelist.txt", "the player's times");
    Ship("graphics/logo.bmp", "picture 2");
    EXPECT_TRUE(Refresh().empty());
    EXPECT_EQ(InTree("puzzlelist.txt"), "the player's times");
}

TEST_F(TreeRefresh, ATreeWithoutARecordKeepsWhatDiffers) {
    // A tree from before any record: its differing file may be the player's.
    tests::support::WriteFile(tree_ / "puzzlelist.txt", "older times");
    // With no record, a file that differs from the shipped one is kept, while the missing logo is
    // still copied.
    EXPECT_TRUE(Refresh().empty());
    EXPECT_EQ(InTree("puzzlelist.txt"), "older times");
    EXPECT_EQ(InTree("graphics/logo.bmp"), "picture 1");
}

TEST_F(TreeRefresh, NothingIsWrittenThroughAPlantedLink) {
    ASSERT_TRUE(Refresh().empty());
    const fs::path outside = dir_ / "outside";
    tests::support::WriteFile(outside / "victim.bmp", "picture 1");
    // A link in place of a file, and one in place of a folder.
    fs::remove(tree_ / "graphics/logo.bmp");
    fs::create_symlink(outside / "victim.bmp", tree_ / "graphics/logo.bmp");
    fs::create_symlink(outside, tree_ / "Book1");
    // With the record replaced by a link to the outside file, writing the record would change that
    // file.
    fs::remove(tree_ / edition::RECORD_FILE);
    fs::create_symlink(outside / "victim.bmp", tree_ / edition::RECORD_FILE);
    Ship("graphics/logo.bmp", "picture 2");
    Ship("Book1/template.dat", "template");
    const auto problems = Refresh();
    EXPECT_EQ(problems.size(), 3u);
    // The outside file keeps "picture 1" and no template.dat appears outside, so neither the file
    // link, the folder link nor the record link was written through.
    EXPECT_EQ(tests::support::ReadFile(outside / "victim.bmp"), "picture 1");
    EXPECT_FALSE(fs::exists(outside / "template.dat"));
}

TEST_F(TreeRefresh, TheShippedTreeIsOnlyRead) {
    ASSERT_TRUE(Refresh().empty());
    std::vector<std::string> names;
    // After a refresh the shipped tree holds only what was shipped, with no record, lock or
    // temporary file added, and its contents are unchanged.
    for (const auto& entry : fs::recursive_directory_iterator(shipped_)) {
        names.push_back(entry.path().lexically_relative(shipped_).string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"graphics", "graphics/logo.bmp", "puzzlelist.txt"}));
    EXPECT_EQ(tests::support::ReadFile(shipped_ / "puzzlelist.txt"), "list 1");
}

TEST_F(TreeRefresh, WhatTheShippedTreeCannotGiveIsNamedAndTheRestIsCopied) {
    // Things a broken installation may hold where a file should be.
    struct Case {
        std::string name;
        std::function<void(const fs::path&)> make;
    };
    // Each case first wipes the working tree, so every refresh in the loop is a first copy.
    const std::vector<Case> cases = {
        {"a FIFO", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); }},
        {"a dangling link", [&](const fs::path& at) { fs::create_symlink(dir_ / "nothing", at); }},
    };
    for (const Case& kind : cases) {
        SCOPED_TRACE(kind.name);
        fs::remove_all(tree_);
        const fs::path broken = shipped_ / "graphics/broken.bmp";
        kind.make(broken);
        const auto problems = Refresh();
        ASSERT_EQ(problems.size(), 1u);
        // The single problem must name the shipped path that could not be read.
        EXPECT_NE(problems[0].find(broken.string()), std::string::npos) << problems[0];
        EXPECT_EQ(InTree("graphics/logo.bmp"), "picture 1");
        EXPECT_EQ(InTree("puzzlelist.txt"), "list 1");
        // symlink_status is used so that even a dangling link left at that place in the tree would
        // count as present.
        EXPECT_FALSE(fs::exists(fs::symlink_status(tree_ / "graphics/broken.bmp")));
        // The broken entry is removed so the next case can create its own at the same path.
        fs::remove(broken);
    }
}

TEST_F(TreeRefresh, WhatAKilledRefreshLeftIsClearedAway) {
    const fs::path outside = dir_ / "outside.bmp";
    tests::support::WriteFile(outside, "not the refresh's");
    // Temporary files with the ".gridlark-refresh." prefix stand in for a killed run: a truncated
    // logo, a half-written puzzle, and a link to a file outside the tree.
    tests::support::WriteFile(tree_ / "graphics/.gridlark-refresh.logo.bmp", "pict");
    tests::support::WriteFile(tree_ / "Book1/.gridlark-refresh.puzzle1.dat", "half a puzzle");
    fs::create_symlink(outside, tree_ / ".gridlark-refresh.puzzlelist.txt");
    EXPECT_TRUE(Refresh().empty());
    EXPECT_EQ(InTree("graphics/logo.bmp"), "picture 1");
    EXPECT_EQ(InTree("puzzlelist.txt"), "list 1");
    EXPECT_FALSE(fs::exists(tree_ / "graphics/.gridlark-refresh.logo.bmp"));
    EXPECT_FALSE(fs::exists(tree_ / "Book1/.gridlark-refresh.puzzle1.dat"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(tree_ / ".gridlark-refresh.puzzlelist.txt")));
    // The leftover link was removed, not followed: the outside file keeps its bytes.
    EXPECT_EQ(tests::support::ReadFile(outside), "not the refresh's");
}

TEST_F(TreeRefresh, ARefreshWaitsForTheLockOnlyAsLongAsItIsTold) {
    fs::create_directories(tree_);
    {
        // The lock is held for the whole block. With a 20 ms wait the refresh must give up with
        // one problem naming the lock file and copy nothing.
        const platform::FileLock held(tree_ / edition::LOCK_FILE);
        ASSERT_EQ(held.state(), platform::FileLock::State::Held);
        edition::RefreshOptions options;
        options.lockWait = std::chrono::milliseconds(20);
        const auto problems = edition::RefreshTree(shipped_, tree_, options).problems;
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(edition::LOCK_FILE), std::string::npos) << problems[0];
        EXPECT_FALSE(fs::exists(tree_ / "puzzlelist.txt"));
    }
    // With the lock released at the end of the block, a refresh succeeds and copies the list.
    EXPECT_TRUE(Refresh().empty());
    EXPECT_EQ(InTree("puzzlelist.txt"), "list 1");
}

} // namespace
