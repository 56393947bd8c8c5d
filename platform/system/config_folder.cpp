#include "platform/system/config_folder.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace platform {

namespace {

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
    if (const char* value = std::getenv(name); value && value[0] == '/') {
        return std::filesystem::path(value);
    }
    return std::nullopt;
}

std::filesystem::path GridlarkConfigFolder() {
    return AbsolutePathFromEnvironment("XDG_CONFIG_HOME").value_or(HomeFolder() / ".config") /
           "gridlark";
}

} // namespace platform
