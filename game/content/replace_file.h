#pragma once

#include <filesystem>
#include <string_view>

namespace gridlark {

// What happens to the old file's bytes past the end of the new ones.
enum class OldTail {
    Drop, // the file becomes exactly the new bytes
    Keep, // the file keeps its length: the old bytes past the new ones stay (an in-place rewrite)
};

// Replaces the file's contents all at once (platform::ReplaceFileContents: a temporary file beside
// it under a unique name, renamed over the original; its mode kept; a read-only file left alone).
// A failure anywhere (a full disk, a read-only file) leaves the original untouched and no temporary
// file behind; the result says whether the file now holds the new bytes.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, OldTail oldTail);

} // namespace gridlark
