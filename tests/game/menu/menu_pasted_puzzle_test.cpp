// Ctrl+V on the menu: the one-line puzzle on the clipboard played as a new puzzle of its type,
// its clues locked, timed, saved in the type's folder and never scored; or refused with a reason.

#include "game/engine/grid_state.h"
#include "platform/forms/input.h"
#include "platform/forms/keys.h"
#include "tests/game/menu/menu_fixture.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using game::LayoutIndex;

// A published puzzle made to be hard for people, with one answer (checked by the test below from
// the rules alone), and that answer, row by row.
const std::string EXPERT =
    "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..";
const std::string EXPERT_ANSWER =
    "812753649943682175675491283154237896369845721287169534521974368438526917796318452";

void CtrlV(platform::forms::Form& form) {
    platform::forms::KeyDown(form, 'V', platform::forms::CTRL_MASK);
}

// Every row, column and box of a 9 x 9 answer holds 1 to 9, and the answer keeps the clues.
bool IsAnswerOf(const std::string& answer, const std::string& clues) {
    for (int unit = 0; unit < 9; ++unit) {
        std::string row, column, box;
        for (int k = 0; k < 9; ++k) {
            row += answer[unit * 9 + k];
            column += answer[k * 9 + unit];
            box += answer[(unit / 3 * 3 + k / 3) * 9 + unit % 3 * 3 + k % 3];
        }
        for (std::string* seen : {&row, &column, &box}) {
            std::sort(seen->begin(), seen->end());
            if (*seen != "123456789") {
                return false;
            }
        }
    }
    for (std::size_t i = 0; i < clues.size(); ++i) {
        if (clues[i] != '.' && clues[i] != answer[i]) {
            return false;
        }
    }
    return true;
}

TEST(MenuPastedPuzzle, TheExpertAnswerIsTheGridsOwn) {
    ASSERT_EQ(EXPERT.size(), 81u);
    EXPECT_TRUE(IsAnswerOf(EXPERT_ANSWER, EXPERT));
}

TEST(MenuPastedPuzzle, AnExpertPuzzleIsPlayedToCompletionWithItsCluesLockedAndNoScore) {
    game::menu::test::MenuFixture fixture;
    auto& menu = fixture.StartAndChoosePlayer();
    const std::int32_t total = menu.player().total;
    const int viewed = menu.content().ViewedCount();
    // Pasted as other programs copy it: with line breaks and zeros.
    std::string text;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const char ch = EXPERT[r * 9 + c];
            text += ch == '.' ? '0' : ch;
        }
        text += "\r\n";
    }
    fixture.screen.SetClipboardText(text);
    CtrlV(menu.form());

    game::PlayScreen& play = fixture.game().play();
    game::GridState& grid = fixture.game().grid();
    ASSERT_TRUE(play.form().Visible())
        << (fixture.dialogs.messages().empty() ? std::string()
                                               : fixture.dialogs.messages().back().text);
    EXPECT_FALSE(menu.form().Visible());
    EXPECT_EQ(menu.content().ViewedCount(), viewed + 1);
    const std::string serial = play.SerialNumberLabel.Caption();
    ASSERT_EQ(serial.substr(0, 4), "sk9P") << serial;
    EXPECT_TRUE(play.Puzzletitle.Caption().starts_with("Sudoku Classic "))
        << play.Puzzletitle.Caption();
    EXPECT_TRUE(play.Puzzletitle.Caption().ends_with(": Pasted, no score"))
        << play.Puzzletitle.Caption();
    // Saved in the type's folder like a new puzzle, and listed with the type's puzzles.
    EXPECT_TRUE(std::filesystem::exists(fixture.ContentPath("Book1/" + serial + ".dat")));
    EXPECT_NE(fixture.ReadContent("puzzlelist.txt").find(serial), std::string::npos);

    // Timed as the hint engine grades it: a puzzle made to be hard for people needs chains, which
    // makes it Devilish, and a Classic's Devilish target is 25 minutes.
    EXPECT_EQ(play.symbolLabels[833]->Caption(), "Target time: 25:00");

    // The clues are given, in black, and take no entry.
    for (int k = 0; k < 81; ++k) {
        EXPECT_EQ(grid.CellInk[k] == game::Ink::Given, EXPERT[k] != '.') << k;
    }
    const int clue = LayoutIndex(0, 0);
    EXPECT_EQ(play.symbolLabels[clue]->ForeColor(), 0x000000u);
    platform::forms::ClickControl(*play.cellLabels[clue], platform::forms::LEFT_BUTTON,
                                  play.cellLabels[clue]->Left(), play.cellLabels[clue]->Top());
    platform::forms::PressKey(play.form(), '5');
    EXPECT_EQ(grid.CellText[0], "8");

    // The clock runs.
    EXPECT_TRUE(play.clockRunning());
    const std::int32_t before = play.elapsedTime();
    for (int tick = 0; tick < 10; ++tick) {
        platform::forms::TickTimers(play.form());
    }
    EXPECT_EQ(play.elapsedTime(), before + 10);

    // The answer typed in: complete, and no points.
    fixture.dialogs.QueueAnswer(platform::MessageAnswer::Ok);
    for (int k = 0; k < 81; ++k) {
        if (EXPERT[k] != '.') {
            continue;
        }
        platform::forms::Label& cell = *play.cellLabels[LayoutIndex(k / 9, k % 9)];
        platform::forms::ClickControl(cell, platform::forms::LEFT_BUTTON, cell.Left(), cell.Top());
        platform::forms::PressKey(play.form(), EXPERT_ANSWER[k]);
    }
    ASSERT_FALSE(fixture.dialogs.messages().empty());
    const auto& done = fixture.dialogs.messages().back();
    EXPECT_EQ(done.title, "Puzzle Complete");
    EXPECT_NE(done.text.find("Score: 0\r"), std::string::npos) << done.text;
    EXPECT_EQ(grid.PlayState, game::COMPLETED);
    EXPECT_EQ(menu.player().total, total);
}

