// How many stored puzzles fit the list, and making them by disguising fresh puzzles.

#include "tools/seed-maker/stored_puzzles.h"

#include "game/engine/puzzle_types.h"
#include "tools/seed-maker/puzzle_maker.h"
#include "tools/seed-maker/seed_lists.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace tools::inline seed_maker {
namespace {

// Fresh puzzles per list that the stored ones disguise.
constexpr int BASE_PUZZLES = 3;
// The fixed start of the sequence, so every run makes the same stored puzzles.
constexpr std::uint64_t STORED_RANDOM_START = 0x7A110;

// An order of `count` items in groups of `group`: the groups shuffled, and the items inside each.
std::vector<int> GroupedOrder(int count, int group, ToolRandom& random) {
    // Splits count into count / group whole groups and shuffles them by swapping backwards.
    // Example: count 9, group 3: groups {0,1,2} might become {2,0,1}, and group 2 then contributes
    // 6, 7 and 8 in shuffled order.
    std::vector<int> groups(count / group);
    std::iota(groups.begin(), groups.end(), 0);
    for (int i = static_cast<int>(groups.size()) - 1; i > 0; --i) {
        std::swap(groups[i], groups[random.Below(i + 1)]);
    }
    std::vector<int> order;
    for (int g : groups) {
        std::vector<int> inside(group);
        std::iota(inside.begin(), inside.end(), g * group);
        for (int i = group - 1; i > 0; --i) {
            std::swap(inside[i], inside[random.Below(i + 1)]);
        }
        order.insert(order.end(), inside.begin(), inside.end());
    }
    return order;
}

// Splits total as evenly as it can, giving one extra to each of the first total % parts shares.
// Example: 10 over 4 gives {3,3,2,2}.
std::vector<int> Shares(std::size_t total, std::size_t parts) {
    std::vector<int> shares(parts, static_cast<int>(total / parts));
    for (std::size_t i = 0; i < total % parts; ++i) {
        ++shares[i];
    }
    return shares;
}

} // namespace

// Returns 0 when the other content already reaches the limit, which keeps the unsigned subtraction
// from wrapping. Example: 1000 bytes of other content within 64000 leaves 63000 / 26 = 2423
// entries.
std::size_t StoredPuzzleCapacity(std::size_t otherBytes, std::size_t limit) {
    return otherBytes >= limit ? 0 : (limit - otherBytes) / LIST_ENTRY_BYTES;
}

// Example: a capacity of 2423 less the 100 kept free is 2323, which is capped to 2000. A capacity
// of 100 or less gives 0.
std::size_t StoredPuzzleCount(std::size_t otherBytes, std::size_t limit) {
    const std::size_t capacity = StoredPuzzleCapacity(otherBytes, limit);
    return capacity > NEW_PUZZLE_ROOM ? std::min(capacity - NEW_PUZZLE_ROOM, MAX_STORED_PUZZLES)
                                      : 0;
}

// The cell each new position takes its content from, drawn from the symmetries of the grid.
std::vector<int> RandomCellOrder(const Geometry& geometry, ToolRandom& random) {
    // Rows are shuffled within bands of boxHeight and columns within stacks of boxWidth, so each
    // box still maps onto a whole box. Transposing is drawn only when boxes are square, because on
    // other grids it would change the box shape. Example, 9×9: with rows[0] = 4 and columns[0] =
    // 7, untransposed cell 0 takes its content from cell 43.
    const int n = geometry.size();
    const std::vector<int> rows = GroupedOrder(n, geometry.boxHeight(), random);
    const std::vector<int> columns = GroupedOrder(n, geometry.boxWidth(), random);
    const bool transpose = geometry.boxWidth() == geometry.boxHeight() && random.Below(2) == 1;
    std::vector<int> from(geometry.cells());
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            from[r * n + c] = transpose ? columns[c] * n + rows[r] : rows[r] * n + columns[c];
        }
    }
    return from;
}

// Position k takes the content of cellOrder[k]. cellOrder must hold every cell exactly once, or
// some values would be repeated and others lost.
Cells Disguise(const Geometry& geometry, const Cells& cells, const std::vector<int>& cellOrder) {
    Cells moved(geometry.cells());
    for (int k = 0; k < geometry.cells(); ++k) {
        moved[k] = cells[cellOrder[k]];
    }
    return moved;
}

// The whole run draws from one random sequence in the order types → levels → puzzles. Changing
// that order, or the number of draws anywhere, changes every puzzle that follows.
std::vector<StoredPuzzle> MakeStoredPuzzles(std::size_t total) {
    std::vector<StoredPuzzle> stored;
    ToolRandom random(STORED_RANDOM_START);
    const auto& types = game::PuzzleTypes();
    const std::vector<int> typeShares = Shares(total, types.size());
    for (std::size_t t = 0; t < types.size(); ++t) {
        const game::PuzzleType& type = types[t];
        // The levels a type offers are those of its "New" rows, in their order.
        const std::vector<int> levelShares = Shares(typeShares[t], type.newRows.size());
        // The count carries across levels, so a type's puzzle numbers run on from one level into
        // the next.
        int number = 0;
        for (std::size_t level = 0; level < type.newRows.size(); ++level) {
            const char letter = type.newRows[level].level;
            const std::size_t id =
                type.seedLists[static_cast<std::size_t>(game::LevelOfLetter(letter))];
            const SeedListRequirements& list = SEED_LISTS[id];
            const Geometry geometry = GeometryOfList(id);
            std::vector<Puzzle> bases;
            // Every level makes its own few base puzzles, and the stored puzzles take them in turn
            // by made % BASE_PUZZLES.
            for (int i = 0; i < BASE_PUZZLES; ++i) {
                bases.push_back(MakePuzzle(geometry, list.grade, list.minClues, random));
            }
            std::set<std::string> seen;
            // made grows only when a seed is new, so a repeated disguise costs further draws but
            // no slot.
            for (int made = 0; made < levelShares[level];) {
                const Puzzle& base = bases[made % BASE_PUZZLES];
                // The new value of value v is symbols[v - 1]: a shuffled 1..size.
                std::vector<int> symbols(geometry.size());
                std::iota(symbols.begin(), symbols.end(), 1);
                for (int i = geometry.size() - 1; i > 0; --i) {
                    std::swap(symbols[i], symbols[random.Below(i + 1)]);
                }
                const std::vector<int> order = RandomCellOrder(geometry, random);
                Cells solution = Disguise(geometry, base.solution, order);
                Cells clues = Disguise(geometry, base.clues, order);
                for (int k = 0; k < geometry.cells(); ++k) {
                    solution[k] = symbols[solution[k] - 1];
                    // Clues are set after the solution is relabelled at the same cell, so each
                    // clue shows its new symbol and each empty cell stays 0.
                    clues[k] = clues[k] ? solution[k] : 0;
                }
                const std::string seed = SeedString(solution, clues);
                if (!seen.insert(seed).second) {
                    continue;
                }
                stored.push_back({type.number, letter, ++number, seed});
                ++made;
            }
        }
    }
    return stored;
}

} // namespace tools::inline seed_maker
