// The lines of a fish read off the board, each line's places kept as a bit per cross line.
#include "game/engine/hints/fish_lines.h"

#include <algorithm>
#include <bit>

namespace game::inline engine::inline hints {

// Each line's places become a bitmask over cross lines: a row holding the value in columns 1 and 4
// gives 0b10010, with a count of 2. Only lines whose count falls from minPlaces to maxPlaces are
// kept, and lines_ and spots_ are pushed together, so one pick index addresses both.
FishLines::FishLines(const Board& board, int orientation, ValueSet bit, int minPlaces,
                     int maxPlaces)
    : geometry_(board.geometry()), orientation_(orientation) {
    const int n = geometry_.size();
    for (int line = 0; line < n; ++line) {
        ValueSet where = 0;
        for (int across = 0; across < n; ++across) {
            if (board.candidates(cellAt(line, across)) & bit) {
                where |= static_cast<ValueSet>(1u << across);
            }
        }
        const int count = std::popcount(where);
        if (count >= minPlaces && count <= maxPlaces) {
            lines_.push_back(line);
            spots_.push_back(where);
        }
    }
}

// Orientation 0 reads `line` as a row and `across` as a column; any other orientation swaps them,
// so the same loops also serve columns crossed by rows.
int FishLines::cellAt(int line, int across) const {
    return orientation_ == 0 ? geometry_.cellAt(line, across) : geometry_.cellAt(across, line);
}

bool FishLines::Picked(const std::vector<int>& pick, int line) const {
    return std::any_of(pick.begin(), pick.end(), [&](int i) { return lines_[i] == line; });
}

void FishLines::Describe(const std::vector<int>& pick, ValueSet cover, Step& step) const {
    const int n = geometry_.size();
    // Base lines are rows for orientation 0 and cross lines are columns; comparing against `base`
    // flips both for the other orientation.
    auto unitOf = [&](int line, bool base) {
        return (orientation_ == 0) == base ? geometry_.rowUnit(line) : geometry_.columnUnit(line);
    };
    for (int i : pick) {
        step.units.push_back(unitOf(lines_[i], true));
        for (int across = 0; across < n; ++across) {
            if (spots_[i] & (1u << across)) {
                step.baseCells.push_back(cellAt(lines_[i], across));
            }
        }
    }
    // The cross lines follow all base lines, in ascending order.
    for (int across = 0; across < n; ++across) {
        if (cover & (1u << across)) {
            step.units.push_back(unitOf(across, false));
        }
    }
}

} // namespace game::inline engine::inline hints
