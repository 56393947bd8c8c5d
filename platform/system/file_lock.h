// An advisory, exclusive lock on a file or folder that lasts as long as the object.

#pragma once

#include "platform/system/regular_file.h"

#include <chrono>
#include <filesystem>
#include <optional>

namespace platform::inline system {

// An advisory, exclusive lock on a file, held for the object's life. It goes with the process, so
// a crash leaves nothing that blocks.
class FileLock {
  public:
    enum class State {
        Held,          // this object holds the lock
        HeldElsewhere, // another process holds it (still, after any wait)
        NoLockFile,    // the file could not be made or locked (read-only media, a planted link,
                       // folder, FIFO or device)
    };

    enum class On {
        File,   // a lock file, created when it is missing, never through a symbolic link
        Folder, // the folder itself: nothing planted inside it can stand in for the lock
    };

    // Takes the lock without waiting, or waits for whoever holds it to let go for at most `wait`.
    explicit FileLock(const std::filesystem::path& path,
                      std::chrono::milliseconds wait = std::chrono::milliseconds(0),
                      On on = On::File);

    State state() const { return state_; }

  private:
    std::optional<FileDescriptor> file_;
    State state_ = State::NoLockFile;
};

} // namespace platform::inline system
