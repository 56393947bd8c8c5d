// A step as a hint: its technique's reason and name, its nudge, its chain, and its cells.
#include "game/engine/hints/words/step_sentence.h"

#include "game/engine/hints/technique_table.h"
#include "game/engine/hints/words/step_nudge.h"
#include "game/engine/hints/words/step_reasons.h"

#include <algorithm>

namespace game::inline engine::inline hints::inline words {

Hint HintOfStep(const Board& board, const Step& step, bool numbersMode) {
    Hint hint;
    // The reason function called below may write a chain step's drawing and walk into this, so it
    // must outlive that call; for other techniques its drawing and walk are moved out as they were
    // made.
    ChainTelling chain;
    const TechniqueRow& row = RowOf(step.technique);
    // The reason is built first because it is the call that fills `chain`, which the two moves
    // below then empty. The sentence is reason, space, the technique name in parentheses, then a
    // full stop.
    hint.Sentence = row.reason({board, step, numbersMode, chain}) + " (" + row.name + ").";
    hint.Chain = std::move(chain.drawing);
    hint.Walk = std::move(chain.walk);
    StepNudge nudge = NudgeOfStep(board, step, numbersMode);
    hint.Nudge = std::move(nudge.sentence);
    hint.NudgeCells.assign(nudge.cells.begin(), nudge.cells.end());
    hint.Cells.assign(step.baseCells.begin(), step.baseCells.end());
    if (step.placedCell >= 0) {
        hint.Cells.push_back(step.placedCell);
    }
    for (int cell : ChangedCells(step)) {
        hint.Cells.push_back(cell);
    }
    std::sort(hint.Cells.begin(), hint.Cells.end());
    // A cell can come from more than one list, such as a base cell that also loses candidates.
    // std::unique only drops adjacent repeats, so the sort above must come first.
    hint.Cells.erase(std::unique(hint.Cells.begin(), hint.Cells.end()), hint.Cells.end());
    if (step.placedCell >= 0) {
        hint.Changes.push_back({step.placedCell, step.placedValue});
    }
    for (const Elimination& elimination : step.eliminations) {
        // An elimination is recorded with value 0 and the set it loses, and a placement with its
        // value and no removed set. The sort below orders by cell only.
        hint.Changes.push_back({elimination.cell, 0, elimination.values});
    }
    std::sort(hint.Changes.begin(), hint.Changes.end(),
              [](const CellChange& a, const CellChange& b) { return a.Cell < b.Cell; });
    return hint;
}

} // namespace game::inline engine::inline hints::inline words
