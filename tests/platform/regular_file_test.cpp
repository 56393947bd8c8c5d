#include "platform/system/regular_file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using platform::ReadResult;
namespace fs = std::filesystem;

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ReadRegularFile, ReadsOnlyRegularFilesWithinTheLimit) {
    testsupport::TempDir dir;
    testsupport::WriteFile(dir / "ten", "0123456789");
    testsupport::WriteFile(dir / "eleven", "0123456789a");
    fs::create_directory(dir / "folder");
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero");
    fs::create_symlink("ten", dir / "link-to-ten");
    struct Case {
        const char* name;
        ReadResult result;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"ten", ReadResult::Read, "0123456789"},
        {"link-to-ten", ReadResult::Read, "0123456789"},
        {"eleven", ReadResult::TooLarge, ""},
        {"missing", ReadResult::Missing, ""},
        {"folder", ReadResult::NotRegular, ""},
        {"fifo", ReadResult::NotRegular, ""}, // no writer: a blocking open would never return
        {"zero", ReadResult::NotRegular, ""}, // endless: a whole-file read would never end
    };
    for (const auto& c : cases) {
        std::string bytes = "left over";
        EXPECT_EQ(platform::ReadRegularFile(dir / c.name, 10, bytes), c.result) << c.name;
        EXPECT_EQ(bytes, c.bytes) << c.name;
    }
}

// Files of /proc give their size as 0; they are read as far as they go, within the limit.
TEST(ReadRegularFile, ReadsAFileThatGivesNoSizeAsFarAsItGoes) {
    std::string bytes;
    ASSERT_EQ(platform::ReadRegularFile("/proc/self/mounts", 1 << 20, bytes), ReadResult::Read);
    EXPECT_NE(bytes.find(" / "), std::string::npos) << "the root folder is always mounted";
    EXPECT_EQ(platform::ReadRegularFile("/proc/self/mounts", 8, bytes), ReadResult::TooLarge);
}

TEST(ReplaceFileContents, CreatesAndReplacesKeepingTheMode) {
    testsupport::TempDir dir;
    ASSERT_TRUE(platform::ReplaceFileContents(dir / "new.txt", "first"));
    EXPECT_EQ(testsupport::ReadFile(dir / "new.txt"), "first");

    fs::permissions(dir / "new.txt", fs::perms(0664));
    ASSERT_TRUE(platform::ReplaceFileContents(dir / "new.txt", "second, longer"));
    EXPECT_EQ(testsupport::ReadFile(dir / "new.txt"), "second, longer");
    EXPECT_EQ(fs::status(dir / "new.txt").permissions() & fs::perms::all, fs::perms(0664));
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"new.txt"});
}

