// How the tree refresh writes each file, and clears what a killed refresh left behind.

#pragma once

#include "platform/system/file_replacement.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace edition {

// How the refresh writes a file of the tree: through a platform::FileReplacement, so a refresh
// killed at any moment leaves either the old file or the whole new one, never a part. The
// temporary file a killed refresh leaves is removed by the next (see RemoveStaleTemporaries).

// Earlier versions named their temporary files this prefix + the file's name; a tree may still
// hold one.
inline constexpr const char* OLD_TEMPORARY_PREFIX = ".gridlark-refresh.";

using Placing = platform::FileReplacement::Placing;

// Called with the file's final name once its temporary file is open, before any byte is written.
using WritingHook = std::function<void(const std::filesystem::path&)>;

// Writes `bytes` to `target`; on a failure, nothing is left behind and the reason is returned.
// Placing::New is refused when anything, a link included, has the name by the time it is placed;
// Placing::Entry takes the place of whatever is there then.
platform::WriteResult PlaceFile(const std::filesystem::path& target, std::string_view bytes,
                                Placing placing, const WritingHook& writing);

// Removes the temporary files killed refreshes and saves left anywhere in `tree`, and anything
// else named with the old prefix but a folder (a link planted there goes, not what it points at).
// Links are not followed into folders. Only to be called under the tree's lock.
void RemoveStaleTemporaries(const std::filesystem::path& tree);

} // namespace edition
