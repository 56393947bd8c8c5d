// The folder the game runs in, found beside the program when the working folder lacks the tree.

#pragma once

#include <filesystem>

namespace game::inline app {

// The folder the game runs in: `working` when it holds directoryname.txt; otherwise
// `programFolder` when that one does, so the game started from a desktop menu or another folder
// still finds its tree beside the program; otherwise `working`, where the missing file is then
// reported as the File Access Problem.
std::filesystem::path StartFolder(const std::filesystem::path& working,
                                  const std::filesystem::path& programFolder);

} // namespace game::inline app
