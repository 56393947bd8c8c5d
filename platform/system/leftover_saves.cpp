// Removes the temporary files of saves whose process has ended, found by the PID in their names.

#include "platform/system/leftover_saves.h"

#include "platform/system/process.h"

#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::inline system {

namespace {

constexpr std::string_view SAVING = ".saving-";

// A run of decimal digits of at most nine: a PID or counter, never past what an int holds.
std::optional<int> Number(std::string_view digits) {
    if (digits.empty() || digits.size() > 9) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// The PID in `<file>.saving-<PID>-<N>`, or nothing for any other name.
std::optional<int> SavingPid(std::string_view name) {
    const std::size_t at = name.rfind(SAVING);
    if (at == std::string_view::npos || at == 0) {
        return std::nullopt;
    }
    const std::string_view rest = name.substr(at + SAVING.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !Number(rest.substr(dash + 1))) {
        return std::nullopt;
    }
    const std::optional<int> pid = Number(rest.substr(0, dash));
    return pid && *pid > 0 ? pid : std::nullopt;
}

} // namespace

void RemoveLeftoverSaves(const std::filesystem::path& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    DIR* listing = fdopendir(fd);
    if (listing == nullptr) {
        close(fd);
        return;
    }
    while (const dirent* entry = readdir(listing)) {
        const std::optional<int> pid = SavingPid(entry->d_name);
        struct stat status {};
        if (pid && !ProcessIsAlive(*pid) &&
            fstatat(fd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode)) {
            unlinkat(fd, entry->d_name, 0);
        }
    }
    closedir(listing);
}

} // namespace platform::inline system
