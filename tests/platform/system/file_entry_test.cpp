#include "platform/system/file_entry.h"
#include "platform/system/file_lock.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Each kind of entry a planted name can hold, made in a folder of the test's own.
class PlantedEntries : public ::testing::Test {
  protected:
    void SetUp() override {
        tests::support::WriteFile(dir_ / "file", "x");
        fs::create_directory(dir_ / "folder");
        ASSERT_EQ(mkfifo((dir_ / "fifo").c_str(), 0600), 0);
        fs::create_symlink("file", dir_ / "link");
        fs::create_symlink(dir_ / "gone", dir_ / "dangling");
        fs::create_symlink("/dev/null", dir_ / "device-link");
    }
    tests::support::TempDir dir_;
};

TEST_F(PlantedEntries, EachIsDescribedAsWhatItIs) {
    const struct {
        const char* name;
        std::string problem;
    } cases[] = {
        {"file", ""},
        {"missing", "it does not exist"},
        {"missing/below", "it does not exist"},
        {"folder", "it is a folder"},
        {"fifo", "it is a FIFO"},
        {"link", "it is a symbolic link"},
        {"dangling", "it is a link to " + (dir_ / "gone").string() + ", which does not exist"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::EntryProblem(dir_ / c.name), c.problem) << c.name;
    }
    EXPECT_EQ(platform::EntryProblem("/dev/null"), "it is a device");
}

// A lock file is a regular file the lock makes or finds; anything else at its name holds no lock,
// and a FIFO is not waited on.
TEST_F(PlantedEntries, OnlyARegularFileHoldsALock) {
    const struct {
        const char* name;
        platform::FileLock::State state;
    } cases[] = {
        {"file", platform::FileLock::State::Held},
        {"missing", platform::FileLock::State::Held},
        {"folder", platform::FileLock::State::NoLockFile},
        {"fifo", platform::FileLock::State::NoLockFile},
        {"link", platform::FileLock::State::NoLockFile},
        {"dangling", platform::FileLock::State::NoLockFile},
        {"device-link", platform::FileLock::State::NoLockFile},
    };
    for (const auto& c : cases) {
        const platform::FileLock lock(dir_ / c.name);
        EXPECT_EQ(lock.state(), c.state) << c.name;
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir_ / "gone"))) << "no file made through a link";
}

} // namespace
