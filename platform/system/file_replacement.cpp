// Writing a file's new version under a temporary name and renaming it over the old one, with the
// checks on names, links and file kinds that keep someone's data whole.

#include "platform/system/file_replacement.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::inline system {

namespace fs = std::filesystem;

namespace {

// The errno of the call that just failed; a write that made no progress may leave none.
WriteResult Failed() {
    return WriteResult{errno != 0 ? errno : EIO};
}

// The longest name the folder takes; 255 where the system does not say.
std::size_t NameLimit(const fs::path& folder) {
    errno = 0;
    const long limit = pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : 255;
}

// `name` + `suffix` within `limit` bytes: the name is cut short, never inside a UTF-8 character.
std::string WithinLimit(std::string name, const std::string& suffix, std::size_t limit) {
    if (name.size() + suffix.size() > limit) {
        std::size_t keep = limit > suffix.size() ? limit - suffix.size() : 1;
        while (keep > 1 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) {
            --keep;
        }
        name.resize(keep);
    }
    return name + suffix;
}

// A new file beside `target` that did not exist before, under a name no one could have planted.
int CreateTemporary(const fs::path& target, fs::path& temporary) {
    static unsigned counter = 0;
    const fs::path folder = target.parent_path();
    const std::size_t limit = NameLimit(folder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string suffix =
            ".saving-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
        temporary = folder / WithinLimit(target.filename().string(), suffix, limit);
        const int fd =
            open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// Moves the finished temporary file to a name nothing holds. RENAME_NOREPLACE is atomic; a file
// system without it gets a hard link, refused just the same when the name is taken; one without
// hard links either gets the name claimed with O_EXCL first, then the file renamed over the claim.
bool RenameNew(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        return false;
    }
    if (link(from.c_str(), to.c_str()) == 0) {
        return unlink(from.c_str()) == 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) {
        return false;
    }
    const int claim = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (claim < 0) {
        return false;
    }
    close(claim);
    if (rename(from.c_str(), to.c_str()) != 0) {
        const int reason = errno;
        unlink(to.c_str());
        errno = reason;
        return false;
    }
    return true;
}

// Where the new version goes and whether it may: a link at the name leads to its target; an
// existing file must be a regular one its owner lets be written.
WriteResult Target(const fs::path& path, FileReplacement::Placing placing, fs::path& target,
                   std::optional<unsigned>& mode) {
    target = path;
    struct stat status {};
    if (placing == FileReplacement::Placing::Replace && lstat(path.c_str(), &status) == 0 &&
        S_ISLNK(status.st_mode)) {
        std::error_code error;
        target = fs::canonical(path, error);
        if (error) {
            return WriteResult{error.value()}; // a link to nothing: there is no file to update
        }
    }
    if (placing == FileReplacement::Placing::Entry) {
        return {};
    }
    errno = 0;
    if (lstat(target.c_str(), &status) != 0) {
        return errno == ENOENT ? WriteResult{} : Failed();
    }
    if (placing == FileReplacement::Placing::New) {
        return WriteResult{EEXIST};
    }
    if (!S_ISREG(status.st_mode)) {
        return WriteResult{S_ISDIR(status.st_mode) ? EISDIR : NOT_A_FILE};
    }
    // A file without write permission is one the user means to keep as it is, even for root.
    if ((status.st_mode & 0222) == 0 || access(target.c_str(), W_OK) != 0) {
        return WriteResult{errno == EROFS ? EROFS : FILE_READ_ONLY};
    }
    mode = status.st_mode & 07777;
    return {};
}

} // namespace

FileReplacement::FileReplacement(const fs::path& path, Placing placing) : placing_(placing) {
    opened_ = Target(path, placing, target_, mode_);
    if (!opened_) {
        return;
    }
    out_.emplace(CreateTemporary(target_, temporary_));
    if (out_->get() < 0) {
        const int reason = errno;
        out_.reset();
        // The folder refuses a new file: the old one is never written over in place, as a kill
        // or a full disk would then leave it cut short.
        opened_ = WriteResult{reason == EACCES || reason == EPERM ? FOLDER_READ_ONLY : reason};
    }
}

FileReplacement::~FileReplacement() {
    Abandon();
}

void FileReplacement::Abandon() {
    if (out_) {
        out_.reset();
        unlink(temporary_.c_str());
    }
}

WriteResult FileReplacement::Write(std::string_view bytes) {
    if (!opened_) {
        return opened_;
    }
    if (written_ && !WriteAll(out_->get(), bytes)) {
        written_ = Failed();
    }
    return written_;
}

std::FILE* FileReplacement::OpenStream() {
    if (!opened_ || !out_) {
        return nullptr;
    }
    const int copy = fcntl(out_->get(), F_DUPFD_CLOEXEC, 0);
    std::FILE* stream = copy >= 0 ? fdopen(copy, "wb") : nullptr;
    if (stream == nullptr && copy >= 0) {
        close(copy);
    }
    return stream;
}

WriteResult FileReplacement::Commit() {
    if (!opened_ || !out_) {
        return opened_ ? WriteResult{EBADF} : opened_;
    }
    errno = 0;
    if (written_ && (fsync(out_->get()) != 0 || (mode_ && fchmod(out_->get(), *mode_) != 0))) {
        written_ = Failed();
    }
    if (written_ && !out_->Close()) {
        written_ = Failed();
    }
    if (written_) {
        const bool placed = placing_ == Placing::New
                                ? RenameNew(temporary_, target_)
                                : rename(temporary_.c_str(), target_.c_str()) == 0;
        if (placed) {
            out_.reset();
            return {};
        }
        written_ = Failed();
    }
    Abandon();
    return written_;
}

WriteResult ReplaceFileContents(const fs::path& path, std::string_view bytes) {
    FileReplacement replacement(path);
    replacement.Write(bytes);
    return replacement.Commit();
}

WriteResult CreateNewFile(const fs::path& path, std::string_view bytes) {
    FileReplacement replacement(path, FileReplacement::Placing::New);
    replacement.Write(bytes);
    return replacement.Commit();
}

} // namespace platform::inline system
