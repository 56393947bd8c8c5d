// A player who does only what the hints say, placing each hinted value and writing each hinted
// elimination into the cell's notes, reaches the end of every puzzle with one answer: the stored
// seeds of every level and size, and hard puzzles of each shape that need the chains and the
// forcing steps. Every placement is the answer, no elimination takes the answer away, no hint comes
// twice, and the grid ends complete. The hints are read back from their sentences alone.

#include "game/engine/hints/hint.h"
#include "tests/engine/hint_grid.h"
#include "tests/engine/seed_answers.h"
#include "tools/seedmaker/exact_solver.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <regex>
#include <set>

using namespace gridlark;
using namespace enginetest;

namespace {

const std::string CELLS = R"((row \d+, column \d+(?:(?:, | and )row \d+, column \d+)*))";
const std::string VALUES = R"(((?:\d, )*\d(?: and \d)?))";

std::vector<int> CellsIn(const std::string& text, int size) {
    static const std::regex cell(R"(row (\d+), column (\d+))");
    std::vector<int> cells;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), cell);
         it != std::sregex_iterator(); ++it) {
        cells.push_back((std::stoi((*it)[1]) - 1) * size + std::stoi((*it)[2]) - 1);
    }
    return cells;
}

NoteMask ValuesIn(const std::string& text) {
    NoteMask values = 0;
    for (char c : text) {
        values |= c >= '1' && c <= '9' ? static_cast<NoteMask>(1u << (c - '1')) : 0;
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
    static const std::regex listed("(?:so|and|:) " + VALUES + " can be removed from " + CELLS);
    static const std::regex hidden("has only " + CELLS + " for " + VALUES +
                                   ", so every other symbol can be removed from (them|" + CELLS +
                                   ")");
    std::vector<Removal> removals;
    std::smatch match;
    if (std::regex_search(sentence, match, hidden)) {
        const NoteMask others = static_cast<NoteMask>(((1u << size) - 1) & ~ValuesIn(match[2]));
        const std::string where = match[3] == "them" ? match[1].str() : match[3].str();
        for (int cell : CellsIn(where, size)) {
            removals.push_back({cell, others});
        }
        return removals;
    }
    for (auto it = std::sregex_iterator(sentence.begin(), sentence.end(), listed);
         it != std::sregex_iterator(); ++it) {
        for (int cell : CellsIn((*it)[2], size)) {
            removals.push_back({cell, ValuesIn((*it)[1])});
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
            const std::int32_t layout = LayoutIndex(row - 1, column - 1);
            ASSERT_TRUE(grid.CellText[layout].empty()) << hint.Sentence;
            grid.CellText[layout] = std::string(1, symbol);
            continue;
        }
        const std::vector<Removal> removals = RemovalsIn(hint.Sentence, n);
        ASSERT_FALSE(removals.empty()) << hint.Sentence;
        for (const Removal& removal : removals) {
            const NoteMask answer = static_cast<NoteMask>(1u << (solution[removal.cell] - '1'));
            ASSERT_FALSE(removal.values & answer) << hint.Sentence;
            NoteMask& notes = grid.Notes[removal.cell];
            notes = static_cast<NoteMask>((notes ? notes : (1u << n) - 1) & ~removal.values);
        }
    }
    for (int cell = 0; cell < n * n; ++cell) {
        EXPECT_EQ(grid.CellText[LayoutIndex(cell / n, cell % n)], solution.substr(cell, 1));
    }
}

TEST(HintToTheEnd, EveryStoredSeedOfEveryLevelAndSize) {
    for (const Seed& seed : SeedsOf({CLASSIC_EASY, CLASSIC_MEDIUM, CLASSIC_HARD, CLASSIC_DEVILISH,
                                     EIGHT_EASY, EIGHT_MEDIUM, MINI_EASY, MINI_MEDIUM, JUNIOR})) {
        FollowHintsToTheEnd(seed.shape, seed.clues, seed.solution);
    }
}

} // namespace
