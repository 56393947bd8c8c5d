// Four or five almost locked sets in a row, each joined to the next by a value only one of the two
// can hold (ALS chain).
#include "game/engine/hints/almost_locked_sets.h"
#include "game/engine/hints/techniques.h"

#include <algorithm>

namespace game::inline engine::inline hints {
namespace {

// Three sets make the ALS-XY-wing, two ALS-XZ.
constexpr std::size_t MIN_SETS = 4;
// Longer chains, or more cells, make steps a player can hardly follow, and the search slow.
constexpr std::size_t MAX_SETS = 5;
constexpr std::size_t MAX_CHAIN_CELLS = 7;

// Chains grown set by set from each set in turn, depth first, links in the order of the sets and
// values ascending; a chain is kept when it has fewer cells than the one kept before.
class ChainSearch {
  public:
    ChainSearch(const Board& board, const std::vector<AlmostLockedSet>& sets)
        : board_(board), sets_(sets) {
        // Two linked sets leave a cell at least to each of the other sets of the shortest chain.
        for (const AlmostLockedSet& set : sets) {
            links_.push_back(RestrictedLinks(board, sets, set, MAX_CHAIN_CELLS - (MIN_SETS - 2)));
        }
    }

    std::optional<Step> Shortest() {
        for (const AlmostLockedSet& start : sets_) {
            // The sets come smallest first: no later start makes a chain small enough.
            if (start.cells.size() + (MIN_SETS - 1) > Limit()) {
                break;
            }
            path_ = {&start};
            cells_ = start.cells.size();
            Extend();
        }
        return std::move(best_);
    }

  private:
    // The most cells a chain may have to be kept.
    std::size_t Limit() const {
        return best_ ? std::min(MAX_CHAIN_CELLS, best_->baseCells.size() - 1) : MAX_CHAIN_CELLS;
    }

    bool InChain(const AlmostLockedSet& set) const {
        return std::any_of(path_.begin(), path_.end(),
                           [&](const AlmostLockedSet* in) { return SharesACell(*in, set); });
    }

    void Extend() {
        const std::size_t index = static_cast<std::size_t>(path_.back() - sets_.data());
        // Sets still needed after the next, a cell each at least.
        const std::size_t needed = MIN_SETS > path_.size() + 1 ? MIN_SETS - path_.size() - 1 : 0;
        for (const RestrictedLink& link : links_[index]) {
            const AlmostLockedSet& next = *link.set;
            if (cells_ + next.cells.size() + needed > Limit() || InChain(next)) {
                continue;
            }
            path_.push_back(&next);
            cells_ += next.cells.size();
            for (int x = 1; x <= board_.geometry().size(); ++x) {
                // One value joining two links running on would leave the middle set free of it.
                if (!(link.restricted & ValueBit(x)) || (!values_.empty() && values_.back() == x)) {
                    continue;
                }
                values_.push_back(x);
                if (path_.size() >= MIN_SETS) {
                    TryEnds();
                }
                if (path_.size() < MAX_SETS) {
                    Extend();
                }
                values_.pop_back();
            }
            cells_ -= next.cells.size();
            path_.pop_back();
        }
    }

    // Were z in neither end, the first set would hold the value joining it to the second, the
    // second then the one joining it to the third, and so on: the last, holding neither z nor the
    // value joining it to the one before, would have too few values for its cells.
    void TryEnds() {
        const AlmostLockedSet& first = *path_.front();
        const AlmostLockedSet& last = *path_.back();
        // A chain is met from both ends: it is taken from the one earlier in the sets' order.
        if (cells_ > Limit() || path_.back() < path_.front()) {
            return;
        }
        const auto ends = static_cast<ValueSet>(
            first.values & last.values & ~ValueBit(values_.front()) & ~ValueBit(values_.back()));
        for (int z = 1; z <= board_.geometry().size(); ++z) {
            if (!(ends & ValueBit(z))) {
                continue;
            }
            std::vector<Elimination> removals = SeeingEveryPlace(board_, {&first, &last}, z);
            std::erase_if(removals, [&](const Elimination& removal) {
                return std::any_of(path_.begin(), path_.end(), [&](const AlmostLockedSet* set) {
                    return std::binary_search(set->cells.begin(), set->cells.end(), removal.cell);
                });
            });
            if (!removals.empty()) {
                best_ = StepOf(std::move(removals), z);
                return;
            }
        }
    }

    // The chain told from the end whose first cell comes first in reading order.
    Step StepOf(std::vector<Elimination> removals, int z) const {
        std::vector<const AlmostLockedSet*> sets = path_;
        std::vector<int> values = values_;
        if (sets.back()->cells.front() < sets.front()->cells.front()) {
            std::reverse(sets.begin(), sets.end());
            std::reverse(values.begin(), values.end());
        }
        Step step;
        step.technique = Technique::AlsChain;
        step.eliminations = std::move(removals);
        for (const AlmostLockedSet* set : sets) {
            step.baseCells.insert(step.baseCells.end(), set->cells.begin(), set->cells.end());
            step.setSizes.push_back(set->cells.size());
            step.units.push_back(set->unit);
        }
        step.values = ValueBit(z);
        for (int x : values) {
            step.values = static_cast<ValueSet>(step.values | ValueBit(x));
        }
        step.linkValues = std::move(values);
        return step;
    }

    const Board& board_;
    const std::vector<AlmostLockedSet>& sets_;
    std::vector<std::vector<RestrictedLink>> links_; // of each set, by its place in sets_
    std::vector<const AlmostLockedSet*> path_;
    std::vector<int> values_; // the value joining each set of the path to the next
    std::size_t cells_ = 0;
    std::optional<Step> best_;
};

} // namespace

// Almost locked sets A1 to An, none sharing a cell with another, each joined to the next by a
// restricted value (in one of the two at most), no two links running on by the same value, and a
// value z of both ends that joins neither of them on: z lies in A1 or An (see TryEnds) and leaves
// every cell outside the chain that sees all its places in both. The fewest cells win, then the
// first found.
std::optional<Step> FindAlsChain(const Board& board) {
    const std::vector<AlmostLockedSet> sets = AlmostLockedSets(board);
    return ChainSearch(board, sets).Shortest();
}

} // namespace game::inline engine::inline hints
