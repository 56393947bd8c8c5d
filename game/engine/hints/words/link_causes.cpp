// The links a forcing branch's moves rest on, found by replaying the branch and noting which link
// took each candidate away.
#include "game/engine/hints/words/link_causes.h"

#include "game/engine/hints/techniques.h"

#include <algorithm>

namespace game::inline engine::inline hints::inline words {
namespace {

// A linear search; the overload of AddTakers that skips `except` calls it once for each cell it
// visits.
bool Holds(const std::vector<int>& cells, int cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// Returns the numbers ascending, with each link listed once. Several candidates taken by one link
// would otherwise name that link once per candidate.
std::vector<int> Sorted(std::vector<int> numbers) {
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

} // namespace

// start_ only refers to the caller's board, so that board must outlive this object. branch_ is the
// copy that Place and Apply change. Every takenBy_ entry starts at 0, meaning no link has taken
// that candidate yet.
LinkCauses::LinkCauses(const Board& start)
    : start_(start), branch_(start),
      takenBy_(start.geometry().cells(), std::vector<int>(start.geometry().size(), 0)) {}

// Only candidates the starting board had are looked at, so a value already missing at the start
// never names a link. An entry still 0 adds nothing.
void LinkCauses::AddTakers(int cell, ValueSet values, std::vector<int>& numbers) const {
    const ValueSet had = start_.candidates(cell) & values;
    for (int v = 1; v <= start_.geometry().size(); ++v) {
        if ((had & ValueBit(v)) && takenBy_[cell][v - 1]) {
            numbers.push_back(takenBy_[cell][v - 1]);
        }
    }
}

// Used with `except` as the single's own cell, a hidden pair's base cells, or the cells of a
// second unit.
void LinkCauses::AddTakers(const std::vector<int>& cells, ValueSet values,
                           const std::vector<int>& except, std::vector<int>& numbers) const {
    for (int cell : cells) {
        if (!Holds(except, cell)) {
            AddTakers(cell, values, numbers);
        }
    }
}

std::vector<int> LinkCauses::OfSingle(const ChainLink& link) const {
    std::vector<int> numbers;
    const ValueSet bit = ValueBit(link.value);
    // A naked single is when the branch leaves the cell only this value. Its takers are the links
    // that removed each other value the start had there. For example, if cell 20 is down to {4},
    // these are the links that took 1, 2, 3, 5 and so on from cell 20.
    if (branch_.candidates(link.cell) == bit) {
        AddTakers(link.cell, static_cast<ValueSet>(~bit), numbers);
    } else {
        // A hidden single: the takers are the links that removed this value from the cells of its
        // unit other than the single's own.
        const int unit = SingleUnit(branch_, link.cell, link.value);
        AddTakers(branch_.geometry().unit(unit), bit, {link.cell}, numbers);
    }
    return Sorted(std::move(numbers));
}

std::vector<int> LinkCauses::OfContradiction(const Contradiction& contradiction) const {
    std::vector<int> numbers;
    // A cell index of 0 or more marks an emptied cell, so the takers of every value there count.
    // Otherwise a unit was left no place for `value`, and the links that took that value anywhere
    // in the unit count.
    if (contradiction.cell >= 0) {
        AddTakers(contradiction.cell, start_.geometry().allValues(), numbers);
    } else {
        AddTakers(start_.geometry().unit(contradiction.unit), ValueBit(contradiction.value), {},
                  numbers);
    }
    return Sorted(std::move(numbers));
}

std::vector<int> LinkCauses::OfBranchStep(const Step& step) const {
    const GridGeometry& geometry = start_.geometry();
    std::vector<int> numbers;
    switch (step.technique) {
    case Technique::NakedPair:
        // A naked pair needs its cells reduced to the pair's values, so the takers of every other
        // value in each base cell count.
        for (int cell : step.baseCells) {
            AddTakers(cell, static_cast<ValueSet>(~step.values), numbers);
        }
        break;
    case Technique::HiddenPair:
        // A hidden pair needs its values gone from the unit's other cells.
        AddTakers(geometry.unit(step.units.front()), step.values, step.baseCells, numbers);
        break;
    default: // locked candidates: the value's places in the first unit outside the second
        AddTakers(geometry.unit(step.units.front()), step.values, geometry.unit(step.units.back()),
                  numbers);
        break;
    }
    return Sorted(std::move(numbers));
}

// The first link to take a candidate keeps it, because an entry already set is never overwritten.
// Only candidates the branch still has are recorded. So Place and Apply must call Take before they
// change branch_, or the candidates are already gone and nothing is credited. Link numbers should
// be nonzero, since 0 means untaken.
void LinkCauses::Take(int cell, ValueSet values, int number) {
    for (int v = 1; v <= start_.geometry().size(); ++v) {
        if ((values & ValueBit(v)) && (branch_.candidates(cell) & ValueBit(v)) &&
            !takenBy_[cell][v - 1]) {
            takenBy_[cell][v - 1] = number;
        }
    }
}

// Placing value 6 in a cell takes every other value from that cell and 6 from each of its peers.
// All of these are credited to `number`.
void LinkCauses::Place(const ChainLink& link, int number) {
    const ValueSet bit = ValueBit(link.value);
    Take(link.cell, static_cast<ValueSet>(~bit), number);
    for (int peer : start_.geometry().peers(link.cell)) {
        Take(peer, bit, number);
    }
    // This comes last, so the Take calls above still see the candidates this move removes.
    branch_.Place(link.cell, link.value);
}

void LinkCauses::Apply(const Step& step, int number) {
    for (const Elimination& elimination : step.eliminations) {
        Take(elimination.cell, elimination.values, number);
    }
    // Like Place, this records the step's eliminations before the branch loses them.
    ApplyStep(branch_, step);
}

} // namespace game::inline engine::inline hints::inline words
