// The hints carry every Easy, Medium and Hard seed the game ships to its end without a guess.
// Each placement must be the seed's answer and no elimination may take a cell's answer away; the
// answers are the seeds' own, proven unique by the stored-seed test.

#include "game/engine/hints/board.h"
#include "game/engine/hints/hint.h"
#include "game/engine/hints/techniques.h"
#include "game/engine/hints/words/step_sentence.h"
#include "tests/game/engine/hint_grid.h"
#include "tests/game/engine/seed_answers.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

using namespace game;
using namespace game::engine::test;

namespace {

// Singles only: a player who types what each hint says, read back from the sentence alone, fills
// the grid to the end.
TEST(HintChain, EasySeedsAreSolvedByTypingWhatTheHintsSay) {
    for (const Seed& seed : SeedsOf({CLASSIC_EASY, EIGHT_EASY, MINI_EASY, JUNIOR})) {
        SCOPED_TRACE(seed.clues);
        GridState grid = HintGrid(seed.shape, seed.clues, seed.solution);
        const int cells = seed.shape.size * seed.shape.size;
        Hint hint = FindHint(grid);
        for (int typed = 0; hint.Sentence != "The grid is complete."; ++typed) {
            ASSERT_LE(typed, cells) << "the hints go round in circles";
            int row = 0, column = 0;
            char symbol = 0;
            ASSERT_EQ(std::sscanf(hint.Sentence.c_str(), "Row %d, column %d must be %c", &row,
                                  &column, &symbol),
                      3)
                << hint.Sentence;
            const int k = (row - 1) * seed.shape.size + (column - 1);
            ASSERT_EQ(symbol, seed.solution[k]) << hint.Sentence;
            ASSERT_TRUE(grid.CellText[k].empty()) << hint.Sentence;
            grid.CellText[k] = std::string(1, symbol);
            hint = FindHint(grid);
        }
    }
}

// The cells a sentence names, as (row, column) from 1, read back from the ways hints name cells:
// "row 2, column 5"; cells of one line together, "row 2, columns 5 and 7" and "column 5, rows 2, 3
// and 8"; and cells named within the unit just named, "Row 3 has only columns 8 and 9".
std::set<std::pair<int, int>> NamedCells(const std::string& sentence) {
    // The words in lower case, without the punctuation around them.
    std::vector<std::string> words;
    std::istringstream in(sentence);
    for (std::string word; in >> word;) {
        std::erase_if(word,
                      [](char c) { return std::string(",.:;()").find(c) != std::string::npos; });
        std::transform(word.begin(), word.end(), word.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        words.push_back(word);
    }
    auto number = [&](std::size_t at) {
        const bool digits = at < words.size() && !words[at].empty() &&
                            std::all_of(words[at].begin(), words[at].end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
        return digits ? std::stoi(words[at]) : 0;
    };
    auto is = [&](std::size_t at, const char* word) {
        return at < words.size() && words[at] == word;
    };
    std::set<std::pair<int, int>> cells;
    for (std::size_t i = 0; i + 2 < words.size(); ++i) {
        const bool row = is(i, "row"), column = is(i, "column");
        const int line = number(i + 1);
        if ((!row && !column) || line == 0) {
            continue;
        }
        std::size_t at = i + 2;
        if (row && is(at, "column") && number(at + 1)) {
            cells.insert({line, number(at + 1)});
            continue;
        }
        if (is(at, "has") && is(at + 1, "only")) {
            at += 2;
        }
        // One cell of a column is named as its row alone: "the rest of column 3: row 7".
        if (!is(at, row ? "columns" : "rows") && !(column && is(at, "row"))) {
            continue;
        }
        // "4, 5 and 6": numbers, the last after "and".
        for (++at; number(at) || (is(at, "and") && number(at + 1)); ++at) {
            if (const int other = number(at)) {
                cells.insert(row ? std::pair{line, other} : std::pair{other, line});
            }
        }
    }
    return cells;
}

TEST(HintChain, CellsAreReadBackFromEachWayOfNamingThem) {
    using Cells = std::set<std::pair<int, int>>;
    EXPECT_EQ(NamedCells("3 can be removed from row 2, column 5."), (Cells{{2, 5}}));
    EXPECT_EQ(NamedCells("6 can be removed from column 1, rows 7, 8 and 9 and row 8, column 2."),
              (Cells{{7, 1}, {8, 1}, {9, 1}, {8, 2}}));
    EXPECT_EQ(NamedCells("Row 3, columns 4 and 9 can only hold 3 and 5"), (Cells{{3, 4}, {3, 9}}));
    EXPECT_EQ(NamedCells("Row 3 has only columns 8 and 9 for 3 and 5"), (Cells{{3, 8}, {3, 9}}));
    EXPECT_EQ(NamedCells("Column 7 has only rows 5 and 6 for 3 and 8"), (Cells{{5, 7}, {6, 7}}));
    EXPECT_EQ(NamedCells("2 can be removed from the rest of column 3: row 7"), (Cells{{7, 3}}));
    // A unit alone names no cell.
    EXPECT_EQ(NamedCells("Box 6 can hold 5 only in column 9"), Cells{});
}

// Every technique: the steps are followed with their eliminations kept, as a player keeps them in
// notes, until the grid is full; every step can be put in words naming the cells it changes.
TEST(HintChain, MediumAndHardSeedsAreSolvedStepByStep) {
    int eliminatingSteps = 0;
    for (const Seed& seed : SeedsOf({CLASSIC_MEDIUM, CLASSIC_HARD, EIGHT_MEDIUM, MINI_MEDIUM})) {
        SCOPED_TRACE(seed.clues);
        const int n = seed.shape.size;
        const GridGeometry geometry({n, seed.shape.acrossBox, seed.shape.downBox});
        std::vector<int> clues(n * n, 0);
        std::vector<int> answer(n * n, 0);
        for (int k = 0; k < n * n; ++k) {
            clues[k] = seed.clues[k] == '.' ? 0 : seed.clues[k] - '0';
            answer[k] = seed.solution[k] - '0';
        }
        Board board(geometry, clues);
        while (!board.Solved()) {
            const std::optional<Step> step = FindSimplestStep(board);
            ASSERT_TRUE(step.has_value()) << "stuck";
            const Hint hint = HintOfStep(board, *step, true);
            if (step->placedCell >= 0) {
                ASSERT_EQ(step->placedValue, answer[step->placedCell]) << hint.Sentence;
            }
            for (const Elimination& gone : step->eliminations) {
                ASSERT_FALSE(gone.values & ValueBit(answer[gone.cell])) << hint.Sentence;
                EXPECT_NE(std::find(hint.Cells.begin(), hint.Cells.end(), gone.cell),
                          hint.Cells.end());
                EXPECT_TRUE(NamedCells(hint.Sentence)
                                .contains({geometry.rowOf(gone.cell) + 1,
                                           geometry.columnOf(gone.cell) + 1}))
                    << hint.Sentence;
            }
            eliminatingSteps += step->eliminations.empty() ? 0 : 1;
            ApplyStep(board, *step);
        }
        EXPECT_EQ(board.values(), answer);
    }
    // Medium and Hard seeds need more than singles: the chain did use the other techniques.
    EXPECT_GT(eliminatingSteps, 0);
}

// The techniques beyond the classic ones, as the full repertoire tries them.
const std::vector<std::function<std::optional<Step>(const Board&)>>& LaterFinders() {
    static const std::vector<std::function<std::optional<Step>(const Board&)>> finders = {
        FindXYZWing,
        FindSkyscraper,
        FindTwoStringKite,
        [](const Board& board) { return FindFinnedFish(board, 2); },
        [](const Board& board) { return FindFinnedFish(board, 3); },
        FindWWing,
        FindXChain,
        FindSimpleColouring,
        FindXYChain,
    };
    return finders;
}

// A step is sound when it places only answers and removes no answer.
void ExpectSound(const Board& board, const Step& step, const std::vector<int>& answer) {
    const std::string sentence = HintOfStep(board, step, true).Sentence;
    if (step.placedCell >= 0) {
        EXPECT_EQ(step.placedValue, answer[step.placedCell]) << sentence;
    }
    for (const Elimination& gone : step.eliminations) {
        EXPECT_FALSE(gone.values & ValueBit(answer[gone.cell])) << sentence;
        EXPECT_FALSE(gone.values & ~board.candidates(gone.cell)) << sentence;
    }
    EXPECT_TRUE(step.placedCell >= 0 || !step.eliminations.empty()) << sentence;
}

// Soundness sweep over every stored seed of every list, Devilish included: two runs per seed, one
// with the full repertoire simplest first, one that tries the later techniques right after the
// singles so that their steps shape the board. At every position of both runs each later finder
// is asked too, and whatever it finds must be sound; the run stops when the grid is full or no
// technique applies.
TEST(HintChain, EveryStepOfTheFullRepertoireIsSoundOnEveryStoredSeed) {
    std::map<Technique, int> applied;
    int positions = 0;
    for (const Seed& seed : SeedsOf({CLASSIC_EASY, CLASSIC_MEDIUM, CLASSIC_HARD, CLASSIC_DEVILISH,
                                     EIGHT_EASY, EIGHT_MEDIUM, MINI_EASY, MINI_MEDIUM, JUNIOR})) {
        SCOPED_TRACE(seed.clues);
        const int n = seed.shape.size;
        const GridGeometry& geometry = GeometryOf({n, seed.shape.acrossBox, seed.shape.downBox});
        std::vector<int> clues(n * n, 0);
        std::vector<int> answer(n * n, 0);
        for (int k = 0; k < n * n; ++k) {
            clues[k] = seed.clues[k] == '.' ? 0 : seed.clues[k] - '0';
            answer[k] = seed.solution[k] - '0';
        }
        for (bool laterFirst : {false, true}) {
            Board board(geometry, clues);
            while (!board.Solved()) {
                ++positions;
                std::optional<Step> chosen;
                for (const auto& find : LaterFinders()) {
                    if (std::optional<Step> step = find(board)) {
                        ExpectSound(board, *step, answer);
                        if (laterFirst && !chosen) {
                            chosen = step;
                        }
                    }
                }
                if (std::optional<Step> single = FindNakedSingle(board)) {
                    chosen = single;
                } else if (std::optional<Step> hidden = FindHiddenSingle(board)) {
                    chosen = hidden;
                } else if (!chosen) {
                    chosen = FindSimplestStep(board, {.repertoire = Repertoire::Full});
                }
                if (!chosen) {
                    break;
                }
                ExpectSound(board, *chosen, answer);
                if (testing::Test::HasFailure()) {
                    return;
                }
                ++applied[chosen->technique];
                ApplyStep(board, *chosen);
            }
        }
    }
    // The later techniques did shape boards along the way (on the seeds stored when this was
    // written, each of them was applied at least twice, over some 2,700 positions).
    int later = 0;
    for (const auto& [technique, count] : applied) {
        later += technique > Technique::Jellyfish ? count : 0;
    }
    EXPECT_GT(later, 0);
    EXPECT_GT(positions, 0);
}

} // namespace
