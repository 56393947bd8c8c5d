/*
 * Checks that ParseMountInfo turns mountinfo-style text into drives and that MountedDrives reads
 * such a table from a file and names volumes through a LabelLinks folder of symlinks. Each Drive
 * is cut down to a ListedDrive holding only path, source and floppy, so whole lists compare with
 * EXPECT_EQ. The parse tests build tables inline. The MountedDrives tests write the table, device
 * files and label links into a temporary folder and pass both paths in.
 */
#include "platform/system/label_links.h"
#include "platform/system/mounted_drives.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

using platform::Drive;
using platform::MountedDrives;
using platform::ParseMountInfo;

struct ListedDrive {
    std::string path;
    std::string source;
    bool floppy;
};

// Keeps the drives' order, so each expected list also checks the order the parse gives.
std::vector<ListedDrive> Listed(const std::vector<Drive>& drives) {
    std::vector<ListedDrive> listed;
    for (const auto& drive : drives) {
        listed.push_back({drive.path, drive.source, drive.floppy});
    }
    return listed;
}

bool operator==(const ListedDrive& a, const ListedDrive& b) {
    return a.path == b.path && a.source == b.source && a.floppy == b.floppy;
}

// gtest finds this PrintTo by lookup in the type's namespace, so a failed comparison prints each
// drive as "path <- source" rather than raw bytes.
void PrintTo(const ListedDrive& d, std::ostream* os) {
    *os << d.path << " <- " << d.source << (d.floppy ? " (floppy)" : "");
}

TEST(ParseMountInfo, ListsWholeVolumesFromDevicesOnceInMountOrder) {
    // The /proc and tmpfs lines are left out. /mnt/again repeats device 11:0 and /home mounts the
    // subfolder /home of 254:0, so only the first whole mount of each device stays. The \040 and
    // \134 escapes come back as a space and a backslash. Only the /dev/fd0 line is expected as a
    // floppy.
    const char* table =
        "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
        "28 1 254:0 / / rw,relatime shared:1 - ext4 /dev/vda rw\n"
        "40 28 2:0 / /media/floppy rw,nosuid shared:7 - vfat /dev/fd0 rw\n"
        "41 28 11:0 / /media/me/SUDOKU ro,nosuid,nodev shared:8 master:2 - iso9660 /dev/sr0 ro\n"
        "42 28 11:0 / /mnt/again ro - iso9660 /dev/sr0 ro\n"
        "43 28 254:0 /home /home rw - ext4 /dev/vda rw\n"
        "44 28 7:1 / /media/me/My\\040Disc\\134x ro - udf /dev/loop1 ro\n"
        "45 28 0:45 / /mnt/btrfs rw - btrfs /dev/sda2 rw\n"
        "46 28 0:46 / /run/user/1000 rw - tmpfs tmpfs rw\n";
    std::vector<ListedDrive> expected = {
        {"/", "/dev/vda", false},
        {"/media/floppy", "/dev/fd0", true},
        {"/media/me/SUDOKU", "/dev/sr0", false},
        {"/media/me/My Disc\\x", "/dev/loop1", false},
        {"/mnt/btrfs", "/dev/sda2", false},
    };
    EXPECT_EQ(Listed(ParseMountInfo(table)), expected);
}

TEST(ParseMountInfo, DamagedLinesAreSkipped) {
    // Each damaged line fails differently: it is empty, has too few fields, stops after the fs
    // type, has a non-numeric or empty major number, or has a major number too large for its
    // field. The good last line has no final newline and is still read.
    const char* table = "\n"
                        "garbage\n"
                        "1 2 3:4 / /mnt\n"
                        "1 2 3:4 / /mnt rw - ext4\n"
                        "1 2 x:4 / /mnt rw - ext4 /dev/sdx rw\n"
                        "1 2 :4 / /mnt rw - ext4 /dev/sdy rw\n"
                        "1 2 99999999999:4 / /mnt rw - ext4 /dev/sdz rw\n"
                        "1 2 8:1 / /good rw - ext4 /dev/sda1 rw";
    std::vector<ListedDrive> expected = {{"/good", "/dev/sda1", false}};
    EXPECT_EQ(Listed(ParseMountInfo(table)), expected);
}

TEST(MountedDrives, ReadsTheTableAndFindsLabelsThroughLinks) {
    tests::support::TempDir dir;
    auto devices = dir / "dev";
    auto labels = dir / "by-label";
    std::filesystem::create_directories(labels);
    tests::support::WriteFile(devices / "sr0", "");
    tests::support::WriteFile(devices / "sr1", "");
    tests::support::WriteFile(devices / "sda1", "");
    std::filesystem::create_symlink("../dev/sr0", labels / "SUDOKU");
    // The link names use \x20 and \x2f escapes, expected back as a space and a slash. The DANGLING
    // link points at no file and must not turn up as a name.
    std::filesystem::create_symlink("../dev/sr1", labels / "My\\x20Disc\\x2f2");
    std::filesystem::create_symlink("../dev/gone", labels / "DANGLING");
    auto cdrom = dir / "cdrom";
    std::filesystem::create_directories(cdrom);

    std::string table = "1 0 11:0 / " + cdrom.string() + " ro - iso9660 " +
                        (devices / "sr0").string() + " ro\n" +
                        "2 0 11:1 / /nowhere/at/all ro - iso9660 " + (devices / "sr1").string() +
                        " ro\n" + "3 0 8:1 / / rw - ext4 " + (devices / "sda1").string() + " rw\n";
    tests::support::WriteFile(dir / "mountinfo", table);

    platform::LabelLinks links(labels);
    MountedDrives drives({&links}, dir / "mountinfo");
    auto listed = drives.Drives();
    // The drives come back in table order: the cdrom folder, /nowhere/at/all (a mount point that
    // does not exist, hence not ready) and / (a device without a label link, hence no name).
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(drives.VolumeName(listed[0]), "SUDOKU");
    EXPECT_EQ(drives.VolumeName(listed[1]), "My Disc/2");
    EXPECT_EQ(drives.VolumeName(listed[2]), "");
    EXPECT_TRUE(drives.IsReady(listed[0]));
    EXPECT_FALSE(drives.IsReady(listed[1]));
}

TEST(MountedDrives, MissingTableOrLinksGiveNothing) {
    tests::support::TempDir dir;
    platform::LabelLinks links(dir / "no-labels");
    // Neither the links folder nor the table exists, so nothing is listed and any drive gets an
    // empty name.
    MountedDrives drives({&links}, dir / "no-mountinfo");
    EXPECT_TRUE(drives.Drives().empty());
    EXPECT_EQ(drives.VolumeName({"/", "/dev/null", false}), "");
}

} // namespace
