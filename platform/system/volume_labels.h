// A source of the labels of mounted volumes.

#pragma once

#include <optional>
#include <string>

namespace platform::inline system {

// Where the label of a mounted volume can be found.
class VolumeLabels {
  public:
    virtual ~VolumeLabels() = default;

    // The label of the volume mounted from `source` (a device or an image file), empty when it
    // has none; nothing when this source cannot tell (the volume cannot be read from here).
    virtual std::optional<std::string> LabelOf(const std::string& source) = 0;
};

} // namespace platform::inline system