struct Refusal {
    const char* what;
    std::string clipboard;
    std::string message;
};

TEST(MenuPastedPuzzle, ALineThatIsNoPlayablePuzzleIsRefusedWithItsReason) {
    std::string twoFives = EXPERT;
    twoFives[1] = '5';
    twoFives[2] = '5';
    // A full grid whose rows 1 and 3 hold 2 and 7 swapped in columns 5 and 7: with those four
    // cells emptied, 2 and 7 go either way round in them.
    std::string rectangle =
        "659823741427915386813476259961538427548792613732641895385269174194387562276154938";
    for (int k : {4, 6, 22, 24}) {
        rectangle[k] = '.';
    }
    const Refusal refusals[] = {
        {"empty", "",
         "The clipboard holds no puzzle: a puzzle is one line of 81, 64, 36 or 16 "
         "cells, each its symbol, or \".\" or \"0\" for an empty cell."},
        {"a sentence", "Hello, world",
         "The clipboard holds no puzzle: a puzzle is one line of 81, "
         "64, 36 or 16 cells, each its symbol, or \".\" or \"0\" "
         "for an empty cell."},
        {"a character no symbol", "123x" + std::string(12, '.'),
         "The puzzle cannot be pasted: \"x\" is neither a symbol of this grid nor \".\" or \"0\" "
         "for an empty cell."},
        {"two fives in row 1", twoFives,
         "This Sudoku Classic puzzle has no answer: row 1 holds 5 twice."},
        {"two ones in column 1", "1...1...........",
         "This Sudoku Junior puzzle has no answer: column 1 holds 1 twice."},
        {"two ones in box 1", "1....1..........",
         "This Sudoku Junior puzzle has no answer: box 1 holds 1 twice."},
        {"no clash, yet no answer", "12....3...4.....", "This Sudoku Junior puzzle has no answer."},
        {"a rectangle emptied", rectangle, "This Sudoku Classic puzzle has more than one answer."},
        {"an empty Junior grid", "................",
         "This Sudoku Junior puzzle has more than one answer."},
    };
    for (const Refusal& r : refusals) {
        game::menu::test::MenuFixture fixture;
        auto& menu = fixture.StartAndChoosePlayer();
        const int viewed = menu.content().ViewedCount();
        const std::string list = fixture.ReadContent("puzzlelist.txt");
        fixture.screen.SetClipboardText(r.clipboard);
        CtrlV(menu.form());
        ASSERT_FALSE(fixture.dialogs.messages().empty()) << r.what;
        EXPECT_EQ(fixture.dialogs.messages().back().title, "New puzzle from the clipboard")
            << r.what;
        EXPECT_EQ(fixture.dialogs.messages().back().text, r.message) << r.what;
        EXPECT_FALSE(fixture.game().play().form().Visible()) << r.what;
        EXPECT_EQ(menu.content().ViewedCount(), viewed) << r.what;
        EXPECT_EQ(fixture.ReadContent("puzzlelist.txt"), list) << r.what;
    }
}

// A pasted puzzle that singles alone finish is timed as an Easy one: a Classic's 9 minutes. Each
// row of the answer has one cell emptied, so each is the only one its row lacks.
TEST(MenuPastedPuzzle, APuzzleOfSinglesIsTimedAsEasy) {
    game::menu::test::MenuFixture fixture;
    auto& menu = fixture.StartAndChoosePlayer();
    std::string singles = EXPERT_ANSWER;
    for (int r = 0; r < 9; ++r) {
        singles[static_cast<std::size_t>(r * 9 + r)] = '.';
    }
    fixture.screen.SetClipboardText(singles);
    CtrlV(menu.form());
    game::PlayScreen& play = fixture.game().play();
    ASSERT_TRUE(play.form().Visible());
    EXPECT_EQ(play.symbolLabels[833]->Caption(), "Target time: 9:00");
}

} // namespace
