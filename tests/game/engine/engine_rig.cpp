/*
 * Checks a finished grid by testing every row, column and box for each value 1..size exactly once,
 * with one bitmask per unit.
 */
#include "tests/game/engine/engine_rig.h"

#include "game/engine/symbols.h"

namespace game::inline engine::test {

bool IsValidSolution(Shape shape, const std::string& cells) {
    const int n = shape.size;
    // A string of the wrong length is rejected before any cell is indexed.
    if (static_cast<int>(cells.size()) != n * n) {
        return false;
    }
    // cellAt maps position i in a unit to a cell. Size cells must set bits 1..size, so any repeat
    // leaves a bit clear. For size 4 the full mask is 0b11110, which is 30.
    auto unitOk = [&](auto cellAt) {
        unsigned seen = 0;
        for (int i = 0; i < n; ++i) {
            const int v = game::SymbolValue(cells[cellAt(i)]);
            if (v < 1 || v > n) {
                return false;
            }
            seen |= 1u << v;
        }
        return seen == ((1u << (n + 1)) - 2);
    };
    for (int u = 0; u < n; ++u) {
        // The box for unit u in a SHAPE8 grid: u=3 gives boxTop 3/2*2=2 and boxLeft 3%2*4=4, which
        // is rows 2-3 and columns 4-7.
        const int boxTop = u / (n / shape.acrossBox) * shape.downBox;
        const int boxLeft = u % (n / shape.acrossBox) * shape.acrossBox;
        if (!unitOk([&](int i) { return u * n + i; }) ||
            !unitOk([&](int i) { return i * n + u; }) || !unitOk([&](int i) {
                return (boxTop + i / shape.acrossBox) * n + boxLeft + i % shape.acrossBox;
            })) {
            return false;
        }
    }
    return true;
}

} // namespace game::inline engine::test
