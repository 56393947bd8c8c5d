// Forcing chains over a set of suppositions one of which must hold: what every supposition's
// branch of singles leads to alike.
#pragma once

#include "game/engine/hints/board.h"
#include "game/engine/hints/step.h"

#include <optional>
#include <vector>

namespace game::inline engine::inline hints {

// Suppositions of which exactly one holds in the answer: the candidates of one cell, or the places
// of one value in one unit (`unit`, else -1).
struct SuppositionSet {
    std::vector<ChainLink> suppositions;
    int unit = -1;
};

// Follows every set's branches together, one wave of singles at a time, and returns the first
// conclusion all branches of one set share: a placement in another cell, else candidates gone
// from one cell, with each branch's placements cut down to those the conclusion needs. The fewest
// waves win, then the set that comes first. Sets whose branches run into a contradiction are left
// to the forcing chain.
std::optional<Step> FindCommonConclusion(const Board& board,
                                         const std::vector<SuppositionSet>& sets,
                                         Technique technique);

} // namespace game::inline engine::inline hints
