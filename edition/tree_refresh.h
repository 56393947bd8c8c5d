#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace edition {

// Brings a working tree (the build's staged content, or a player's own tree) up to date with the
// shipped tree it was copied from. A shipped file missing from the tree is copied. A file already
// there is replaced only when its shipped version has changed since it was last copied and the
// copy in the tree is still exactly what was copied: pictures, documents and messages follow each
// new version, while a list, a profile or a puzzle the player has written stays the player's.
// Files the shipped tree does not hold (the player's saved puzzles) are never touched, and the
// shipped tree is only read.
//
// What was copied is remembered in the tree's RECORD_FILE, one "<fingerprint> <path>" line per
// shipped file. Only regular files are copied; the tree's folders are created as needed, and a
// link, or anything that is not a plain file or folder, found in the tree where a copy would go is
// left alone and reported. Returns the problems met, empty when everything was done.
std::vector<std::string> RefreshTree(const std::filesystem::path& shipped,
                                     const std::filesystem::path& tree);

inline constexpr const char* RECORD_FILE = ".shipped-files";

} // namespace edition
