// Filling an edition's staged content tree with its stored puzzles.

#pragma once

#include <filesystem>
#include <ostream>

namespace tools::inline seed_maker {

// Fills an edition's staged content tree with its stored puzzles: as many as its puzzle list can
// take within the 64000 bytes of a content file, each written as a puzzle file made from its
// folder's shipped template, and listed (unsolved) in the staged puzzlelist.txt, which is the
// shipped list with the entries put before its terminator. False (with the reason on `log`) when a
// shipped file cannot be used or a file cannot be written.
bool WriteStoredPuzzles(const std::filesystem::path& shippedEdition,
                        const std::filesystem::path& stagedEdition, std::ostream& log);

} // namespace tools::inline seed_maker
