// The temporary files of saves killed mid-way go when the game next opens its tree; a save going
// on now, a link, a folder and any other name are left alone.

#include "tests/game/content/content_fixture.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using game::content::test::InstalledContent;
namespace fs = std::filesystem;

// The PID of a child that has ended and been waited for: no process has it now.
pid_t DeadPid() {
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    return child;
}

TEST(LeftoverSaves, OnlyRegularFilesOfEndedProcessesAreRemovedAtStart) {
    InstalledContent content;
    const std::string dead = std::to_string(DeadPid());
    const std::string live = std::to_string(getpid());
    const fs::path victim = content.temp / "victim.txt";
    tests::support::WriteFile(victim, "keep me");

    struct Planted {
        fs::path path;
        enum { File, Folder, Link } kind;
        bool removed;
    };
    const Planted planted[] = {
        {content.File("puzzlelist.txt.saving-" + dead + "-1"), Planted::File, true},
        {content.File("Book1/sk1E000001.dat.saving-" + dead + "-12"), Planted::File, true},
        {content.File("Book1/sk1E000002.dat.saving-" + live + "-3"), Planted::File, false},
        {content.File("Book1/sk1E000003.dat.saving-" + dead + "-4"), Planted::Link, false},
        {content.File("Book1/sk1E000004.dat.saving-" + dead + "-5"), Planted::Folder, false},
        {content.File("Book1/sk1E000005.dat.saving-" + dead + "-"), Planted::File, false},
        {content.File("Book1/sk1E000006.dat.saving-" + dead + "-1x"), Planted::File, false},
        {content.File("Book1/sk1E000007.dat.saving-" + dead), Planted::File, false},
        {content.File("Book1/.saving-" + dead + "-1"), Planted::File, false},
    };
    for (const Planted& p : planted) {
        switch (p.kind) {
        case Planted::File:
            tests::support::WriteFile(p.path, "half a save");
            break;
        case Planted::Folder:
            fs::create_directory(p.path);
            break;
        case Planted::Link:
            fs::create_symlink(victim, p.path);
            break;
        }
    }

    ASSERT_TRUE(content.Open());
    for (const Planted& p : planted) {
        EXPECT_EQ(fs::exists(fs::symlink_status(p.path)), !p.removed) << p.path;
    }
    EXPECT_EQ(tests::support::ReadFile(victim), "keep me");
}

} // namespace
