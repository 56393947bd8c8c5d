// The simple steps a nested forcing chain's branch takes where its singles stop, and their
// eliminations as links of the chain.
#pragma once

#include "game/engine/hints/board.h"
#include "game/engine/hints/step.h"

#include <optional>
#include <vector>

namespace gridlark {

// The step a branch takes where singles stop: locked candidates, else a naked or hidden pair, the
// first each finder meets, so that replaying a branch meets the same step again.
std::optional<Step> FindBranchStep(const Board& branch);

// What a branch step removes as links that are off, cell by cell in its order, values ascending.
std::vector<ChainLink> RemovedLinks(const Step& step);

} // namespace gridlark
