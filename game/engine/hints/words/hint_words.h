// The words every hint sentence names things with: cells, units, symbols and lists of them.
#pragma once

#include "game/engine/grid_geometry.h"
#include "game/engine/hints/board.h"

#include <string>
#include <vector>

namespace game::inline engine::inline hints::inline words {

// How a hint names things: cells as "row R, column C" and units as "row 3", "column 5" or "box 2"
// (boxes in reading order), all counted from 1; values as digits, or letters in letters mode.

std::string CellName(const GridGeometry& geometry, int cell);
std::string UnitName(const GridGeometry& geometry, int unit);
std::string SymbolName(int value, bool numbersMode);

// "a", "a and b", "a, b and c"; or, with `last` " or ", "a, b or c".
std::string JoinedList(const std::vector<std::string>& items, const char* last = " and ");
// Cells that share a line are named together, so that a list stays short: "row 8, columns 1, 2
// and 7", "column 2, rows 1, 2 and 3 and row 5, column 3". Each cell in turn, unless named
// already, is named with the others of its row, or of its column where more of them are there;
// the cells of one line in ascending order.
std::string CellList(const GridGeometry& geometry, const std::vector<int>& cells);
std::string ValueList(ValueSet values, bool numbersMode);
// Lines of one kind: "rows 2 and 6", "columns 1, 4 and 8", in ascending order; one line in the
// singular, "row 3".
std::string LineList(const GridGeometry& geometry, const std::vector<int>& units);
// The same from the lines' numbers (counted from 1), rows or columns, joined with `last` (" and ",
// or " or " for alternatives).
std::string LinesNumbered(bool rows, std::vector<int> numbers, const char* last = " and ");

// The text with its first letter made upper case, to open a sentence.
std::string Capitalised(std::string text);

} // namespace game::inline engine::inline hints::inline words
