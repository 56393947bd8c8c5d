// A solver grid with more than one answer is told so in the hint's place, naming and shading the
// first cell where two of its answers differ; no hint loops writing notes there.

#include "game/play/cell_shading.h"
#include "platform/forms/keys.h"
#include "tests/game/play/play_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using game::LayoutIndex;

// A full grid holding three rectangles of swapped pairs, each two rows of one band and two
// columns of different boxes (found by reading the grid):
//   A: rows 1 and 3, columns 5 and 7, holding 2 and 7;
//   B: rows 4 and 5, columns 2 and 7, holding 6 and 4;
//   C: rows 7 and 9, columns 3 and 5, holding 5 and 6.
// Each emptied rectangle leaves its four cells the two values of the pair, in either of two
// arrangements: one emptied rectangle gives a grid of two answers, all three of eight.
const std::string FULL =
    "659823741427915386813476259961538427548792613732641895385269174194387562276154938";

std::string Emptied(std::initializer_list<std::pair<int, int>> cells) {
    std::string line = FULL;
    for (const auto& [row, column] : cells) {
        line[static_cast<std::size_t>((row - 1) * 9 + column - 1)] = '.';
    }
    return line;
}

const std::string TWO_ANSWERS = Emptied({{1, 5}, {1, 7}, {3, 5}, {3, 7}});
const std::string EIGHT_ANSWERS = Emptied({{1, 5},
                                           {1, 7},
                                           {3, 5},
                                           {3, 7},
                                           {4, 2},
                                           {4, 7},
                                           {5, 2},
                                           {5, 7},
                                           {7, 3},
                                           {7, 5},
                                           {9, 3},
                                           {9, 5}});

void Ctrl(game::play::test::PlayRig& rig, char key) {
    platform::forms::KeyDown(rig.form(), key, platform::forms::CTRL_MASK);
}

std::unique_ptr<game::play::test::PlayRig> SolverWith(const std::string& line) {
    auto rig = game::play::test::MakeRig();
    rig->current.iconIndex = game::SOLVER_MODE;
    rig->play.OpenSolver({9, 3, 3});
    rig->screen.SetClipboardText(line);
    Ctrl(*rig, 'V');
    EXPECT_EQ(rig->Cells(), line);
    return rig;
}

// The cells shaded as the hint's, as layout indices.
std::vector<int> Shaded(game::play::test::PlayRig& rig) {
    std::vector<int> cells;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (rig.play.cellLabels[LayoutIndex(r, c)]->BackColor() == game::HINT_SHADE) {
                cells.push_back(LayoutIndex(r, c));
            }
        }
    }
    return cells;
}

TEST(SeveralAnswers, ATwoAnswerGridIsToldWithTheFirstCellTheyDifferIn) {
    auto rig = SolverWith(TWO_ANSWERS);
    rig->MoveTo(8, 8);
    const int undoPosition = rig->grid.Undo.Position;
    // The two answers differ in all four cells of A; the first in reading order is row 1,
    // column 5.
    const std::string told = "This grid has more than one answer: row 1, column 5 can be 2 or 7.";
    // Asked again and again, the grid is told the same, and nothing is written.
    for (int press = 0; press < 40; ++press) {
        Ctrl(*rig, 'H');
        ASSERT_EQ(rig->play.hintlabel.Caption(), told) << "press " << press;
        EXPECT_EQ(Shaded(*rig), std::vector<int>{LayoutIndex(0, 4)});
    }
    EXPECT_EQ(rig->grid.Undo.Position, undoPosition);
    EXPECT_TRUE(std::all_of(rig->grid.Notes.begin(), rig->grid.Notes.end(),
                            [](game::NoteMask notes) { return notes == 0; }));

    // One of the two answers chosen, the grid has one answer and the hint goes on with it.
    rig->TypeAt(0, 4, '7');
    Ctrl(*rig, 'H');
    EXPECT_EQ(rig->play.hintlabel.Caption().find("more than one answer"), std::string::npos)
        << rig->play.hintlabel.Caption();
}

TEST(SeveralAnswers, AManyAnswerGridIsToldARectangleAtATime) {
    auto rig = SolverWith(EIGHT_ANSWERS);
    // Two answers differ first at the first cell of a rectangle where they differ; which two the
    // counter finds is its own, so any rectangle's first cell may be named, with its pair.
    struct Told {
        int row, column;
        const char* sentence;
    };
    const Told a{1, 5, "This grid has more than one answer: row 1, column 5 can be 2 or 7."};
    const Told b{4, 2, "This grid has more than one answer: row 4, column 2 can be 4 or 6."};
    const Told c{7, 3, "This grid has more than one answer: row 7, column 3 can be 5 or 6."};
    const auto expectOneOf = [&](std::initializer_list<Told> allowed, const char* when) {
        Ctrl(*rig, 'H');
        const std::string caption = rig->play.hintlabel.Caption();
        const auto named = std::find_if(allowed.begin(), allowed.end(),
                                        [&](const Told& t) { return caption == t.sentence; });
        ASSERT_NE(named, allowed.end()) << when << ": " << caption;
        EXPECT_EQ(Shaded(*rig), std::vector<int>{LayoutIndex(named->row - 1, named->column - 1)})
            << when;
    };
    expectOneOf({a, b, c}, "all three open");
    // A settled (row 1 takes 2 in column 5, so 7 in column 7, and the rest follows).
    rig->TypeAt(0, 4, '2');
    expectOneOf({b, c}, "A settled");
    // B settled too: only C is left to tell.
    rig->TypeAt(3, 1, '6');
    expectOneOf({c}, "A and B settled");
}

TEST(SeveralAnswers, LettersModeNamesTheValuesAsLetters) {
    auto rig = SolverWith(TWO_ANSWERS);
    rig->Click(rig->play.letbutton);
    Ctrl(*rig, 'H');
    EXPECT_EQ(rig->play.hintlabel.Caption(),
              "This grid has more than one answer: row 1, column 5 can be B or G.");
}

TEST(SeveralAnswers, AGridWithOneAnswerGetsItsStep) {
    // The full grid less one cell: the single that fills it.
    std::string line = FULL;
    line[0] = '.';
    auto rig = SolverWith(line);
    Ctrl(*rig, 'H');
    EXPECT_EQ(rig->play.hintlabel.Caption().find("more than one answer"), std::string::npos)
        << rig->play.hintlabel.Caption();
    EXPECT_FALSE(rig->play.hintlabel.Caption().empty());
}

} // namespace
