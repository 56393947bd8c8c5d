// The drives of a Linux machine, from the kernel's mount table.

#pragma once

#include "platform/system/drive_list.h"
#include "platform/system/volume_labels.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace platform::inline system {

// The drives of a Linux machine: every whole volume mounted from a device or image file, read from
// the kernel's mount table. A volume's label comes from the first of the label sources that can
// tell it (the volume itself, then udev's links, when the launcher makes it).
//
// A drive is the floppy when its device has block major number 2, the PC floppy controller's
// (/dev/fd0, the drive that was A:). The number comes from the mount table, so recognising the
// floppy touches no hardware; asking an empty floppy drive anything stalls for seconds.
class MountedDrives : public DriveList {
  public:
    explicit MountedDrives(std::vector<VolumeLabels*> labels,
                           std::filesystem::path mountTable = "/proc/self/mountinfo");

    std::vector<Drive> Drives() override;
    bool IsReady(const Drive& drive) override;
    std::string VolumeName(const Drive& drive) override;

  private:
    std::vector<VolumeLabels*> labels_;
    std::filesystem::path mountTable_;
};

// The drives listed in a mountinfo text: mounts of a whole volume (mount root "/") whose source is
// a path, each source once, at its first mount point.
std::vector<Drive> ParseMountInfo(std::string_view text);

} // namespace platform::inline system
