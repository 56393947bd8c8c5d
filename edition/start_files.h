// The files a player's tree must hold for the game to start.

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace edition {

// The files of a player's tree the game cannot start without, relative to the tree: what it reads
// as it opens its content (ContentTree::Open in game/content/content_tree.cpp):
// code/directoryname.txt, which names the content folder (the edition's, in a shipped tree), and
// that folder's controlfile.txt, puzzlelist.txt and ingametext.txt. Any other file missing only
// spoils the screen or document that uses it.
std::vector<std::filesystem::path> StartFiles(const std::string& edition);

// The start files that are not plain files in `tree` (a link to one counts, as the game follows
// it), in the order StartFiles gives.
std::vector<std::filesystem::path> MissingStartFiles(const std::filesystem::path& tree,
                                                     const std::string& edition);

} // namespace edition
