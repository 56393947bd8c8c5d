#include "platform/system/file_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

namespace platform {

FileLock::FileLock(const std::filesystem::path& path) {
    file_.emplace(open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (file_->get() < 0) {
        file_.reset();
        return;
    }
    if (flock(file_->get(), LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    state_ = errno == EWOULDBLOCK ? State::HeldElsewhere : State::NoLockFile;
    file_.reset();
}

} // namespace platform
