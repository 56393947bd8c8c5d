// A board whose empty cells are narrowed by hand to the candidates a test works with, every other
// candidate left open.
#pragma once

#include "game/engine/hints/board.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace game::inline engine::test {

// A cell, 0-based, and the candidates it is narrowed to.
struct Narrowing {
    int row;
    int column;
    game::ValueSet values;
};

constexpr game::ValueSet Set(std::initializer_list<int> values) {
    game::ValueSet set = 0;
    for (int v : values) {
        set = static_cast<game::ValueSet>(set | (1u << (v - 1)));
    }
    return set;
}

// A grid's cells written one digit each in reading order, '.' for an empty cell, as values.
inline std::vector<int> ValuesOf(const std::string& cells) {
    std::vector<int> values;
    for (char c : cells) {
        values.push_back(c == '.' ? 0 : c - '0');
    }
    return values;
}

// An empty grid of `geometry`, its cells narrowed as `cells` say.
inline game::Board Narrowed(const game::GridGeometry& geometry,
                            const std::vector<Narrowing>& cells) {
    game::Board board(geometry, std::vector<int>(geometry.cells(), 0));
    for (const Narrowing& n : cells) {
        board.Remove(geometry.cellAt(n.row, n.column), static_cast<game::ValueSet>(~n.values));
    }
    return board;
}

} // namespace game::inline engine::test
