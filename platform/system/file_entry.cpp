// Describes a file's entry from lstat, never opening it: nothing at the name can block or change.

#include "platform/system/file_entry.h"

#include "platform/system/regular_file.h"

#include <cerrno>
#include <sys/stat.h>

namespace platform::inline system {

// Describes what stands at the name using lstat, so a link is reported as itself. A regular file
// gives an empty string, and each other file type gives a fixed phrase. For a link, exists()
// follows it, which tells a dangling link apart from one whose target is present.
std::string EntryProblem(const std::filesystem::path& path) {
    struct stat entry {};
    if (lstat(path.c_str(), &entry) != 0) {
        // ENOTDIR means some part of the path is a file rather than a folder, so nothing can stand
        // at the name and it counts as missing.
        return errno == ENOENT || errno == ENOTDIR ? "it does not exist" : ErrorText(errno);
    }
    switch (entry.st_mode & S_IFMT) {
    case S_IFREG:
        return {};
    case S_IFLNK: {
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        // A link is called dangling only when exists() reports false with no error; any error
        // falls through to the plain "symbolic link" answer.
        if (!std::filesystem::exists(path, error) && !error) {
            return "it is a link to " + target.string() + ", which does not exist";
        }
        return "it is a symbolic link";
    }
    case S_IFDIR:
        return "it is a folder";
    case S_IFIFO:
        return "it is a FIFO";
    case S_IFCHR:
    case S_IFBLK:
        return "it is a device";
    case S_IFSOCK:
        return "it is a socket";
    default:
        return "it is not a regular file";
    }
}

} // namespace platform::inline system
