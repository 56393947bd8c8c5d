// Where a completed puzzle is recorded: its file, the profile's total and the puzzle list.

#pragma once

#include "game/content/content_tree.h"
#include "game/content/puzzle_file.h"
#include "game/engine/grid_state.h"

#include <cstdint>
#include <string>

namespace game::inline content {

// Where a completion is recorded in the content tree.
class PuzzleRecords {
  public:
    virtual ~PuzzleRecords() = default;

    // Saves the current puzzle's progress, clock and best time into its file.
    virtual void SavePuzzle() = 0;
    // Writes a profile's new total into highscores.txt; a total beyond the eight digits is kept at
    // MAX_TOTAL_SCORE and the player is told. False when it was not written (told).
    virtual bool WriteTotalScore(int slot, std::int64_t total) = 0;
    // Writes a puzzle's time into its entry of puzzlelist.txt, which marks the puzzle completed.
    // False when it was not written (told).
    virtual bool RecordPuzzleTime(const std::string& serialNumber, std::int32_t elapsed) = 0;
};

// Where the engine records a completed puzzle: the puzzle file, the profile file and the puzzle
// list of the content tree.
class ContentPuzzleRecords : public PuzzleRecords {
  public:
    ContentPuzzleRecords(ContentTree& tree, CurrentPuzzle& current, const GridState& grid)
        : tree_(tree), current_(current), grid_(grid) {}

    void SavePuzzle() override;
    // Saves the puzzle; a failure is told to the player (false) and the puzzle stays as it is.
    bool SaveOrTell();
    bool WriteTotalScore(int slot, std::int64_t total) override;
    bool RecordPuzzleTime(const std::string& serialNumber, std::int32_t elapsed) override;

  private:
    ContentTree& tree_;
    CurrentPuzzle& current_;
    const GridState& grid_;
};

} // namespace game::inline content
