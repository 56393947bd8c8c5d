// Looks for two differing answers of a solver grid first, then takes the next step that changes
// something.

#include "game/play/next_hint.h"

#include "game/engine/grid_geometry.h"
#include "game/engine/hints/words/hint_sentences.h"
#include "game/engine/solution_count.h"
#include "game/engine/symbols.h"

#include <algorithm>
#include <utility>

namespace gridlark {

std::optional<Hint> SeveralAnswers(const GridState& grid) {
    const GridGeometry& geometry = GeometryOf(grid.shape());
    std::vector<int> clues(geometry.cells(), 0);
    for (int cell = 0; cell < geometry.cells(); ++cell) {
        const int layout = geometry.layoutOf(cell);
        if (!grid.SolutionText[layout].empty()) {
            return std::nullopt; // a stored puzzle comes with its one answer
        }
        const std::string& text = grid.CellText[layout];
        const int value = text.empty() ? 0 : CellValue(text);
        if (value < 0 || value > geometry.size()) {
            return std::nullopt; // the hint names a symbol that is no value of the grid
        }
        clues[cell] = value;
    }
    const std::vector<std::vector<int>> answers = FindSolutions(geometry, clues, 2);
    if (answers.size() < 2) {
        return std::nullopt;
    }
    const auto differ = std::mismatch(answers[0].begin(), answers[0].end(), answers[1].begin());
    const int cell = static_cast<int>(differ.first - answers[0].begin());
    const auto [low, high] = std::minmax(*differ.first, *differ.second);
    return Hint{SeveralAnswersSentence(geometry, cell, low, high, grid.NumbersMode),
                {geometry.layoutOf(cell)}};
}

Hint NextHint(const GridState& grid) {
    if (std::optional<Hint> several = SeveralAnswers(grid)) {
        return std::move(*several);
    }
    Hint hint = FindHint(grid);
    const GridGeometry& geometry = GeometryOf(grid.shape());
    const bool changesNotes =
        std::any_of(hint.NotesToWrite.begin(), hint.NotesToWrite.end(), [&](const NoteWrite& w) {
            const int cell = geometry.cellOfLayout(w.Layout);
            return cell >= 0 && grid.CellText[w.Layout].empty() && grid.Notes[cell] != w.Notes;
        });
    if (!changesNotes) {
        hint.NotesToWrite.clear();
    }
    return hint;
}

} // namespace gridlark
