// Takes an advisory lock with flock, trying again until the wait runs out.

#include "platform/system/file_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>

namespace platform {

FileLock::FileLock(const std::filesystem::path& path, std::chrono::milliseconds wait, On on) {
    // O_NONBLOCK: a FIFO planted at a lock file's name must not hold the open up.
    file_.emplace(
        on == On::Folder
            ? open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
            : open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    if (file_->get() < 0) {
        file_.reset();
        return;
    }
    // flock has no time limit of its own: the lock is tried again every few milliseconds until
    // the deadline, so a holder that never lets go cannot hang this process.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (flock(file_->get(), LOCK_EX | LOCK_NB) == 0) {
            state_ = State::Held;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            break;
        }
        state_ = State::HeldElsewhere;
        if (std::chrono::steady_clock::now() >= deadline) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    file_.reset();
}

} // namespace platform
