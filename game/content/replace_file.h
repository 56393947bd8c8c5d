// Replacing a content file's bytes all at once, and what a failed save tells the player.

#pragma once

#include "platform/system/file_replacement.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace game::inline content {

// What happens to the old file's bytes past the end of the new ones.
enum class OldTail {
    Drop, // the file becomes exactly the new bytes
    Keep, // the file keeps its length: the old bytes past the new ones stay (an in-place rewrite)
};

// Replaces the file's contents all at once (platform::ReplaceFileContents: a temporary file beside
// it under a unique name, renamed over the original; its mode kept; a read-only file left alone).
// A failure anywhere (a full disk, a read-only file) leaves the original untouched and no temporary
// file behind; the result says whether the file now holds the new bytes, and why not.
platform::WriteResult ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                                  OldTail oldTail);

// A save the player must hear about: which of their things was not saved, the file and the
// system's reason. All saved when `file` is empty.
struct SaveResult {
    const char* what = "";
    std::filesystem::path file;
    std::string reason;
    explicit operator bool() const { return file.empty(); }
};

// SaveResult for `what` in `file` from a write's result.
SaveResult SaveOutcome(const char* what, const std::filesystem::path& file,
                       platform::WriteResult written);

} // namespace game::inline content
