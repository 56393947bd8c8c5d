#include "tools/seedmaker/grader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>

namespace seedmaker {
namespace {

using Mask = std::uint16_t;

class HumanSolver {
  public:
    HumanSolver(const Geometry& geometry, const Cells& clues)
        : g_(geometry), values_(geometry.cells(), 0),
          cand_(geometry.cells(), geometry.allValues()) {
        for (int cell = 0; cell < g_.cells(); ++cell) {
            if (clues[cell]) {
                Place(cell, clues[cell]);
            }
        }
    }

    Grade Run() {
        Grade hardest = Grade::Easy;
        while (!Solved()) {
            if (NakedSingle() || HiddenSingle()) {
                continue;
            }
            if (LockedCandidates() || Subsets(2)) {
                hardest = std::max(hardest, Grade::Medium);
                continue;
            }
            if (Subsets(3) || Fish(2) || Fish(3) || XYWing()) {
                hardest = std::max(hardest, Grade::Hard);
                continue;
            }
            return Grade::Devilish;
        }
        return hardest;
    }

    const Cells& values() const { return values_; }

  private:
    bool Solved() const {
        for (int v : values_) {
            if (!v) {
                return false;
            }
        }
        return true;
    }

    void Place(int cell, int value) {
        values_[cell] = value;
        cand_[cell] = 0;
        const Mask bit = static_cast<Mask>(1u << (value - 1));
        for (int peer : g_.peers(cell)) {
            cand_[peer] &= static_cast<Mask>(~bit);
        }
    }

    // Removes `mask` from a cell's candidates; true when something went.
    bool Eliminate(int cell, Mask mask) {
        if (values_[cell] || !(cand_[cell] & mask)) {
            return false;
        }
        cand_[cell] &= static_cast<Mask>(~mask);
        return true;
    }

    bool NakedSingle() {
        for (int cell = 0; cell < g_.cells(); ++cell) {
            if (!values_[cell] && std::popcount(cand_[cell]) == 1) {
                Place(cell, std::countr_zero(cand_[cell]) + 1);
                return true;
            }
        }
        return false;
    }

    bool HiddenSingle() {
        for (const std::vector<int>& unit : g_.units()) {
            for (int v = 1; v <= g_.size(); ++v) {
                const Mask bit = static_cast<Mask>(1u << (v - 1));
                int where = -1, count = 0;
                for (int cell : unit) {
                    if (cand_[cell] & bit) {
                        where = cell;
                        ++count;
                    }
                }
                if (count == 1) {
                    Place(where, v);
                    return true;
                }
            }
        }
        return false;
    }

