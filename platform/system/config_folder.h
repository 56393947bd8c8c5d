#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// The game's folder of per-user configuration: $XDG_CONFIG_HOME/gridlark, or
// ~/.config/gridlark when that variable is unset, empty or relative (the base-directory rules
// call a relative one invalid).
std::filesystem::path GridlarkConfigFolder();

// The folder an environment variable names, when it names an absolute one.
std::optional<std::filesystem::path> AbsolutePathFromEnvironment(const char* name);

} // namespace platform
