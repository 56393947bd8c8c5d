// A player who does only what the hints say, placing each hinted value and writing each hinted
// elimination into the cell's notes, reaches the end of every puzzle with one answer: the stored
// seeds of every level and size, and hard puzzles of each shape that need the chains and the
// forcing steps. Every placement is the answer, no elimination takes the answer away, no hint comes
// twice, and the grid ends complete. Placements are read back from the sentences alone; removals
// are taken from the notes the hint would write, as a sentence may count many cells as "the
// shaded cells" rather than name them, and every removal a sentence does name must be among them.

#include "game/engine/hints/hint.h"
#include "game/engine/solution_count.h"
#include "tests/game/engine/hint_grid.h"
#include "tests/game/engine/seed_answers.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <set>

using namespace game;
using namespace game::engine::test;

namespace {

// The cells named from `at` on: "row R, column C", joined by ", " or " and ".
std::vector<int> CellsFrom(const std::string& text, std::size_t at, int size) {
    std::vector<int> cells;
    int row = 0, column = 0, used = 0;
    while (at < text.size() &&
           std::sscanf(text.c_str() + at, "row %d, column %d%n", &row, &column, &used) == 2) {
        cells.push_back((row - 1) * size + column - 1);
        at += static_cast<std::size_t>(used);
        for (const char* joint : {", ", " and "}) {
            if (text.compare(at, std::strlen(joint), joint) == 0 &&
                text.compare(at + std::strlen(joint), 4, "row ") == 0) {
                at += std::strlen(joint);
                break;
            }
        }
    }
    return cells;
}

NoteMask ValueOf(char digit) {
    return static_cast<NoteMask>(1u << (digit - '1'));
}

// The values listed just before `end`: "4", "4 and 7", "1, 2 and 5", each digit standing alone
// (not the number of a row or column).
NoteMask ValuesBefore(const std::string& text, std::size_t end) {
    NoteMask values = 0;
    std::size_t at = end;
    while (at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1])) &&
           (at < 2 || text[at - 2] == ' ')) {
        if (at >= 8 && text.compare(at - 8, 7, "column ") == 0) {
            break;
        }
        values |= ValueOf(text[at - 1]);
        at -= 1;
        if (at >= 3 && text.compare(at - 2, 2, ", ") == 0) {
            at -= 2;
        } else if (at >= 6 && text.compare(at - 5, 5, " and ") == 0) {
            at -= 5;
        } else {
            break;
        }
    }
    return values;
}

struct Removal {
    int cell;
    NoteMask values;
};

// What a sentence says can go: "V, W and X can be removed from CELLS", as often as it says it, or
// a hidden subset's "... has only CELLS for VALUES, so every other symbol can be removed from
// them" (or from CELLS).
std::vector<Removal> RemovalsIn(const std::string& sentence, int size) {
    const std::string every = ", so every other symbol can be removed from ";
    std::vector<Removal> removals;
    if (const std::size_t at = sentence.find(every); at != std::string::npos) {
        const std::size_t only = sentence.find("has only ") + 9;
        const NoteMask others =
            static_cast<NoteMask>(((1u << size) - 1) & ~ValuesBefore(sentence, at));
        const std::size_t from = at + every.size();
        const bool them = sentence.compare(from, 4, "them") == 0;
        for (int cell : CellsFrom(sentence, them ? only : from, size)) {
            removals.push_back({cell, others});
        }
        return removals;
    }
    const std::string removed = " can be removed from ";
    for (std::size_t at = sentence.find(removed); at != std::string::npos;
         at = sentence.find(removed, at + 1)) {
        const NoteMask values = ValuesBefore(sentence, at);
        for (int cell : CellsFrom(sentence, at + removed.size(), size)) {
            removals.push_back({cell, values});
        }
    }
    return removals;
}

