// Taking a step on the board; the order the techniques are tried in is the technique table's.
#include "game/engine/hints/techniques.h"

namespace game::inline engine::inline hints {

void ApplyStep(Board& board, const Step& step) {
    if (step.placedCell >= 0) {
        board.Place(step.placedCell, step.placedValue);
    }
    for (const Elimination& elimination : step.eliminations) {
        board.Remove(elimination.cell, elimination.values);
    }
}

} // namespace game::inline engine::inline hints
