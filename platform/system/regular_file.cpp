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

namespace platform::inline system {

// Closes only a non-negative descriptor, so the -1 left by a failed open or by Close is never
// closed again.
FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

bool FileDescriptor::Close() {
    // The member is cleared before close, so the destructor never closes this number a second
    // time, even when close fails.
    const int fd = fd_;
    fd_ = -1;
    return close(fd) == 0;
}

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write of 0 bytes counts as a failure below, so a descriptor that accepts nothing ends
        // the loop instead of spinning.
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

// The reasons of our own are negative, so they can never collide with an errno case below.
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
    // The C locale is built once and kept for the process, so the text stays English whatever
    // locale the user has. When it cannot be built, the number alone is given.
    static const locale_t english = newlocale(LC_ALL_MASK, "C", nullptr);
    return english != nullptr ? strerror_l(error, english) : "Error " + std::to_string(error);
}

RegularFileReader::RegularFileReader(const std::filesystem::path& path, ReadResult& result)
    // Opening without blocking: a FIFO with no writer would otherwise wait for ever.
    : in_(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    // Only ENOENT means nothing is there; any other failure to open, such as a permission error,
    // is reported as Unreadable.
    if (in_.get() < 0) {
        result = errno == ENOENT ? ReadResult::Missing : ReadResult::Unreadable;
        return;
    }
    struct stat status {};
    // fstat on the open descriptor checks the very file that was opened, not whatever the name
    // points to by now.
    if (fstat(in_.get(), &status) != 0) {
        result = ReadResult::Unreadable;
    } else if (!S_ISREG(status.st_mode)) {
        result = ReadResult::NotRegular;
    } else {
        size_ = static_cast<std::uintmax_t>(status.st_size);
        result = ReadResult::Read;
    }
}

std::optional<std::size_t> RegularFileReader::Read(void* into, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = read(in_.get(), static_cast<char*>(into) + done, count - done);
        // EAGAIN is retried because the descriptor was opened non-blocking.
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (n < 0) {
            return std::nullopt;
        }
        // End of file: the count read so far is returned, fewer than asked.
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return done;
}

ReadResult ReadRegularFile(const std::filesystem::path& path, std::size_t limit,
                           std::string& bytes) {
    bytes.clear();
    ReadResult result;
    RegularFileReader in(path, result);
    if (result != ReadResult::Read) {
        return result;
    }
    // This is the early refusal by the reported size. The loop below still catches a file that
    // grew after it was opened.
    if (in.size() > limit) {
        return ReadResult::TooLarge;
    }
    // The size can change under us (and files of /proc say 0): read what the file gives, in steps
    // that grow, up to one byte past the limit to see a file that grew.
    std::string text;
    // For example, with limit 10 and size 10, wanted is min(4096, 11) = 11. If the file grew and
    // gives 11 bytes, the loop stops with size 11 > 10, and TooLarge follows.
    for (std::size_t step = std::max<std::size_t>(in.size() + 1, 4096); text.size() <= limit;
         step *= 2) {
        const std::size_t before = text.size();
        const std::size_t wanted = std::min(step, limit + 1 - before);
        text.resize(before + wanted);
        const auto got = in.Read(text.data() + before, wanted);
        if (!got) {
            return ReadResult::Unreadable;
        }
        // The string is shrunk back to the bytes actually read, dropping the unfilled tail.
        text.resize(before + *got);
        if (*got < wanted) {
            break; // the file's end
        }
    }
    if (text.size() > limit) {
        return ReadResult::TooLarge;
    }
    bytes = std::move(text);
    return ReadResult::Read;
}

} // namespace platform::inline system
