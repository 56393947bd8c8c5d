// Descriptors, complete writes, bounded reads of regular files, and the player's words for
// write errors.

#include "platform/system/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <locale.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

bool FileDescriptor::Close() {
    const int fd = fd_;
    fd_ = -1;
    return close(fd) == 0;
}

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string ErrorText(int error) {
    switch (error) {
    case NOT_A_FILE:
        return "it is not a regular file";
    case FILE_READ_ONLY:
        return "the file is read-only";
    case FOLDER_READ_ONLY:
        return "the folder is read-only";
    case EROFS:
        return "the disk is read-only";
    case ENOSPC:
        return "the disk is full";
    case EDQUOT:
        return "the disk quota is used up";
    case ENAMETOOLONG:
        return "the name is too long";
    case EISDIR:
        return "it is a folder";
    default:
        break;
    }
    static const locale_t english = newlocale(LC_ALL_MASK, "C", nullptr);
    return english != nullptr ? strerror_l(error, english) : "Error " + std::to_string(error);
}

ReadResult ReadRegularFile(const std::filesystem::path& path, std::size_t limit,
                           std::string& bytes) {
    bytes.clear();
    // Opening without blocking: a FIFO with no writer would otherwise wait for ever.
    FileDescriptor in(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (in.get() < 0) {
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Unreadable;
    }
    struct stat status {};
    if (fstat(in.get(), &status) != 0) {
        return ReadResult::Unreadable;
    }
    if (!S_ISREG(status.st_mode)) {
        return ReadResult::NotRegular;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > limit) {
        return ReadResult::TooLarge;
    }
    // The size can change under us (and files of /proc say 0): the buffer starts at the size the
    // file gives and grows as it is filled, up to one byte past the limit to see a file that grew.
    const std::size_t cap = limit + 1;
    std::string text(std::min<std::size_t>(static_cast<std::size_t>(status.st_size) + 1, cap),
                     '\0');
    std::size_t done = 0;
    while (done < cap) {
        if (done == text.size()) {
            text.resize(std::min(cap, std::max<std::size_t>(2 * text.size(), 4096)));
        }
        const ssize_t n = read(in.get(), text.data() + done, text.size() - done);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (n < 0) {
            return ReadResult::Unreadable;
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (done > limit) {
        return ReadResult::TooLarge;
    }
    text.resize(done);
    bytes = std::move(text);
    return ReadResult::Read;
}

} // namespace platform
