// A chain step in words and on the grid: a summary for its sentence, the drawing, and a walk
// through its links.
#pragma once

#include "game/engine/hints/board.h"
#include "game/engine/hints/hint.h"
#include "game/engine/hints/step.h"

#include <string>
#include <vector>

namespace game::inline engine::inline hints::inline words {

// A chain step told so a player can follow it: the summary that stands in the step's sentence for
// the whole chain (what it rests on, how long it is, where it ends, and what it removes), the chain
// as drawn on the grid, and each link in a short sentence of its own, numbered as the drawing
// numbers it, then the conclusion. What a link gives is a supposition ("would be") until the
// conclusion.
struct ChainTelling {
    std::string summary;
    ChainDrawing drawing;
    std::vector<std::string> walk;
};

// What a chain step removes ("5 can be removed from row 1, column 2"): every cell named, for the
// walk, and briefly, many cells counted as shaded, for the summary. A cell or unit forcing chain
// has the conclusion its branches share in both ("row 5, column 5 would be 7, so it is 7").
struct RemovalWords {
    std::string named;
    std::string brief;
};

ChainTelling TellChain(const Board& board, const Step& step, const RemovalWords& removed,
                       bool numbersMode);

} // namespace game::inline engine::inline hints::inline words
