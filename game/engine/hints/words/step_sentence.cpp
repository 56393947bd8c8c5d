// A step as a hint: its technique's reason and name, its nudge, its chain, and its cells.
#include "game/engine/hints/words/step_sentence.h"

#include "game/engine/hints/technique_table.h"
#include "game/engine/hints/words/step_nudge.h"
#include "game/engine/hints/words/step_reasons.h"

#include <algorithm>

namespace gridlark {

Hint HintOfStep(const Board& board, const Step& step, bool numbersMode) {
    const GridGeometry& geometry = board.geometry();
    Hint hint;
    ChainTelling chain;
    const TechniqueRow& row = RowOf(step.technique);
    hint.Sentence = row.reason({board, step, numbersMode, chain}) + " (" + row.name + ").";
    hint.Chain = std::move(chain.drawing);
    hint.Walk = std::move(chain.walk);
    StepNudge nudge = NudgeOfStep(board, step, numbersMode);
    hint.Nudge = std::move(nudge.sentence);
    for (int cell : nudge.cells) {
        hint.NudgeCells.push_back(geometry.layoutOf(cell));
    }
    std::vector<int> cells = step.baseCells;
    if (step.placedCell >= 0) {
        cells.push_back(step.placedCell);
    }
    for (int cell : ChangedCells(step)) {
        cells.push_back(cell);
    }
    for (int cell : cells) {
        hint.Cells.push_back(geometry.layoutOf(cell));
    }
    std::sort(hint.Cells.begin(), hint.Cells.end());
    hint.Cells.erase(std::unique(hint.Cells.begin(), hint.Cells.end()), hint.Cells.end());
    if (step.placedCell >= 0) {
        hint.Changes.push_back({geometry.layoutOf(step.placedCell), step.placedValue});
    }
    for (const Elimination& elimination : step.eliminations) {
        hint.Changes.push_back({geometry.layoutOf(elimination.cell), 0, elimination.values});
    }
    std::sort(hint.Changes.begin(), hint.Changes.end(),
              [](const CellChange& a, const CellChange& b) { return a.Layout < b.Layout; });
    return hint;
}

} // namespace gridlark
