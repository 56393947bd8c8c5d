// Finding the hint for the grid as the player has it: a wrong entry, a repeat, a full grid or a
// dead end first, then the simplest step on a board narrowed by the player's trusted notes.
#include "game/engine/hints/hint.h"

#include "game/engine/hints/board.h"
#include "game/engine/hints/techniques.h"
#include "game/engine/hints/words/hint_sentences.h"
#include "game/engine/hints/words/step_sentence.h"
#include "game/engine/solution_count.h"
#include "game/engine/symbols.h"

#include <algorithm>
#include <optional>

namespace game::inline engine::inline hints {
namespace {

// Only the four puzzle shapes' kind of grid: square, up to 9 symbols, boxes tiling it.
bool UsableShape(const GridState& grid) {
    const GridShape& shape = grid.Shape;
    const int n = shape.size;
    return n >= 1 && n <= 9 && shape.boxWidth >= 1 && shape.boxHeight >= 1 &&
           shape.boxWidth * shape.boxHeight == n;
}

// Each cell's stored answer, 0 where the grid has none (the solver's grid) or it is no value of
// this grid.
std::vector<int> StoredAnswers(const GridState& grid, const GridGeometry& geometry) {
    std::vector<int> answers(geometry.cells(), 0);
    for (int cell = 0; cell < geometry.cells(); ++cell) {
        const std::string& answer = grid.SolutionText[cell];
        const int value = answer.empty() ? 0 : CellValue(answer);
        answers[cell] = value >= 1 && value <= geometry.size() ? value : 0;
    }
    return answers;
}

bool AnyAnswer(const std::vector<int>& answers) {
    return std::any_of(answers.begin(), answers.end(), [](int value) { return value != 0; });
}

// The first cell in reading order holding a symbol that is not its answer: one that differs from
// the stored solution, or one that is no symbol of this grid at all.
std::optional<Hint> WrongEntry(const GridState& grid, const GridGeometry& geometry,
                               const std::vector<int>& answers) {
    for (int cell = 0; cell < geometry.cells(); ++cell) {
        const std::string& text = grid.CellText[cell];
        if (text.empty()) {
            continue;
        }
        const int value = CellValue(text);
        const bool foreign = value < 1 || value > geometry.size();
        const bool differs =
            grid.CellInk[cell] != Ink::Given && answers[cell] && answers[cell] != value;
        if (foreign || differs) {
            return Hint{
                WrongEntrySentence(geometry, cell, InMode(text.front(), grid.NumbersMode), foreign),
                {cell}};
        }
    }
    return std::nullopt;
}

// Without a stored answer a wrong entry shows only as a repeat: the first cell in reading order
// that shares a row, column or box with a later cell holding the same value.
std::optional<Hint> Repeat(const GridGeometry& geometry, const std::vector<int>& values,
                           bool numbersMode) {
    for (int cell = 0; cell < geometry.cells(); ++cell) {
        for (int peer : geometry.peers(cell)) {
            if (peer > cell && values[cell] && values[peer] == values[cell]) {
                return Hint{RepeatSentence(geometry, cell, peer, values[cell], numbersMode),
                            {cell, peer}};
            }
        }
    }
    return std::nullopt;
}

// An empty cell whose row, column and box already hold every value.
std::optional<Hint> DeadEnd(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    for (int cell = 0; cell < geometry.cells(); ++cell) {
        if (!board.value(cell) && !board.candidates(cell)) {
            return Hint{DeadEndSentence(geometry, cell), {cell}};
        }
    }
    return std::nullopt;
}

// Two answers of the solver's grid told apart: the first cell, in reading order, where they
// differ, with the two values it can take.
Hint SeveralAnswers(const GridGeometry& geometry, const std::vector<int>& first,
                    const std::vector<int>& second, bool numbersMode) {
    const auto differ = std::mismatch(first.begin(), first.end(), second.begin());
    const int cell = static_cast<int>(differ.first - first.begin());
    const auto [low, high] = std::minmax(*differ.first, *differ.second);
    return Hint{SeveralAnswersSentence(geometry, cell, low, high, numbersMode), {cell}};
}

// The player's notes narrow a cell's candidates, so that an elimination the player has already
// written down is not hinted again. Only notes that hold the cell's answer are taken: narrowing
// by them can never shut out a true value, so every step stays sound.
void TakeTrustedNotes(const GridState& grid, const std::vector<int>& answers, Board& board) {
    for (int cell = 0; cell < board.geometry().cells(); ++cell) {
        const NoteMask notes = grid.Notes[cell];
        if (!board.value(cell) && notes && answers[cell] && (notes & ValueBit(answers[cell]))) {
            board.Remove(cell, static_cast<ValueSet>(board.candidates(cell) & ~notes));
        }
    }
}

// FindHint, or for the player NextHint, which tells a grid of several answers as such.
Hint HintFor(const GridState& grid, bool forPlayer) {
    if (!UsableShape(grid)) {
        return {NO_STEP_SENTENCE, {}};
    }
    const GridGeometry& geometry = GeometryOf(grid.Shape);
    std::vector<int> answers = StoredAnswers(grid, geometry);
    // A stored answer comes with a puzzle proven to have only that one.
    bool uniqueAnswer = AnyAnswer(answers);
    if (std::optional<Hint> wrong = WrongEntry(grid, geometry, answers)) {
        return *wrong;
    }
    std::vector<int> values(geometry.cells(), 0);
    for (int cell = 0; cell < geometry.cells(); ++cell) {
        const std::string& text = grid.CellText[cell];
        values[cell] = text.empty() ? 0 : CellValue(text);
    }
    if (std::optional<Hint> repeat = Repeat(geometry, values, grid.NumbersMode)) {
        return *repeat;
    }
    Board board(geometry, values);
    if (board.Solved()) {
        return {COMPLETE_GRID_SENTENCE, {}};
    }
    if (std::optional<Hint> dead = DeadEnd(board)) {
        return *dead;
    }
    // The solver's grid has no stored answer: it is solved first, so its notes can be taken and
    // its hints rest on its one answer like a stored puzzle's.
    // No step is sound on a grid of several answers: the player is told two of them apart instead.
    if (!uniqueAnswer) {
        std::vector<std::vector<int>> found = FindSolutions(geometry, values, 2);
        if (found.empty()) {
            return {NO_SOLUTION_SENTENCE, {}};
        }
        if (found.size() == 2 && forPlayer) {
            return SeveralAnswers(geometry, found[0], found[1], grid.NumbersMode);
        }
        if (found.size() == 1) {
            answers = std::move(found[0]);
            uniqueAnswer = true;
        }
    }
    TakeTrustedNotes(grid, answers, board);
    const std::optional<Step> step =
        FindSimplestStep(board, {.repertoire = Repertoire::Full, .uniqueAnswer = uniqueAnswer});
    if (!step) {
        return {NO_STEP_SENTENCE, {}};
    }
    Hint hint = HintOfStep(board, *step, grid.NumbersMode);
    for (const Elimination& elimination : step->eliminations) {
        hint.NotesToWrite.push_back(
            {elimination.cell,
             static_cast<NoteMask>(board.candidates(elimination.cell) & ~elimination.values)});
    }
    // The player is offered notes only when writing them would change a cell's, so no hint is
    // written twice.
    const bool changesNotes =
        !forPlayer ||
        std::any_of(hint.NotesToWrite.begin(), hint.NotesToWrite.end(),
                    [&](const NoteWrite& write) { return grid.Notes[write.Cell] != write.Notes; });
    if (!changesNotes) {
        hint.NotesToWrite.clear();
    }
    return hint;
}

} // namespace

Hint FindHint(const GridState& grid) {
    return HintFor(grid, false);
}

Hint NextHint(const GridState& grid) {
    return HintFor(grid, true);
}

} // namespace game::inline engine::inline hints
