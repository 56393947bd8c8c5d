#include "platform/system/blkid_labels.h"
#include "platform/system/label_links.h"
#include "platform/system/mounted_drives.h"
#include "tests/support/temp_dir.h"
#include "tests/support/volume_image.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using platform::BlkidLabels;

TEST(BlkidLabels, ReadsTheLabelFromTheVolumeItself) {
    tests::support::TempDir dir;
    tests::support::WriteIsoLabelImage(dir / "disc.iso", "SUDOKU");
    tests::support::WriteIsoLabelImage(dir / "spaced.iso", "MY DISC 2");
    tests::support::WriteFile(dir / "blank.img", std::string(64 * 1024, '\0'));
    BlkidLabels labels;
    EXPECT_EQ(labels.LabelOf((dir / "disc.iso").string()), "SUDOKU");
    // ISO 9660 pads the identifier with spaces; the label is the identifier without them.
    EXPECT_EQ(labels.LabelOf((dir / "spaced.iso").string()), "MY DISC 2");
    // No file system at all: a volume without a label.
    EXPECT_EQ(labels.LabelOf((dir / "blank.img").string()), "");
}

TEST(BlkidLabels, WhatCannotBeProbedTellsNothing) {
    tests::support::TempDir dir;
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    BlkidLabels labels;
    EXPECT_EQ(labels.LabelOf((dir / "missing.iso").string()), std::nullopt);
    EXPECT_EQ(labels.LabelOf(dir.path().string()), std::nullopt);
    EXPECT_EQ(labels.LabelOf((dir / "pipe").string()), std::nullopt); // and does not block
    EXPECT_EQ(labels.LabelOf("/dev/null"), std::nullopt);
}

// Two discs with the same label: udev keeps one link for the label, the volumes each have theirs.
// A source the probe cannot read is named by the links.
TEST(MountedDrives, EveryVolumeGivesItsOwnLabelAndLinksNameTheRest) {
    tests::support::TempDir dir;
    tests::support::WriteIsoLabelImage(dir / "disc1.iso", "SUDOKU");
    tests::support::WriteIsoLabelImage(dir / "disc2.iso", "SUDOKU");
    fs::create_directories(dir / "by-label");
    fs::create_symlink(dir / "disc2.iso", dir / "by-label/SUDOKU");
    fs::create_symlink("/dev/null", dir / "by-label/NULLDISC");
    for (const char* mountPoint : {"m1", "m2", "m3"}) {
        fs::create_directories(dir / mountPoint);
    }
    tests::support::WriteFile(dir / "mountinfo",
                              "1 0 7:0 / " + (dir / "m1").string() + " ro - iso9660 " +
                                  (dir / "disc1.iso").string() + " ro\n" + "2 0 7:1 / " +
                                  (dir / "m2").string() + " ro - iso9660 " +
                                  (dir / "disc2.iso").string() + " ro\n" + "3 0 1:3 / " +
                                  (dir / "m3").string() + " ro - iso9660 /dev/null ro\n");

    BlkidLabels volumes;
    platform::LabelLinks links(dir / "by-label");
    platform::MountedDrives drives({&volumes, &links}, dir / "mountinfo");
    auto listed = drives.Drives();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(drives.VolumeName(listed[0]), "SUDOKU");
    EXPECT_EQ(drives.VolumeName(listed[1]), "SUDOKU");
    EXPECT_EQ(drives.VolumeName(listed[2]), "NULLDISC");

    // The links alone miss the first disc.
    platform::MountedDrives linksOnly({&links}, dir / "mountinfo");
    EXPECT_EQ(linksOnly.VolumeName(listed[0]), "");
}

} // namespace
