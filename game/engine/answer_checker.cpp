// Counts each unit's symbols to tell a solved grid by the rules, and empties the player's entries
// on reset.

#include "game/engine/answer_checker.h"

#include "game/engine/candidates.h"
#include "game/engine/grid_geometry.h"

#include <algorithm>
#include <array>

namespace game::inline engine {
namespace {

// "1".."9" and "A".."I" give 0..8; anything else gives an index of 10 or more, or a stray value
// below 9 that the unit's counts will show as missing.
int SymbolIndex(const std::string& text) {
    int c = static_cast<unsigned char>(text.front());
    if (c > '@') {
        c -= 'A';
    }
    if (c > '0') {
        c -= '1';
    }
    return c;
}

constexpr int COUNTED_INDEXES = 10;
using Counts = std::array<int, COUNTED_INDEXES>;

void Count(Counts& counts, const std::string& text) {
    if (text.empty()) {
        return;
    }
    const int index = SymbolIndex(text);
    if (index >= 0 && index < COUNTED_INDEXES) {
        ++counts[index];
    }
}

bool EachOnce(const Counts& counts, int size) {
    return size <= COUNTED_INDEXES &&
           std::all_of(counts.begin(), counts.begin() + size, [](int n) { return n == 1; });
}

} // namespace

bool AnswerChecker::CheckGrid() {
    ComputeCandidateMasks(grid_);
    const GridGeometry& geometry = GeometryOf(grid_.Shape);
    grid_.CheckState = CHECK_DECIDED;
    for (int k = 0; k < geometry.cells(); ++k) {
        const std::string& text = grid_.CellText[k];
        if (!text.empty()) {
            const int index = SymbolIndex(text);
            if (index < 0 || index >= COUNTED_INDEXES) {
                grid_.CheckState = CHECK_CONTRADICTION;
            }
            continue;
        }
        const int candidates = CandidateCount(grid_.CandidateMask[k], geometry.size());
        if (candidates == 0) {
            grid_.CheckState = CHECK_CONTRADICTION;
        } else if (candidates > 1) {
            grid_.CheckState = CHECK_OPEN;
        }
    }
    bool complete = true;
    for (const std::vector<int>& unit : geometry.units()) {
        Counts counts{};
        for (int cell : unit) {
            Count(counts, grid_.CellText[cell]);
        }
        complete = complete && EachOnce(counts, geometry.size());
    }
    grid_.CompleteFlag = complete ? COMPLETE : 0;
    return complete;
}

std::vector<int> AnswerChecker::ClearEntries() {
    std::vector<int> emptied;
    for (int cell = 0; cell < grid_.Shape.size * grid_.Shape.size; ++cell) {
        if (grid_.CellInk[cell] != Ink::Given) {
            emptied.push_back(cell);
            grid_.CellText[cell].clear();
        }
    }
    grid_.Undo.Clear();
    return emptied;
}

} // namespace game::inline engine
