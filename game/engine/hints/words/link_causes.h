// Which earlier links of a forcing branch make each later one so: a branch replayed move by move,
// remembering for every candidate it takes away the number of the link that took it.
#pragma once

#include "game/engine/hints/board.h"
#include "game/engine/hints/chain_links.h"
#include "game/engine/hints/step.h"

#include <vector>

namespace game::inline engine::inline hints::inline words {

// A forcing branch from the board it starts on. Each move is given the number the walk tells it
// under; what a move rests on is the set of earlier links that took away the candidates which,
// still there, would keep it from following. A candidate the starting board did not have is no
// link's doing, so it is never named.
class LinkCauses {
  public:
    explicit LinkCauses(const Board& start);

    const Board& branch() const { return branch_; }

    // The links that leave `link`'s cell only its value (a naked single) or leave its value no
    // other place in the first unit where it has one (a hidden single), as the branch stands.
    // Empty when the starting board already had the single.
    std::vector<int> OfSingle(const ChainLink& link) const;
    // The links that leave a cell nothing, or a unit no place for a value.
    std::vector<int> OfContradiction(const Contradiction& contradiction) const;
    // The links that made a branch step (locked candidates, a naked or hidden pair) open.
    std::vector<int> OfBranchStep(const Step& step) const;

    void Place(const ChainLink& link, int number);
    void Apply(const Step& step, int number);

  private:
    // The links that took `values` from `cell`, or `value` from each of `cells` but `except`.
    void AddTakers(int cell, ValueSet values, std::vector<int>& numbers) const;
    void AddTakers(const std::vector<int>& cells, ValueSet values, const std::vector<int>& except,
                   std::vector<int>& numbers) const;
    void Take(int cell, ValueSet values, int number);

    const Board& start_;
    Board branch_;
    // By cell, then value - 1: the link that took that candidate, 0 while no link has.
    std::vector<std::vector<int>> takenBy_;
};

} // namespace game::inline engine::inline hints::inline words
