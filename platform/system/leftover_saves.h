// Sweeping away the temporary files that killed saves left behind.

#pragma once

#include <filesystem>

namespace platform::inline system {

// Removes what saves of processes that have ended left in `folder`: the temporary files
// ReplaceFileContents names `<file>.saving-<PID>-<N>`, kept when they were killed mid-save. Only
// names of exactly that form, only regular files (never a link, nor through one), and only when
// no process with that PID is alive: a save going on now keeps its file. Anything the folder
// refuses is left where it is.
void RemoveLeftoverSaves(const std::filesystem::path& folder);

} // namespace platform::inline system
