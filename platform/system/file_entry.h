// What stands at a file's name, in a player's words, for messages about a file that cannot be
// used.

#pragma once

#include <filesystem>
#include <string>

namespace platform::inline system {

// Why the entry at `path` itself (a link is not followed) is no regular file, as the end of a
// sentence: "it does not exist", "it is a link to <target>, which does not exist", "it is a
// symbolic link", "it is a folder", "it is a FIFO", "it is a device", "it is a socket". Empty for a
// regular file. A link to a regular file is described as a link: callers that follow links ask
// only when following failed.
std::string EntryProblem(const std::filesystem::path& path);

} // namespace platform::inline system
