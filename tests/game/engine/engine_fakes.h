#pragma once

#include "game/content/puzzle_records.h"
#include "game/play/cell_view.h"
#include "game/play/play_screen_port.h"

#include <array>
#include <string>
#include <vector>

namespace game::inline engine::test {

// Keeps every property the engine writes, by layout index.
class RecordingCellView : public game::CellView {
  public:
    // Every array here is indexed directly by layout index, so a layout must lie below
    // LAYOUT_CELLS; a second call for the same layout overwrites the first.
    void SetSymbol(int layout, const std::string& caption) override { symbol[layout] = caption; }
    void SetSymbolColour(int layout, game::Color colour) override { ink[layout] = colour; }
    void SetPencil(int layout, const std::string& caption) override { pencil[layout] = caption; }
    void SetBackground(int layout, game::Color colour) override { back[layout] = colour; }
    void HideCell(int layout) override { hidden[layout] = true; }
    void HideHeadings() override { headingsHidden = true; }

    std::array<std::string, game::LAYOUT_CELLS> symbol;
    std::array<std::string, game::LAYOUT_CELLS> pencil;
    std::array<game::Color, game::LAYOUT_CELLS> ink{};
    std::array<game::Color, game::LAYOUT_CELLS> back{};
    std::array<bool, game::LAYOUT_CELLS> hidden{};
    bool headingsHidden = false;
};

// The play screen and menu as checking, completing and solving see them, with a record of what was
// asked of them.
class FakePlayScreen : public game::PlayScreenPort {
  public:
    void ShowCompletionPicture(bool visible) override { pictureVisible = visible; }
    void StopClock() override { clockRunning = false; }
    // Restarting also sets elapsed back to 0, so ElapsedTime reads 0 afterwards until a test sets
    // elapsed itself.
    void RestartClock() override {
        clockRunning = true;
        elapsed = 0;
    }
    std::int32_t ElapsedTime() const override { return elapsed; }
    std::string ClockCaption() const override { return clockCaption; }
    void FocusKeyInput() override { ++focusRequests; }
    game::PuzzleFacts CurrentPuzzle() const override { return puzzle; }
    std::string PlayerName() const override { return playerName; }
    int PlayerSlot() const override { return playerSlot; }
    std::int32_t TotalScore() const override { return total; }
    void SetTotalScore(std::int32_t value) override { total = value; }
    void ReturnToHighScores() override { ++returnsToMenu; }

    bool pictureVisible = false;
    // Starts running, so a StopClock call shows up as this turning false.
    bool clockRunning = true;
    std::int32_t elapsed = 0;
    std::string clockCaption = " 0:00";
    int focusRequests = 0;
    game::PuzzleFacts puzzle;
    std::string playerName = "Player";
    int playerSlot = 0;
    std::int32_t total = 0;
    int returnsToMenu = 0;
};

// Records each call, in order, as text.
class RecordingRecords : public game::PuzzleRecords {
  public:
    void SavePuzzle() override { calls.push_back("save"); }
    // The call is logged whether or not it succeeds; the flag alone decides what the caller sees.
    // For example, WriteTotalScore(2, 150) logs "total 2 150".
    bool WriteTotalScore(int slot, std::int64_t value) override {
        calls.push_back("total " + std::to_string(slot) + " " + std::to_string(value));
        return totalWritten;
    }
    bool RecordPuzzleTime(const std::string& serial, std::int32_t elapsed) override {
        calls.push_back("time " + serial + " " + std::to_string(elapsed));
        return timeWritten;
    }

    std::vector<std::string> calls;
    bool totalWritten = true; // false: as when highscores.txt cannot be written
    bool timeWritten = true;  // false: as when puzzlelist.txt cannot be written
};

} // namespace game::inline engine::test