TEST(ReplaceFileContents, ALinkMadeOnPurposeIsUpdatedAtItsTarget) {
    testsupport::TempDir dir;
    fs::create_directory(dir / "shared");
    testsupport::WriteFile(dir / "shared/scores.txt", "old");
    fs::create_symlink("shared/scores.txt", dir / "scores.txt");
    ASSERT_TRUE(platform::ReplaceFileContents(dir / "scores.txt", "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "scores.txt"));
    EXPECT_EQ(testsupport::ReadFile(dir / "shared/scores.txt"), "new");
}

TEST(ReplaceFileContents, PlantedLinksAtTemporaryNamesAreNeverWrittenThrough) {
    testsupport::TempDir dir;
    testsupport::TempDir outside;
    testsupport::WriteFile(outside / "victim", "untouched");
    testsupport::WriteFile(dir / "list.txt", "old");
    // Every name a writer might have used for its temporary file.
    for (const char* suffix : {".saving", ".new", ".tmp", ".saving-1", ".saving-1-1"}) {
        fs::create_symlink(outside / "victim", dir / (std::string("list.txt") + suffix));
    }
    ASSERT_TRUE(platform::ReplaceFileContents(dir / "list.txt", "new"));
    EXPECT_EQ(testsupport::ReadFile(dir / "list.txt"), "new");
    EXPECT_FALSE(fs::is_symlink(dir / "list.txt"));
    EXPECT_EQ(testsupport::ReadFile(outside / "victim"), "untouched");
}

// A temporary name someone already holds (a save of this process killed earlier, or a name
// planted to catch the bytes) is passed over for the next: the save goes through and the file
// holding the name is left as it was. This process's first saves would use the lowest numbers.
TEST(ReplaceFileContents, TakenTemporaryNamesArePassedOver) {
    testsupport::TempDir dir;
    const std::string taken = "list.txt.saving-" + std::to_string(getpid()) + "-";
    for (int number = 1; number <= 50; ++number) {
        testsupport::WriteFile(dir / (taken + std::to_string(number)), "someone else's");
    }
    ASSERT_TRUE(platform::ReplaceFileContents(dir / "list.txt", "new"));
    EXPECT_EQ(testsupport::ReadFile(dir / "list.txt"), "new");
    EXPECT_EQ(Names(dir.path()).size(), 51u);
    for (int number = 1; number <= 50; ++number) {
        EXPECT_EQ(testsupport::ReadFile(dir / (taken + std::to_string(number))), "someone else's");
    }
}

TEST(ReplaceFileContents, RefusalsLeaveEverythingAsItWas) {
    testsupport::TempDir dir;
    testsupport::TempDir outside;
    testsupport::WriteFile(dir / "readonly.txt", "kept");
    // No write permission for anyone: the user means it to stay as it is, root included.
    fs::permissions(dir / "readonly.txt", fs::perms(0444));
    EXPECT_FALSE(platform::ReplaceFileContents(dir / "readonly.txt", "changed"));
    EXPECT_EQ(testsupport::ReadFile(dir / "readonly.txt"), "kept");

    // A link to nothing: nothing is created where it points.
    fs::create_symlink(outside / "absent", dir / "dangling.txt");
    EXPECT_FALSE(platform::ReplaceFileContents(dir / "dangling.txt", "bytes"));
    EXPECT_FALSE(fs::exists(outside / "absent"));

    fs::create_directory(dir / "folder.txt");
    EXPECT_FALSE(platform::ReplaceFileContents(dir / "folder.txt", "bytes"));

    testsupport::WriteFile(dir / "full.txt", "old contents");
    {
        testsupport::FileSizeLimit full(4); // as a disk with four bytes free
        EXPECT_FALSE(platform::ReplaceFileContents(dir / "full.txt", "new contents"));
    }
    EXPECT_EQ(testsupport::ReadFile(dir / "full.txt"), "old contents");
    EXPECT_EQ(Names(dir.path()),
              (std::vector<std::string>{"dangling.txt", "folder.txt", "full.txt", "readonly.txt"}));
}

TEST(CreateNewFile, NeverReplacesWhatIsThere) {
    testsupport::TempDir dir;
    testsupport::TempDir outside;
    ASSERT_TRUE(platform::CreateNewFile(dir / "sk9E000001.dat", "puzzle"));
    EXPECT_EQ(testsupport::ReadFile(dir / "sk9E000001.dat"), "puzzle");
    EXPECT_FALSE(platform::CreateNewFile(dir / "sk9E000001.dat", "another"));
    EXPECT_EQ(testsupport::ReadFile(dir / "sk9E000001.dat"), "puzzle");

    fs::create_symlink(outside / "planted", dir / "sk9E000002.dat");
    EXPECT_FALSE(platform::CreateNewFile(dir / "sk9E000002.dat", "puzzle"));
    EXPECT_FALSE(fs::exists(outside / "planted"));

    {
        testsupport::FileSizeLimit full(2);
        EXPECT_FALSE(platform::CreateNewFile(dir / "sk9E000003.dat", "puzzle"));
    }
    EXPECT_FALSE(fs::exists(dir / "sk9E000003.dat")) << "a failed write leaves nothing";
}

} // namespace
