#pragma once

#include "game/content/content_tree.h"
#include "game/content/puzzle_file.h"
#include "game/engine/grid_state.h"
#include "game/engine/play_ports.h"

namespace gridlark {

// Where the engine records a completed puzzle: the puzzle file, the profile file and the puzzle
// list of the content tree.
class ContentPuzzleRecords : public PuzzleRecords {
  public:
    ContentPuzzleRecords(ContentTree& tree, CurrentPuzzle& current, const GridState& grid)
        : tree_(tree), current_(current), grid_(grid) {}

    void SavePuzzle() override;
    void WriteTotalScore(int slot, std::int32_t total) override;
    void RecordPuzzleTime(const std::string& serialNumber, std::int32_t elapsed) override;

  private:
    ContentTree& tree_;
    CurrentPuzzle& current_;
    const GridState& grid_;
};

} // namespace gridlark
