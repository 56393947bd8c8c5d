#include "edition/refresh_file.h"

#include "platform/system/regular_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace edition {

namespace fs = std::filesystem;

namespace {

// Moves the finished temporary file to a name nothing holds. RENAME_NOREPLACE is atomic; a file
// system without it gets a hard link, which is refused just the same when the name is taken.
bool RenameNew(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    return link(from.c_str(), to.c_str()) == 0 && unlink(from.c_str()) == 0;
}

} // namespace

bool PlaceFile(const fs::path& target, std::string_view bytes, Placing placing,
               const WritingHook& writing) {
    const fs::path temporary =
        target.parent_path() / (TEMPORARY_PREFIX + target.filename().string());
    platform::FileDescriptor out(
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (out.get() < 0) {
        return false;
    }
    if (writing) {
        writing(target);
    }
    bool written = platform::WriteAll(out.get(), bytes) && fsync(out.get()) == 0;
    written = out.Close() && written;
    if (written) {
        written = placing == Placing::New ? RenameNew(temporary, target)
                                          : rename(temporary.c_str(), target.c_str()) == 0;
    }
    if (!written) {
        unlink(temporary.c_str());
    }
    return written;
}

void RemoveStaleTemporaries(const fs::path& tree) {
    std::vector<fs::path> stale;
    std::error_code error;
    fs::recursive_directory_iterator walk(tree, fs::directory_options::skip_permission_denied,
                                          error);
    for (; !error && walk != fs::recursive_directory_iterator(); walk.increment(error)) {
        if (walk->path().filename().string().starts_with(TEMPORARY_PREFIX) &&
            walk->symlink_status(error).type() != fs::file_type::directory) {
            stale.push_back(walk->path());
        }
    }
    // What cannot be removed does no harm: the O_EXCL open of a new temporary file by that name
    // fails, and its file is reported.
    for (const fs::path& path : stale) {
        fs::remove(path, error);
    }
}

} // namespace edition
