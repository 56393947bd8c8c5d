// The tool's random sequence, and the search for a puzzle of exactly the wanted grade.

#include "tools/seed-maker/puzzle_maker.h"

#include "game/engine/clue_removal.h"

#include <algorithm>

namespace tools::inline seed_maker {

// Each call moves the state on by a fixed odd step, then mixes it with two xor-shift-and-multiply
// rounds and a final xor-shift. The same seed always gives the same sequence.
std::uint64_t ToolRandom::Next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The removal test only caps the grade from above, so a grid can end up easier than wanted. When
// that happens it is dropped and a new grid is drawn. Both the solution and the removal take their
// numbers from the same `random`.
Puzzle MakePuzzle(const Geometry& geometry, Grade wanted, int minClues, ToolRandom& random) {
    const game::DrawBelow draw = [&random](int n) { return random.Below(n); };
    for (;;) {
        Puzzle puzzle;
        puzzle.solution = game::RandomSolution(geometry, draw);
        puzzle.clues = game::RemoveClues(
            geometry, puzzle.solution, minClues,
            [&](const Cells& clues) { return GradePuzzle(geometry, clues) <= wanted; }, draw);
        puzzle.clueCount = static_cast<int>(std::count_if(puzzle.clues.begin(), puzzle.clues.end(),
                                                          [](int value) { return value != 0; }));
        puzzle.grade = GradePuzzle(geometry, puzzle.clues);
        if (puzzle.grade == wanted) {
            return puzzle;
        }
    }
}

} // namespace tools::inline seed_maker