// Follows the hints on `clues` to the end, checking each against `solution`.
void FollowHintsToTheEnd(Shape shape, const std::string& clues, const std::string& solution) {
    SCOPED_TRACE(clues);
    const int n = shape.size;
    GridState grid = HintGrid(shape, clues, solution);
    grid.NumbersMode = true;
    std::set<std::string> said;
    for (Hint hint = FindHint(grid); hint.Sentence != "The grid is complete.";
         hint = FindHint(grid)) {
        ASSERT_TRUE(said.insert(hint.Sentence).second) << "said twice: " << hint.Sentence;
        int row = 0, column = 0;
        char symbol = 0;
        if (std::sscanf(hint.Sentence.c_str(), "Row %d, column %d must be %c", &row, &column,
                        &symbol) == 3) {
            const int cell = (row - 1) * n + column - 1;
            ASSERT_EQ(symbol, solution[cell]) << hint.Sentence;
            ASSERT_TRUE(grid.CellText[cell].empty()) << hint.Sentence;
            grid.CellText[cell] = std::string(1, symbol);
            continue;
        }
        ASSERT_FALSE(hint.NotesToWrite.empty()) << hint.Sentence;
        ASSERT_NE(hint.Sentence.find("can be removed from"), std::string::npos) << hint.Sentence;
        for (const Removal& named : RemovalsIn(hint.Sentence, n)) {
            const auto write =
                std::find_if(hint.NotesToWrite.begin(), hint.NotesToWrite.end(),
                             [&](const NoteWrite& each) { return each.Cell == named.cell; });
            ASSERT_NE(write, hint.NotesToWrite.end()) << hint.Sentence;
            ASSERT_FALSE(write->Notes & named.values) << hint.Sentence;
        }
        for (const NoteWrite& write : hint.NotesToWrite) {
            const int cell = write.Cell;
            const NoteMask answer = static_cast<NoteMask>(1u << (solution[cell] - '1'));
            ASSERT_TRUE(write.Notes & answer) << hint.Sentence;
            NoteMask& notes = grid.Notes[cell];
            const NoteMask before = notes ? notes : static_cast<NoteMask>((1u << n) - 1);
            ASSERT_NE(write.Notes & before, before) << "removes nothing: " << hint.Sentence;
            notes = static_cast<NoteMask>(before & write.Notes);
        }
    }
    for (int cell = 0; cell < n * n; ++cell) {
        EXPECT_EQ(grid.CellText[cell], solution.substr(cell, 1));
    }
}

TEST(HintToTheEnd, EveryStoredSeedOfEveryLevelAndSize) {
    for (const Seed& seed : SeedsOf({CLASSIC_EASY, CLASSIC_MEDIUM, CLASSIC_HARD, CLASSIC_DEVILISH,
                                     EIGHT_EASY, EIGHT_MEDIUM, MINI_EASY, MINI_MEDIUM, JUNIOR})) {
        FollowHintsToTheEnd(seed.shape, seed.clues, seed.solution);
    }
}

// Puzzles of our own making (random full grids with clues taken away while they kept one answer)
// whose hints need unique rectangles, BUG+1, chains and forcing steps; the 4 x 4 ones hold four
// clues only. Each answer is proven the only one before the hints are followed.
struct HardPuzzle {
    Shape shape;
    const char* clues;
    const char* solution;
};

const HardPuzzle HARD_PUZZLES[] = {
    {SHAPE9, "7645.891.5231..6781897.6.45.1...38...9.28.1..2.8.........85...98...6...19..3.258.",
     "764528913523194678189736245615473892397285164248619357436851729852967431971342586"},
    {SHAPE9, "837925461.1.3675899..148237...2.197....4.6.12.218.9.4.1..58279....6.3.5...87.4.2.",
     "837925461214367589956148237485231976379456812621879345163582794742693158598714623"},
    {SHAPE9, "745382.6...1479.8.9821563...5674..3...926..5...85936....381.79.51493782689762..13",
     "745382169631479285982156347156748932379261458428593671263815794514937826897624513"},
    {SHAPE8, "..7.35282358.4.7.8.......62.8.4.....2.5452.4768.156.487.........",
     "6471352823581467481567323627814571862354523476811562487387435216"},
    {SHAPE8, "351.74.84...13.57...5612612587345...387117382546245.618.8..1425.",
     "3512746848671325738456126125873452463871173825462453618786714253"},
    {SHAPE8, "324168575678.3..2537.16.8164.5..642537..178354264312.6.5785612..",
     "3241685756782314253741688164753264253781178354264312867578561243"},
    {SHAPE6, "..3124412536.3.2.12.1..31.53.232..15", "563124412536634251251643145362326415"},
    {SHAPE6, "4.2.15.1524....524524.6..43.5225.43.", "462315315246631524524163143652256431"},
    {SHAPE6, "..625..2...6263..51543626.25...4.62.", "316254425136263415154362632541541623"},
    {SHAPE4, ".1....3.2......4", "3142423124131324"},
    {SHAPE4, "1....2...3....4.", "1432321443212143"},
};

TEST(HintToTheEnd, HardPuzzlesOfEveryShape) {
    for (const HardPuzzle& puzzle : HARD_PUZZLES) {
        const Shape shape = puzzle.shape;
        const GridGeometry& geometry = GeometryOf({shape.size, shape.acrossBox, shape.downBox});
        std::vector<int> clues, answer;
        for (const char* c = puzzle.clues; *c; ++c) {
            clues.push_back(*c == '.' ? 0 : *c - '0');
        }
        ASSERT_EQ(game::CountSolutions(geometry, clues, 2, &answer), 1) << puzzle.clues;
        std::string solution;
        for (int value : answer) {
            solution += static_cast<char>('0' + value);
        }
        ASSERT_EQ(solution, puzzle.solution);
        FollowHintsToTheEnd(shape, puzzle.clues, puzzle.solution);
    }
}

} // namespace
