// The generator behind the menu's "New" rows, chosen by the player's Fresh puzzles option.

#pragma once

#include "game/engine/puzzle_generator.h"
#include "platform/system/settings_file.h"

namespace game::inline app {

// The generator behind the menu's "New" rows: `fresh` while the player's Fresh puzzles option is
// on, `seeds` otherwise. The option is read for each puzzle, so switching it on the play screen
// holds from the next puzzle on.
class ChosenGenerator : public PuzzleGenerator {
  public:
    ChosenGenerator(const platform::SettingsFile& settings, PuzzleGenerator& seeds,
                    PuzzleGenerator& fresh)
        : settings_(settings), seeds_(seeds), fresh_(fresh) {}

    void GeneratePuzzle(const std::string& levelCode, const std::string& folder,
                        const GridState& grid, WorkGrid& work) override;

  private:
    const platform::SettingsFile& settings_;
    PuzzleGenerator& seeds_;
    PuzzleGenerator& fresh_;
};

} // namespace game::inline app
