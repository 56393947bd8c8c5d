// The hint the player gets next, or the place where a grid's several answers differ.

#pragma once

#include "game/engine/grid_state.h"
#include "game/engine/hints/hint.h"

#include <optional>

namespace gridlark {

// A grid with no stored answers (the solver's) that has more than one: two answers the exact
// counter finds and the first cell, in reading order, where they differ, told in the hint's place
// with that cell shaded. Nothing for a grid with stored answers, one answer or none.
std::optional<Hint> SeveralAnswers(const GridState& grid);

// The hint the player asks for: a grid with several answers is told as such, as no step can be
// sound there; otherwise FindHint's step, whose notes are offered only when writing them would
// change a cell's notes, so no hint is written twice.
Hint NextHint(const GridState& grid);

} // namespace gridlark
