#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace edition {

// How the refresh writes a file of the tree: under a temporary name beside it, flushed, then
// renamed over it, so a refresh killed at any moment leaves either the old file or the whole new
// one, never a part. The temporary files are named TEMPORARY_PREFIX + the file's name; one left by
// a killed refresh is removed by the next (see RemoveStaleTemporaries).
inline constexpr const char* TEMPORARY_PREFIX = ".gridlark-refresh.";

enum class Placing {
    New,     // refused when anything, a link included, has the name by the time it is placed
    Replace, // takes the place of the plain file there (or of whatever was put there meanwhile)
};

// Called with the file's final name once its temporary file is open, before any byte is written.
using WritingHook = std::function<void(const std::filesystem::path&)>;

// Writes `bytes` to `target` as described above; false, with nothing left behind, on a failure.
// The temporary file is made with O_EXCL and never through a link.
bool PlaceFile(const std::filesystem::path& target, std::string_view bytes, Placing placing,
               const WritingHook& writing);

// Removes the temporary files a killed refresh left anywhere in `tree`, and anything else so named
// but a folder (a link planted there goes, not what it points at). Links are not followed into
// folders. Only to be called under the tree's lock.
void RemoveStaleTemporaries(const std::filesystem::path& tree);

} // namespace edition
