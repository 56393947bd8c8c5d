// The fixed-pack edition's stored puzzles: how many the list can hold, and making them.

#pragma once

#include "tools/seed-maker/puzzle_maker.h"
#include "tools/seed-maker/seed_string.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tools::inline seed_maker {

// One stored puzzle of the fixed-pack edition, in seed form (digits are clues, letters the cells
// to solve).
struct StoredPuzzle {
    int type;         // 1 Classic, 2 Eight, 3 Mini, 4 Junior
    char levelLetter; // E, M, H, N
    int number;       // 1, 2, ... within its type
    std::string seed;

    bool operator==(const StoredPuzzle&) const = default;
};

// Bytes one list entry takes: 24 and its CR LF.
inline constexpr std::size_t LIST_ENTRY_BYTES = 26;

// How many entries a list file holding `otherBytes` of everything else can take within `limit`.
std::size_t StoredPuzzleCapacity(std::size_t otherBytes, std::size_t limit);

// Entries the fixed-pack list keeps free, so the edition's "New" rows can still add the player's
// own puzzles after the stored ones.
inline constexpr std::size_t NEW_PUZZLE_ROOM = 100;
// The most stored puzzles the list ships with: 500 of each type, which leaves the player room for
// about 450 puzzles of their own in a 64000-byte list.
inline constexpr std::size_t MAX_STORED_PUZZLES = 2000;

// How many stored puzzles a list holding `otherBytes` of everything else ships with: what fits
// within `limit`, less the room kept for new puzzles, and never more than MAX_STORED_PUZZLES.
std::size_t StoredPuzzleCount(std::size_t otherBytes, std::size_t limit);

// Makes `total` puzzles, the same every run: an even share per type and, inside a type, per level;
// grouped by type and then level. Each is a disguise of one of a few newly made puzzles of its list
// (which keeps its single solution and its grade), distinct from every other.
std::vector<StoredPuzzle> MakeStoredPuzzles(std::size_t total);

// A random disguise that keeps the solution unique and the grade: symbols relabelled, rows and
// columns swapped within their bands and stacks, bands and stacks reordered, and square-box grids
// transposed half of the time.
Cells Disguise(const Geometry& geometry, const Cells& cells, const std::vector<int>& cellOrder);
std::vector<int> RandomCellOrder(const Geometry& geometry, ToolRandom& random);

} // namespace tools::inline seed_maker
