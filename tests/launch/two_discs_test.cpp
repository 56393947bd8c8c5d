// Two discs labelled SUDOKU: the launcher starts the installer from each, finding them through the
// real mount table and label sources. With volume images listed in a mount table of the test's
// own, and with two images really mounted where the machine lets the test mount them.

#include "launch/launcher_form.h"
#include "platform/headless/recording_dialogs.h"
#include "platform/system/blkid_labels.h"
#include "platform/system/key_store.h"
#include "platform/system/label_links.h"
#include "platform/system/mounted_drives.h"
#include "platform/system/process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/volume_image.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

struct Started {
    std::string program;
    std::string folder;
    bool operator==(const Started&) const = default;
};

void PrintTo(const Started& started, std::ostream* os) {
    *os << started.program << " in '" << started.folder << "'";
}

// Runs the launcher for a product that is not installed over `drives`; what it started.
std::vector<Started> RunLauncher(platform::DriveList& drives, platform::RecordingDialogs& dialogs) {
    tests::support::TempDir keysDir;
    platform::KeyStore keys(keysDir.path());
    std::vector<Started> started;
    launch::LauncherForm form("Quorrin", keys, drives, dialogs,
                              [&](const std::string& program, const std::vector<std::string>&,
                                  const std::string& folder) {
                                  started.push_back({program, folder});
                                  return true;
                              });
    form.Form_Load();
    return started;
}

TEST(TwoDiscs, ImagesInTheMountTableBothStartTheirInstaller) {
    tests::support::TempDir dir;
    tests::support::WriteIsoLabelImage(dir / "disc1.iso", "SUDOKU");
    tests::support::WriteIsoLabelImage(dir / "disc2.iso", "SUDOKU");
    tests::support::WriteIsoLabelImage(dir / "other.iso", "BACKUP");
    std::string table;
    int id = 1;
    for (const char* name : {"disc1", "other", "disc2"}) {
        fs::create_directories(dir / name);
        table += std::to_string(id) + " 0 7:" + std::to_string(id) + " / " + (dir / name).string() +
                 " ro - iso9660 " + (dir / (std::string(name) + ".iso")).string() + " ro\n";
        ++id;
    }
    tests::support::WriteFile(dir / "mountinfo", table);
    fs::create_directories(dir / "by-label");
    fs::create_symlink(dir / "disc2.iso", dir / "by-label/SUDOKU");

    platform::BlkidLabels volumes;
    platform::LabelLinks links(dir / "by-label");
    platform::MountedDrives drives({&volumes, &links}, dir / "mountinfo");
    platform::RecordingDialogs dialogs;
    // Each installer in the launcher's own working folder, given to the starter as empty.
    EXPECT_EQ(RunLauncher(drives, dialogs),
              (std::vector<Started>{{(dir / "disc1/setup").string(), ""},
                                    {(dir / "disc2/setup").string(), ""}}));
    EXPECT_TRUE(dialogs.messages().empty());
}

// Two small ext2 volumes labelled SUDOKU, mounted from image files through loop devices.
class MountedImages {
  public:
    MountedImages() {
        for (const char* name : {"disc1", "disc2"}) {
            const fs::path image = dir_ / (std::string(name) + ".img");
            const fs::path at = dir_ / name;
            fs::create_directories(at);
            tests::support::WriteFile(image, std::string(1024 * 1024, '\0'));
            auto made = platform::RunProcess("mkfs.ext2", {"-q", "-L", "SUDOKU", image.string()});
            if (!made || made->exitCode != 0) {
                return;
            }
            auto mounted =
                platform::RunProcess("mount", {"-o", "loop,ro", image.string(), at.string()});
            if (!mounted || mounted->exitCode != 0) {
                return;
            }
            mountPoints_.push_back(at);
        }
    }
    ~MountedImages() {
        for (const fs::path& at : mountPoints_) {
            platform::RunProcess("umount", {at.string()});
        }
    }
    bool mounted() const { return mountPoints_.size() == 2; }
    const std::vector<fs::path>& mountPoints() const { return mountPoints_; }

  private:
    tests::support::TempDir dir_;
    std::vector<fs::path> mountPoints_;
};

TEST(TwoDiscs, TwoMountedVolumesBothStartTheirInstaller) {
    MountedImages discs;
    if (!discs.mounted()) {
        GTEST_SKIP() << "this machine does not let the test mount volume images";
    }
    platform::BlkidLabels volumes;
    platform::MountedDrives drives({&volumes});
    platform::RecordingDialogs dialogs;
    std::vector<Started> ours;
    for (const Started& started : RunLauncher(drives, dialogs)) {
        // Only the test's own volumes: the machine may carry discs of its own.
        for (const fs::path& at : discs.mountPoints()) {
            if (started.program == (at / "setup").string()) {
                ours.push_back(started);
            }
        }
    }
    EXPECT_EQ(ours, (std::vector<Started>{{(discs.mountPoints()[0] / "setup").string(), ""},
                                          {(discs.mountPoints()[1] / "setup").string(), ""}}));
}

} // namespace
