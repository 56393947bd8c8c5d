// Walks a path step by step with lstat, checking owners, write bits, sticky folders and links.

#include "platform/system/trusted_path.h"

#include "platform/system/regular_file.h"

#include <cerrno>
#include <unistd.h>

namespace platform::inline system {

namespace {

bool TrustedOwner(const struct stat& status) {
    return status.st_uid == 0 || status.st_uid == geteuid();
}

std::string OwnerProblem(const std::filesystem::path& path, const struct stat& status) {
    return path.string() + " is owned by another user (uid " + std::to_string(status.st_uid) + ")";
}

// The problem of one step of the path, found with lstat so a link is seen as the link.
std::optional<std::string> StepProblem(const std::filesystem::path& path, bool last,
                                       PathKind kind) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
        return path.string() + ": " + ErrorText(errno);
    }
    if (!TrustedOwner(status)) {
        return OwnerProblem(path, status);
    }
    if (S_ISLNK(status.st_mode)) {
        return std::nullopt;
    }
    if (!last || kind == PathKind::Folder) {
        if (!S_ISDIR(status.st_mode)) {
            return path.string() + " is not a folder";
        }
        const bool othersMayWrite = (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
        if (othersMayWrite && (last || (status.st_mode & S_ISVTX) == 0)) {
            return path.string() + " is writable by other users";
        }
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        return path.string() + " is not a regular file";
    }
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return path.string() + " is writable by other users";
    }
    return std::nullopt;
}

// Every step of `path` as written, from the root down.
std::optional<std::string> StepsProblem(const std::filesystem::path& path, PathKind kind) {
    std::filesystem::path step = path.root_path();
    if (auto problem = StepProblem(step, path == step, kind)) {
        return problem;
    }
    const std::filesystem::path relative = path.relative_path();
    for (auto part = relative.begin(); part != relative.end(); ++part) {
        step /= *part;
        if (auto problem = StepProblem(step, std::next(part) == relative.end(), kind)) {
            return problem;
        }
    }
    return std::nullopt;
}

} // namespace

bool OnlyOwnerMayChange(const struct stat& status) {
    return TrustedOwner(status) && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::optional<std::string> WhyNotTrusted(const std::filesystem::path& path, PathKind kind) {
    if (!path.is_absolute()) {
        std::string quoted = "\"";
        quoted += path.string();
        return quoted + "\" is not an absolute path";
    }
    const std::filesystem::path written = path.lexically_normal();
    if (auto problem = StepsProblem(written, kind)) {
        return problem;
    }
    // The steps above were each trusted, links included; where the links lead must be too.
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::canonical(written, error);
    if (error) {
        return written.string() + ": " + error.message();
    }
    return resolved == written ? std::nullopt : StepsProblem(resolved, kind);
}

} // namespace platform::inline system
