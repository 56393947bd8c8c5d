// The steps a dynamic forcing chain's branch takes where its singles stop (locked candidates and
// pairs), and a nested one's besides (a shorter forcing chain inside the branch), their
// eliminations as links of the chain, and a forcing branch replayed and cut down to what its goal
// needs (a contradiction, or the conclusion a cell or unit forcing chain's branches share).
#pragma once

#include "game/engine/hints/board.h"
#include "game/engine/hints/step.h"

#include <functional>
#include <optional>
#include <vector>

namespace game::inline engine::inline hints {

// The step a branch takes where singles stop: locked candidates, else a naked or hidden pair, the
// first each finder meets, so that replaying a branch meets the same step again.
std::optional<Step> FindBranchStep(const Board& branch);

// A forcing step's start: the supposition's candidate removed from its cell, the supposition the
// chain's first link.
Step RemovalOf(const ChainLink& supposition, Technique technique);

// A nested forcing chain's step where no branch step opens: the first candidate of a two-candidate
// cell of the branch, in the order forcing chains suppose them, whose own supposition meets a
// contradiction by singles alone. The step removes it, told as a forcing chain (its technique) of
// one supposition.
std::optional<Step> FindInnerForcingStep(const Board& branch);

// Which moves a branch may take besides singles: the branch steps, and with `innerChains` the
// inner forcing chains too (a single link, off, whose supposition singles contradict).
struct BranchRules {
    bool innerChains = false;
};

// What a branch step removes as links that are off, cell by cell in its order, values ascending.
std::vector<ChainLink> RemovedLinks(const Step& step);

// One move of a forcing branch: a placement by a single (one link, on), or what a branch step
// removes (its links, off).
using BranchMove = std::vector<ChainLink>;

// What a branch is followed to, asked of the board it leaves: a contradiction (Contradicted), or
// the conclusion a cell or unit forcing chain's branches share.
using BranchGoal = std::function<bool(const Board& branch)>;

bool Contradicted(const Board& branch);

// Whether `moves`, each in turn a single or the branch step the board then gives, lead from the
// supposition to a board `goal` accepts.
bool LeadsTo(const Board& board, const ChainLink& supposition, const std::vector<BranchMove>& moves,
             const BranchGoal& goal, BranchRules rules = {});

// Whether the off links `move` are the branch step `branch` gives now.
bool IsBranchStep(const Board& branch, const BranchMove& move);

// Drops, last first, every move `goal` does not need.
std::vector<BranchMove> TrimmedBranch(const Board& board, const ChainLink& supposition,
                                      std::vector<BranchMove> moves, const BranchGoal& goal,
                                      BranchRules rules = {});

} // namespace game::inline engine::inline hints
