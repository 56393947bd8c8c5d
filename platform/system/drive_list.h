// The machine's mounted drives, and whether each is ready and what its volume is called.

#pragma once

#include <string>
#include <vector>

namespace platform::inline system {

// One mounted volume, as the drive list names it.
struct Drive {
    std::string path;    // the folder the volume is mounted on: its root
    std::string source;  // what is mounted there, usually a device ("/dev/sr0")
    bool floppy = false; // a floppy disk drive, which callers leave alone (see MountedDrives)
};

// The machine's drives and what can be asked of each. Listing is cheap and touches no drive;
// IsReady and VolumeName may wake the drive, which is why they are separate questions.
class DriveList {
  public:
    virtual ~DriveList() = default;

    // The drives in the order the system mounted them.
    virtual std::vector<Drive> Drives() = 0;
    // Whether the volume can be read now.
    virtual bool IsReady(const Drive& drive) = 0;
    // The volume's label, empty when it has none or it cannot be found.
    virtual std::string VolumeName(const Drive& drive) = 0;
};

} // namespace platform::inline system
