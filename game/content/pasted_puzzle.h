// A puzzle pasted from the clipboard, read and checked for one answer, to be played as a new one.

#pragma once

#include "game/engine/puzzle_generator.h"
#include "game/engine/puzzle_types.h"

#include <string>
#include <string_view>
#include <vector>

namespace game::inline content {

// A puzzle the player brought on the clipboard, in the one-line form, to play as a new puzzle of
// its type: its clues and the one answer the exact counter finds for them.
struct PastedPuzzle {
    const PuzzleType* type = nullptr;
    std::vector<int> clues;  // reading order, 0 for a cell to solve
    std::vector<int> answer; // reading order
    std::string problem;     // why the text is no puzzle to play; empty when it is one
};

// Reads the clipboard's text: 81, 64, 36 or 16 cells (blanks and line breaks skipped) make a
// puzzle of the type of that size, each cell its symbol or '.' or '0' for an empty one. Refused,
// with the reason, when it is no such line or has no answer or more than one.
PastedPuzzle ReadPastedPuzzle(std::string_view text);

// Whether the puzzle named `serialNumber` was pasted (its level letter is PASTED_LEVEL).
bool IsPastedPuzzle(std::string_view serialNumber);

// The generator's output for a pasted puzzle: its clues given, every other cell to solve.
class PastedPuzzleGenerator : public PuzzleGenerator {
  public:
    explicit PastedPuzzleGenerator(const PastedPuzzle& puzzle) : puzzle_(puzzle) {}
    void GeneratePuzzle(const std::string& levelCode, const std::string& folder,
                        const GridState& grid, WorkGrid& work) override;

  private:
    const PastedPuzzle& puzzle_;
};

} // namespace game::inline content
