#include "game/engine/answer_checker.h"

#include "game/engine/candidates.h"
#include "game/engine/scoring.h"

#include <algorithm>
#include <array>

namespace gridlark {
namespace {

// "1".."9" and "A".."I" give 0..8; anything else gives an index of 10 or more, or a stray value
// below 9 that the unit's counts will show as missing.
int SymbolIndex(const std::string& text) {
    int c = static_cast<unsigned char>(text.front());
    if (c > '@') {
        c -= 'A';
    }
    if (c > '0') {
        c -= '1';
    }
    return c;
}

constexpr int COUNTED_INDEXES = 10;
using Counts = std::array<int, COUNTED_INDEXES>;

void Count(Counts& counts, const std::string& text) {
    if (text.empty()) {
        return;
    }
    const int index = SymbolIndex(text);
    if (index >= 0 && index < COUNTED_INDEXES) {
        ++counts[index];
    }
}

bool EachOnce(const Counts& counts, int size) {
    return size <= COUNTED_INDEXES &&
           std::all_of(counts.begin(), counts.begin() + size, [](int n) { return n == 1; });
}

} // namespace

void AnswerChecker::CheckGrid() {
    ComputeCandidateMasks(grid_);
    const int xsize = grid_.XSIZE;
    bool complete = true;
    grid_.CheckState = CHECK_DECIDED;

    int k = 0;
    for (int r = 0; r < grid_.YSIZE; ++r) {
        Counts counts{};
        for (int c = 0; c < xsize; ++c, ++k) {
            const std::string& text = grid_.CellText[LayoutIndex(r, c)];
            if (!text.empty()) {
                const int index = SymbolIndex(text);
                if (index < 0 || index >= COUNTED_INDEXES) {
                    grid_.CheckState = CHECK_CONTRADICTION;
                }
                Count(counts, text);
                continue;
            }
            const int candidates = CandidateCount(grid_.CandidateMask[k], xsize);
            if (candidates == 0) {
                grid_.CheckState = CHECK_CONTRADICTION;
            } else if (candidates > 1) {
                grid_.CheckState = CHECK_OPEN;
            }
        }
        complete = complete && EachOnce(counts, xsize);
    }
    for (int c = 0; c < xsize; ++c) {
        Counts counts{};
        for (int r = 0; r < grid_.YSIZE; ++r) {
            Count(counts, grid_.CellText[LayoutIndex(r, c)]);
        }
        complete = complete && EachOnce(counts, xsize);
    }
    for (int b = 0; b < xsize / grid_.ACROSSBOX; ++b) {
        for (int a = 0; a < grid_.YSIZE / grid_.DOWNBOX; ++a) {
            Counts counts{};
            for (int r = a * grid_.DOWNBOX; r < (a + 1) * grid_.DOWNBOX; ++r) {
                for (int c = b * grid_.ACROSSBOX; c < (b + 1) * grid_.ACROSSBOX; ++c) {
                    Count(counts, grid_.CellText[LayoutIndex(r, c)]);
                }
            }
            complete = complete && EachOnce(counts, xsize);
        }
    }
    grid_.CompleteFlag = complete ? COMPLETE : 0;

    screen_.ShowCompletionPicture(complete);
    if (complete) {
        screen_.StopClock();
        if (grid_.PlayState == PLAYING) {
            CompletePuzzle();
        }
    }
}

void AnswerChecker::CompletePuzzle() {
    const PuzzleFacts puzzle = screen_.CurrentPuzzle();
    const std::int32_t elapsed = screen_.ElapsedTime();
    const std::int64_t points = ScorePoints(puzzle.level, grid_.XSIZE, puzzle.targetTime, elapsed);
    // The total must fit the eight digits it is stored in.
    const std::int32_t total = static_cast<std::int32_t>(
        std::min<std::int64_t>(MAX_TOTAL_SCORE, screen_.TotalScore() + points));
    screen_.SetTotalScore(total);

    const std::string text = "Congratulations " + screen_.PlayerName() + "\r" +
                             "You've completed this puzzle!\r" + "Time: " + screen_.ClockCaption() +
                             "\r" + "Score: " + std::to_string(points) + "\r" +
                             "Total Score: " + std::to_string(total);
    dialogs_.Beep(platform::BeepSound::Default);
    dialogs_.ShowMessage("Puzzle Complete", text, platform::MessageButtons::Ok,
                         platform::MessageAnswer::Ok);

    grid_.PlayState = COMPLETED;
    records_.SavePuzzle();
    records_.WriteTotalScore(screen_.PlayerSlot(), total);
    records_.RecordPuzzleTime(puzzle.serialNumber, elapsed);
    screen_.ReturnToHighScores();
}

void AnswerChecker::ResetPuzzle() {
    screen_.RestartClock();
    for (int r = 0; r < PANEL_ROW; ++r) {
        for (int c = 0; c < LAYOUT_STRIDE; ++c) {
            const int cell = LayoutIndex(r, c);
            if (grid_.CellInk[cell] != Ink::Given) {
                view_.SetSymbol(cell, "");
                grid_.CellText[cell].clear();
            }
        }
    }
    grid_.Undo.Clear();
    display_.RefreshGrid();
    CheckGrid();
}

} // namespace gridlark
