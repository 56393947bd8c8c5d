// Volume labels read from the volumes themselves, through libblkid.

#pragma once

#include "platform/system/volume_labels.h"

namespace platform::inline system {

// Labels read from the volume itself by libblkid's superblock probe: every volume has its own,
// whatever other volumes are called, and no udev links are needed. Only block devices and image
// files are probed; a volume this user may not read tells nothing.
class BlkidLabels : public VolumeLabels {
  public:
    std::optional<std::string> LabelOf(const std::string& source) override;
};

} // namespace platform::inline system
