// Takes an advisory lock with flock, trying again until the wait runs out.

#include "platform/system/file_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>

namespace platform::inline system {

FileLock::FileLock(const std::filesystem::path& path, std::chrono::milliseconds wait, On on) {
    // O_NONBLOCK: a FIFO planted at a lock file's name must not hold the open up.
    file_.emplace(
        on == On::Folder
            ? open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
            : open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    // Only a regular file (or the folder asked for) holds a lock that means anything: a FIFO or a
    // device planted at the name would be locked by every process that opened it.
    struct stat opened {};
    if (file_->get() < 0 || fstat(file_->get(), &opened) != 0 ||
        (on == On::File && !S_ISREG(opened.st_mode))) {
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

} // namespace platform::inline system
