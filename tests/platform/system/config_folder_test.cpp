// The configuration folder: saves killed mid-way leave nothing there for good.

#include "platform/system/config_folder.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(ConfigFolder, LeftoverSavesOfEndedProcessesAreRemoved) {
    tests::support::TempDir dir;
    tests::support::ScopedEnv config("XDG_CONFIG_HOME", dir.path().c_str());
    // A child that is forked and reaped at once gives a process ID known to have ended, so
    // temporary files named with it stand for saves cut short by a dead process.
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    const std::string dead = std::to_string(child);
    const std::string live = std::to_string(getpid());
    fs::create_directories(dir / "gridlark/keystore");
    // One leftover sits in the keystore subfolder, so the sweep must reach below the top of the
    // configuration folder.
    const fs::path left[] = {dir / ("gridlark/settings.ini.saving-" + dead + "-1"),
                             dir / ("gridlark/keystore/current_user.hive.saving-" + dead + "-2")};
    // The settings file and a temporary file named with this live process's ID must both survive,
    // since a save still running here could own the latter.
    const fs::path kept[] = {dir / "gridlark/settings.ini",
                             dir / ("gridlark/settings.ini.saving-" + live + "-3")};
    for (const fs::path& file : left) {
        tests::support::WriteFile(file, "half a save");
    }
    for (const fs::path& file : kept) {
        tests::support::WriteFile(file, "[options]\n");
    }
    // XDG_CONFIG_HOME points at the test's own folder, so only the files made above are swept.
    platform::RemoveLeftoverConfigSaves();
    for (const fs::path& file : left) {
        EXPECT_FALSE(fs::exists(file)) << file;
    }
    for (const fs::path& file : kept) {
        EXPECT_TRUE(fs::exists(file)) << file;
    }
}

} // namespace
