#pragma once

namespace game::inline engine::test {

// A grid's size and its box, as the four puzzle types have them.
struct Shape {
    int size;
    int acrossBox;
    int downBox;
};

inline constexpr Shape SHAPE9{9, 3, 3};
inline constexpr Shape SHAPE8{8, 4, 2};
inline constexpr Shape SHAPE6{6, 3, 2};
inline constexpr Shape SHAPE4{4, 2, 2};
inline constexpr Shape ALL_SHAPES[] = {SHAPE9, SHAPE8, SHAPE6, SHAPE4};

// A cell as the engine names it: in reading order, row by row.
inline constexpr int CellAt(Shape shape, int row, int column) {
    return row * shape.size + column;
}

} // namespace game::inline engine::test
