// The checks that what the machine's key store names may be run for every user.

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace platform::inline system {

// What the machine's key store names (a library to load, a game to start) is run by every user of
// the machine, so it must be something only the machine's owner could have put there. These
// checks hold it to the rule sudo applies to what it runs.

// Whether only the owner could change the file or folder `status` describes: owned by root or by
// this process's user, and writable by neither its group nor others.
bool OnlyOwnerMayChange(const struct stat& status);

enum class PathKind { File, Folder };

// Why `path` may not be run for every user, or nothing when it may: it must be absolute and name a
// regular file (or a folder, for `PathKind::Folder`) owned by root or by this process's user, and
// every folder on the way must be owned by one of them and writable by no one else. A folder others
// may write is accepted only with its sticky bit set, where no one can rename or remove what they
// do not own. A link on the way must be owned by one of them too, and where it leads is held to the
// same rule. The reason names the path at fault, for example "/opt/q is writable by other users".
std::optional<std::string> WhyNotTrusted(const std::filesystem::path& path, PathKind kind);

} // namespace platform::inline system
