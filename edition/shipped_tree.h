// Where the installed, read-only shipped trees are, and which edition a shipped tree is.

#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace edition {

// Where the installed, read-only shipped trees are (<datadir>/gridlark), found from the program
// folder, so that any prefix and any DESTDIR work.
std::filesystem::path ShippedTreesFolder(const std::filesystem::path& programs);

// The edition whose shipped tree `tree` is: one of the editions' trees in the shipped trees'
// folder of `programs`, holding code/directoryname.txt. Nothing for any other folder, so a record
// naming some other folder cannot have it copied into a player's tree.
std::optional<std::string> EditionOfShippedTree(const std::filesystem::path& programs,
                                                const std::filesystem::path& tree);

} // namespace edition
