#include "platform/system/regular_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using platform::ReadResult;
namespace fs = std::filesystem;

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

} // namespace
