// Bringing a player's tree, or the build's staged content, up to date with its shipped tree.

#pragma once

#include "edition/refresh_file.h"

#include <chrono>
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
// left alone and reported, as is anything in the shipped tree that is not a plain file or folder.
// Returns the problems met, empty when everything was done; a file that could not be copied does
// not stop the others.
//
// A refresh is a transaction that can be cut off anywhere and finished by the next: each file is
// written whole under a temporary name and renamed into place (refresh_file.h), the record gains
// a line before each file is written, and the temporary files of a killed refresh are removed.
// Refreshes of one tree take turns on the lock file LOCK_FILE in it; one that cannot have the lock
// within `lockWait` (or finds a folder, link, FIFO or device at its name) does nothing and says
// so. The files are copied in the order of their paths.
struct RefreshOptions {
    std::chrono::milliseconds lockWait = std::chrono::seconds(30);
    WritingHook writing; // for the tests that cut a refresh off at a chosen file
};

struct RefreshReport {
    std::vector<std::string> problems; // "<path>: <what is wrong>", in the order met
    // Nothing was refreshed: the tree is no folder that can be written, or its lock could not be
    // had. Going on would use a tree another refresh may be writing.
    bool refused = false;
};

RefreshReport RefreshTree(const std::filesystem::path& shipped, const std::filesystem::path& tree,
                          const RefreshOptions& options = {});

inline constexpr const char* RECORD_FILE = ".shipped-files";
inline constexpr const char* LOCK_FILE = ".shipped-files.lock";

} // namespace edition