    // A value confined to one line inside a box leaves the rest of the line (pointing); confined
    // to one box inside a line, it leaves the rest of the box (claiming).
    bool LockedCandidates() {
        const int n = g_.size();
        const auto& units = g_.units();
        for (int u = 0; u < 3 * n; ++u) {
            for (int v = 1; v <= n; ++v) {
                const Mask bit = static_cast<Mask>(1u << (v - 1));
                std::vector<int> cells;
                for (int cell : units[u]) {
                    if (cand_[cell] & bit) {
                        cells.push_back(cell);
                    }
                }
                if (cells.size() < 2) {
                    continue;
                }
                for (int other = 0; other < 3 * n; ++other) {
                    if (other == u || !Contains(units[other], cells)) {
                        continue;
                    }
                    bool changed = false;
                    for (int cell : units[other]) {
                        if (!Contains(units[u], {cell})) {
                            changed |= Eliminate(cell, bit);
                        }
                    }
                    if (changed) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

    static bool Contains(const std::vector<int>& unit, const std::vector<int>& cells) {
        for (int cell : cells) {
            bool found = false;
            for (int member : unit) {
                found |= member == cell;
            }
            if (!found) {
                return false;
            }
        }
        return true;
    }

    // Calls `visit` with every combination of `k` items of 0..count-1; stops when it returns true.
    static bool Combinations(int count, int k,
                             const std::function<bool(const std::vector<int>&)>& visit) {
        std::vector<int> chosen;
        std::function<bool(int)> step = [&](int start) {
            if (static_cast<int>(chosen.size()) == k) {
                return visit(chosen);
            }
            for (int i = start; i < count; ++i) {
                chosen.push_back(i);
                if (step(i + 1)) {
                    return true;
                }
                chosen.pop_back();
            }
            return false;
        };
        return step(0);
    }

    // Naked and hidden subsets of size k in every unit.
    bool Subsets(int k) {
        for (const std::vector<int>& unit : g_.units()) {
            std::vector<int> open;
            for (int cell : unit) {
                if (!values_[cell]) {
                    open.push_back(cell);
                }
            }
            if (static_cast<int>(open.size()) <= k) {
                continue;
            }
            // Naked: k cells whose candidates together are k values.
            const bool naked =
                Combinations(static_cast<int>(open.size()), k, [&](const std::vector<int>& pick) {
                    Mask together = 0;
                    for (int i : pick) {
                        together |= cand_[open[i]];
                    }
                    if (std::popcount(together) != k) {
                        return false;
                    }
                    bool changed = false;
                    for (size_t i = 0; i < open.size(); ++i) {
                        if (std::find(pick.begin(), pick.end(), static_cast<int>(i)) ==
                            pick.end()) {
                            changed |= Eliminate(open[i], together);
                        }
                    }
                    return changed;
                });
            if (naked) {
                return true;
            }
            // Hidden: k values that together fit only k cells.
            std::vector<int> values;
            for (int v = 1; v <= g_.size(); ++v) {
                for (int cell : open) {
                    if (cand_[cell] & (1u << (v - 1))) {
                        values.push_back(v);
                        break;
                    }
                }
            }
            const bool hidden =
                Combinations(static_cast<int>(values.size()), k, [&](const std::vector<int>& pick) {
                    Mask valueMask = 0;
                    for (int i : pick) {
                        valueMask |= static_cast<Mask>(1u << (values[i] - 1));
                    }
                    std::vector<int> cells;
                    for (int cell : open) {
                        if (cand_[cell] & valueMask) {
                            cells.push_back(cell);
                        }
                    }
                    if (static_cast<int>(cells.size()) != k) {
                        return false;
                    }
                    bool changed = false;
                    for (int cell : cells) {
                        changed |= Eliminate(cell, static_cast<Mask>(~valueMask));
                    }
                    return changed;
                });
            if (hidden) {
                return true;
            }
        }
        return false;
    }

    // X-wing (k = 2) and swordfish (k = 3), with rows or columns as the base lines.
    bool Fish(int k) {
        const int n = g_.size();
        for (int v = 1; v <= n; ++v) {
            const Mask bit = static_cast<Mask>(1u << (v - 1));
            for (int orientation = 0; orientation < 2; ++orientation) {
                auto cellAt = [&](int line, int across) {
                    return orientation == 0 ? line * n + across : across * n + line;
                };
                std::vector<int> lines;
                std::vector<Mask> spots;
                for (int line = 0; line < n; ++line) {
                    Mask where = 0;
                    for (int across = 0; across < n; ++across) {
                        if (cand_[cellAt(line, across)] & bit) {
                            where |= static_cast<Mask>(1u << across);
                        }
                    }
                    const int count = std::popcount(where);
                    if (count >= 2 && count <= k) {
                        lines.push_back(line);
                        spots.push_back(where);
                    }
                }
                const bool found = Combinations(
                    static_cast<int>(lines.size()), k, [&](const std::vector<int>& pick) {
                        Mask covered = 0;
                        for (int i : pick) {
                            covered |= spots[i];
                        }
                        if (std::popcount(covered) != k) {
                            return false;
                        }
                        bool changed = false;
                        for (int line = 0; line < n; ++line) {
                            bool base = false;
                            for (int i : pick) {
                                base |= lines[i] == line;
                            }
                            for (int across = 0; across < n && !base; ++across) {
                                if (covered & (1u << across)) {
                                    changed |= Eliminate(cellAt(line, across), bit);
                                }
                            }
                        }
                        return changed;
                    });
                if (found) {
                    return true;
                }
            }
        }
        return false;
    }

    // A two-value pivot {x, y} seeing pincers {x, z} and {y, z}: z leaves every cell that sees
    // both pincers.
    bool XYWing() {
        for (int pivot = 0; pivot < g_.cells(); ++pivot) {
            if (values_[pivot] || std::popcount(cand_[pivot]) != 2) {
                continue;
            }
            const std::vector<int>& peers = g_.peers(pivot);
            for (int a : peers) {
                if (values_[a] || std::popcount(cand_[a]) != 2 || a == pivot) {
                    continue;
                }
                const Mask shared = cand_[a] & cand_[pivot];
                if (std::popcount(shared) != 1) {
                    continue;
                }
                const Mask z = cand_[a] & static_cast<Mask>(~shared);
                for (int b : peers) {
                    if (b == a || values_[b] || std::popcount(cand_[b]) != 2) {
                        continue;
                    }
                    const Mask other = cand_[pivot] & static_cast<Mask>(~shared);
                    if (cand_[b] != (other | z) || g_.Sees(a, b)) {
                        continue;
                    }
                    bool changed = false;
                    for (int cell : g_.peers(a)) {
                        if (cell != b && cell != pivot && g_.Sees(cell, b)) {
                            changed |= Eliminate(cell, z);
                        }
                    }
                    if (changed) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

    const Geometry& g_;
    Cells values_;
    std::vector<Mask> cand_;
};

} // namespace

const char* GradeName(Grade grade) {
    switch (grade) {
    case Grade::Easy:
        return "Easy";
    case Grade::Medium:
        return "Medium";
    case Grade::Hard:
        return "Hard";
    case Grade::Devilish:
        break;
    }
    return "Devilish";
}

Grade GradePuzzle(const Geometry& geometry, const Cells& clues, Cells* solved) {
    HumanSolver solver(geometry, clues);
    const Grade grade = solver.Run();
    if (solved) {
        *solved = solver.values();
    }
    return grade;
}

} // namespace seedmaker
