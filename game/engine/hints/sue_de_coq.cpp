// Sue de Coq: cells where a line crosses a box, whose candidates split between an almost locked
// set in the rest of the line and one in the rest of the box.
#include "game/engine/hints/almost_locked_sets.h"
#include "game/engine/hints/techniques.h"

#include <algorithm>
#include <bit>

namespace game::inline engine::inline hints {
namespace {

// More cells take more words than a hint below the grid has room for.
constexpr std::size_t MAX_CELLS = 5;

bool Within(const AlmostLockedSet& set, const std::vector<int>& unit) {
    return std::all_of(set.cells.begin(), set.cells.end(), [&](int cell) {
        return std::find(unit.begin(), unit.end(), cell) != unit.end();
    });
}

bool Outside(const AlmostLockedSet& set, const std::vector<int>& unit) {
    return std::none_of(set.cells.begin(), set.cells.end(), [&](int cell) {
        return std::find(unit.begin(), unit.end(), cell) != unit.end();
    });
}

bool Contains(const std::vector<int>& cells, int cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

struct Crossing {
    int line;
    int box;
    std::vector<int> cells; // the empty cells both hold
};

// Every line and box that cross with two empty cells at least, lines in unit order, then boxes.
std::vector<Crossing> Crossings(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    std::vector<Crossing> crossings;
    for (int line = 0; line < 2 * geometry.size(); ++line) {
        for (int box = 0; box < geometry.size(); ++box) {
            Crossing crossing{line, geometry.boxUnit(box), {}};
            for (int cell : geometry.unit(line)) {
                if (!board.value(cell) && geometry.boxOf(cell) == box) {
                    crossing.cells.push_back(cell);
                }
            }
            if (crossing.cells.size() >= 2) {
                crossings.push_back(std::move(crossing));
            }
        }
    }
    return crossings;
}

// The eliminations of the pattern: `lineValues` from the rest of the line, `boxValues` from the
// rest of the box, in reading order.
std::vector<Elimination> Removals(const Board& board, const Crossing& crossing,
                                  const std::vector<int>& pattern, ValueSet lineValues,
                                  ValueSet boxValues) {
    const GridGeometry& geometry = board.geometry();
    std::vector<Elimination> removals;
    for (int cell = 0; cell < geometry.cells(); ++cell) {
        if (board.value(cell) || Contains(pattern, cell)) {
            continue;
        }
        ValueSet gone = 0;
        if (Contains(geometry.unit(crossing.line), cell)) {
            gone |= lineValues;
        }
        if (Contains(geometry.unit(crossing.box), cell)) {
            gone |= boxValues;
        }
        gone &= board.candidates(cell);
        if (gone) {
            removals.push_back({cell, gone});
        }
    }
    return removals;
}

} // namespace

// Cells of a crossing holding two values more than they are many, an almost locked set in the rest
// of the line and one in the rest of the box with no value in common, all of them holding between
// them as many values as they have cells. No value can sit twice among them (the crossing and the
// line's set share the line, the crossing and the box's set the box, and the two sets no value),
// so each of those values sits once in them: the line set's values in the line, the box set's in
// the box, and the crossing's others in both, leaving the rest of each. The fewest cells first,
// then the first found (crossings in unit order, smaller sets first).
std::optional<Step> FindSueDeCoq(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    const std::vector<AlmostLockedSet> sets = AlmostLockedSets(board);
    std::optional<Step> best;
    for (const Crossing& crossing : Crossings(board)) {
        const std::vector<int>& line = geometry.unit(crossing.line);
        const std::vector<int>& box = geometry.unit(crossing.box);
        std::vector<const AlmostLockedSet*> inLine;
        std::vector<const AlmostLockedSet*> inBox;
        for (const AlmostLockedSet& set : sets) {
            if (Within(set, line) && Outside(set, box)) {
                inLine.push_back(&set);
            } else if (Within(set, box) && Outside(set, line)) {
                inBox.push_back(&set);
            }
        }
        const int n = static_cast<int>(crossing.cells.size());
        for (unsigned mask = 1; mask < (1u << n); ++mask) {
            std::vector<int> middle;
            ValueSet values = 0;
            for (int i = 0; i < n; ++i) {
                if (mask & (1u << i)) {
                    middle.push_back(crossing.cells[i]);
                    values |= board.candidates(crossing.cells[i]);
                }
            }
            const std::size_t size = middle.size();
            if (size < 2 || std::popcount(values) < static_cast<int>(size) + 2) {
                continue;
            }
            for (const AlmostLockedSet* a : inLine) {
                for (const AlmostLockedSet* b : inBox) {
                    const std::size_t cells = size + a->cells.size() + b->cells.size();
                    const ValueSet all = values | a->values | b->values;
                    if (cells > MAX_CELLS || (best && cells >= best->baseCells.size()) ||
                        (a->values & b->values) || std::popcount(all) != static_cast<int>(cells)) {
                        continue;
                    }
                    std::vector<int> pattern = middle;
                    pattern.insert(pattern.end(), a->cells.begin(), a->cells.end());
                    pattern.insert(pattern.end(), b->cells.begin(), b->cells.end());
                    const auto lineValues =
                        static_cast<ValueSet>(a->values | (values & ~b->values));
                    const auto boxValues = static_cast<ValueSet>(b->values | (values & ~a->values));
                    Step step;
                    step.eliminations = Removals(board, crossing, pattern, lineValues, boxValues);
                    if (step.eliminations.empty()) {
                        continue;
                    }
                    step.technique = Technique::SueDeCoq;
                    step.baseCells = std::move(pattern);
                    step.units = {crossing.line, crossing.box};
                    step.values = values;
                    best = std::move(step);
                }
            }
        }
    }
    return best;
}

} // namespace game::inline engine::inline hints
