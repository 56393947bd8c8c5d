// The per-user configuration folder from the environment, the refusal of relative base folders,
// and the sweep of killed saves there.

#include "platform/system/config_folder.h"

#include "platform/system/leftover_saves.h"

#include <cstdlib>
#include <iostream>
#include <pwd.h>
#include <unistd.h>

namespace platform::inline system {

namespace {

// HOME is used when set and non-empty, then the password database's home for this user, then the
// current directory.
std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) {
        return entry->pw_dir;
    }
    return std::filesystem::current_path();
}

} // namespace

std::optional<std::filesystem::path> AbsolutePathFromEnvironment(const char* name) {
    // Only a value starting with '/' counts. An unset, empty or relative value gives nothing, so
    // callers use their default.
    if (const char* value = std::getenv(name); value && value[0] == '/') {
        return std::filesystem::path(value);
    }
    return std::nullopt;
}

bool RefuseRelativeBaseFolders(const char* program) {
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
        // An unset or empty variable is accepted, but a relative one refuses the start. The
        // message names the program by file name only, so "/usr/bin/x" prints "x".
        if (const char* value = std::getenv(name); value && *value && *value != '/') {
            std::cerr << std::filesystem::path(program ? program : "").filename().string() << ": "
                      << name << " must be an absolute path\n";
            return true;
        }
    }
    return false;
}

void RemoveLeftoverConfigSaves() {
    // The folder is swept first, then its keystore subfolder.
    RemoveLeftoverSaves(GridlarkConfigFolder());
    RemoveLeftoverSaves(GridlarkConfigFolder() / "keystore");
}

bool StartPlayingProgram(const char* program) {
    // The refusal comes before the sweep, so nothing is removed under a folder derived from a
    // relative path.
    if (RefuseRelativeBaseFolders(program)) {
        return false;
    }
    RemoveLeftoverConfigSaves();
    return true;
}

std::filesystem::path GridlarkConfigFolder() {
    // With XDG_CONFIG_HOME unset or relative and HOME=/home/p, this gives
    // /home/p/.config/gridlark.
    return AbsolutePathFromEnvironment("XDG_CONFIG_HOME").value_or(HomeFolder() / ".config") /
           "gridlark";
}

} // namespace platform::inline system
