// Volume labels from udev's by-label links, which need no read access to the volume.

#pragma once

#include "platform/system/volume_labels.h"

#include <filesystem>

namespace platform::inline system {

// Labels from udev's by-label links, which need no read access to the volume. The folder holds one
// link per label, so of two volumes with the same label only one is named there.
class LabelLinks : public VolumeLabels {
  public:
    explicit LabelLinks(std::filesystem::path folder = "/dev/disk/by-label")
        : folder_(std::move(folder)) {}

    std::optional<std::string> LabelOf(const std::string& source) override;

  private:
    std::filesystem::path folder_;
};

} // namespace platform::inline system
