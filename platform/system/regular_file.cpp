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

namespace {

// The errno of the call that just failed; a write that made no progress may leave none.
int LastError() {
    return errno != 0 ? errno : EIO;
}

WriteResult Failed() {
    return WriteResult{LastError()};
}

// Writes over the file itself: for a folder that cannot take the temporary file.
WriteResult WriteInPlace(const std::filesystem::path& path, std::string_view bytes) {
    FileDescriptor out(open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
    if (out.get() < 0) {
        return Failed();
    }
    if (!WriteAll(out.get(), bytes) ||
        ftruncate(out.get(), static_cast<off_t>(bytes.size())) != 0 || fsync(out.get()) != 0 ||
        !out.Close()) {
        return Failed();
    }
    return {};
}

// A new file beside `path` that did not exist before, under a name no one could have planted.
int CreateTemporary(const std::filesystem::path& path, std::filesystem::path& temporary) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = path;
        temporary += ".saving-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
        const int fd =
            open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

} // namespace

std::string ErrorText(int error) {
    if (error == NOT_A_FILE) {
        return "Not a regular file";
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

WriteResult ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path target = path;
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        std::error_code error;
        target = std::filesystem::canonical(path, error);
        if (error) {
            return WriteResult{error.value()}; // a link to nothing: there is no file to update
        }
    }
    errno = 0;
    const bool exists = stat(target.c_str(), &status) == 0;
    if (exists && !S_ISREG(status.st_mode)) {
        return WriteResult{S_ISDIR(status.st_mode) ? EISDIR : NOT_A_FILE};
    }
    if (!exists && errno != ENOENT) {
        return Failed();
    }
    // A file without write permission is one the user means to keep as it is, even for root.
    if (exists && ((status.st_mode & 0222) == 0 || access(target.c_str(), W_OK) != 0)) {
        return WriteResult{EACCES};
    }

    std::filesystem::path temporary;
    FileDescriptor out(CreateTemporary(target, temporary));
    if (out.get() < 0) {
        const int reason = errno;
        const bool folderRefused = reason == EACCES || reason == EPERM || reason == EROFS;
        return exists && folderRefused ? WriteInPlace(target, bytes) : WriteResult{reason};
    }
    bool written = WriteAll(out.get(), bytes) &&
                   (!exists || fchmod(out.get(), status.st_mode & 07777) == 0) &&
                   fsync(out.get()) == 0;
    int reason = written ? 0 : LastError();
    if (!out.Close() && reason == 0) {
        reason = LastError();
    }
    if (reason == 0 && rename(temporary.c_str(), target.c_str()) != 0) {
        reason = LastError();
    }
    if (reason != 0) {
        unlink(temporary.c_str());
        return WriteResult{reason};
    }
    return {};
}

bool CreateNewFile(const std::filesystem::path& path, std::string_view bytes) {
    FileDescriptor out(
        open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (out.get() < 0) {
        return false;
    }
    bool written = WriteAll(out.get(), bytes) && fsync(out.get()) == 0;
    written = out.Close() && written;
    if (!written) {
        unlink(path.c_str());
    }
    return written;
}

} // namespace platform
