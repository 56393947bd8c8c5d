#include "edition/tree_refresh.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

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
        if (fs::exists(shipped_ / relative)) {
            fs::permissions(shipped_ / relative, fs::perms::owner_write, fs::perm_options::add);
        }
        testsupport::WriteFile(shipped_ / relative, bytes);
        // Installed trees are read-only.
        fs::permissions(shipped_ / relative,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }

    std::vector<std::string> Refresh() { return edition::RefreshTree(shipped_, tree_); }
    std::string InTree(const std::string& relative) {
        return testsupport::ReadFile(tree_ / relative);
    }

    testsupport::TempDir dir_;
    fs::path shipped_ = dir_ / "shipped";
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

TEST_F(TreeRefresh, ANewShippedVersionReplacesOnlyWhatThePlayerLeftAlone) {
    ASSERT_TRUE(Refresh().empty());
    testsupport::WriteFile(tree_ / "puzzlelist.txt", "the player's times");
    testsupport::WriteFile(tree_ / "Book1/puzzle1.dat", "the player's puzzle");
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

TEST_F(TreeRefresh, AnUnchangedShippedFileNeverOverwritesThePlayers) {
    ASSERT_TRUE(Refresh().empty());
    testsupport::WriteFile(tree_ / "puzzlelist.txt", "the player's times");
    Ship("graphics/logo.bmp", "picture 2");
    EXPECT_TRUE(Refresh().empty());
    EXPECT_EQ(InTree("puzzlelist.txt"), "the player's times");
}

TEST_F(TreeRefresh, ATreeWithoutARecordKeepsWhatDiffers) {
    // A tree from before any record: its differing file may be the player's.
    testsupport::WriteFile(tree_ / "puzzlelist.txt", "older times");
    EXPECT_TRUE(Refresh().empty());
    EXPECT_EQ(InTree("puzzlelist.txt"), "older times");
    EXPECT_EQ(InTree("graphics/logo.bmp"), "picture 1");
}

TEST_F(TreeRefresh, NothingIsWrittenThroughAPlantedLink) {
    ASSERT_TRUE(Refresh().empty());
    const fs::path outside = dir_ / "outside";
    testsupport::WriteFile(outside / "victim.bmp", "picture 1");
    // A link in place of a file, and one in place of a folder.
    fs::remove(tree_ / "graphics/logo.bmp");
    fs::create_symlink(outside / "victim.bmp", tree_ / "graphics/logo.bmp");
    fs::create_symlink(outside, tree_ / "Book1");
    fs::remove(tree_ / edition::RECORD_FILE);
    fs::create_symlink(outside / "victim.bmp", tree_ / edition::RECORD_FILE);
    Ship("graphics/logo.bmp", "picture 2");
    Ship("Book1/template.dat", "template");
    const auto problems = Refresh();
    EXPECT_EQ(problems.size(), 3u);
    EXPECT_EQ(testsupport::ReadFile(outside / "victim.bmp"), "picture 1");
    EXPECT_FALSE(fs::exists(outside / "template.dat"));
}

TEST_F(TreeRefresh, TheShippedTreeIsOnlyRead) {
    ASSERT_TRUE(Refresh().empty());
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(shipped_)) {
        names.push_back(entry.path().lexically_relative(shipped_).string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"graphics", "graphics/logo.bmp", "puzzlelist.txt"}));
    EXPECT_EQ(testsupport::ReadFile(shipped_ / "puzzlelist.txt"), "list 1");
}

} // namespace
