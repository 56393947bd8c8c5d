#include "platform/system/regular_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using platform::ReadResult;
namespace fs = std::filesystem;

TEST(ReadRegularFile, ReadsOnlyRegularFilesWithinTheLimit) {
    tests::support::TempDir dir;
    tests::support::WriteFile(dir / "ten", "0123456789");
    tests::support::WriteFile(dir / "eleven", "0123456789a");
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

// A file read in steps, each as far as asked or to the file's end; a FIFO is refused, not waited
// on.
TEST(RegularFileReader, ReadsInStepsUpToTheEnd) {
    tests::support::TempDir dir;
    tests::support::WriteFile(dir / "ten", "0123456789");
    ReadResult opened;
    platform::RegularFileReader in(dir / "ten", opened);
    ASSERT_EQ(opened, ReadResult::Read);
    EXPECT_EQ(in.size(), 10u);
    std::string bytes(16, '.');
    EXPECT_EQ(in.Read(bytes.data(), 4), 4u);
    EXPECT_EQ(in.Read(bytes.data() + 4, 12), 6u); // the six left
    EXPECT_EQ(in.Read(bytes.data() + 10, 6), 0u);
    EXPECT_EQ(bytes, "0123456789......");
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    platform::RegularFileReader fifo(dir / "fifo", opened);
    EXPECT_EQ(opened, ReadResult::NotRegular);
    platform::RegularFileReader missing(dir / "missing", opened);
    EXPECT_EQ(opened, ReadResult::Missing);
}

// A file is read into about its own size: the one byte more that shows it did not grow is all the
// room asked for beyond it, not a doubled buffer for the read that finds its end.
TEST(ReadRegularFile, TakesNoMoreMemoryThanTheFileNeeds) {
    tests::support::TempDir dir;
    const std::string megabyte(1 << 20, 'x');
    tests::support::WriteFile(dir / "large", megabyte);
    std::string bytes;
    ASSERT_EQ(platform::ReadRegularFile(dir / "large", 64 << 20, bytes), ReadResult::Read);
    EXPECT_EQ(bytes, megabyte);
    EXPECT_LT(bytes.capacity(), megabyte.size() + 4096);
}

// Files of /proc give their size as 0; they are read as far as they go, within the limit. The
// process's own status is there on every machine, in a chroot too, and names the process's id.
TEST(ReadRegularFile, ReadsAFileThatGivesNoSizeAsFarAsItGoes) {
    std::string bytes;
    ASSERT_EQ(platform::ReadRegularFile("/proc/self/status", 1 << 20, bytes), ReadResult::Read);
    EXPECT_NE(bytes.find("\nPid:\t" + std::to_string(getpid()) + "\n"), std::string::npos) << bytes;
    EXPECT_EQ(platform::ReadRegularFile("/proc/self/status", 8, bytes), ReadResult::TooLarge);
}

} // namespace
