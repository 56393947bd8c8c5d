#include "game/play/cell_names.h"

namespace gridlark {
namespace {

const char* InkWord(Ink ink) {
    switch (ink) {
    case Ink::Entered:
        return "entered";
    case Ink::Solved:
        return "solved";
    case Ink::Given:
        break;
    }
    return "given";
}

} // namespace

std::string CellAccessibleName(const GridState& grid, int layout) {
    const int row = layout / LAYOUT_STRIDE;
    const int column = layout % LAYOUT_STRIDE;
    std::string name =
        "Row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) + ", ";
    const std::string& text = grid.CellText[layout];
    if (text.empty()) {
        return name + "empty";
    }
    return name + text + ", " + InkWord(grid.CellInk[layout]);
}

} // namespace gridlark
