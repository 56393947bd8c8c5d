// Names of cells, units and symbols, and lists of them joined into plain English.
#include "game/engine/hints/words/hint_words.h"

#include "game/engine/symbols.h"

#include <algorithm>

namespace game::inline engine::inline hints::inline words {

std::string CellName(const GridGeometry& geometry, int cell) {
    // rowOf and columnOf count from 0, and the +1 gives names counted from 1: rowOf 2 and columnOf
    // 4 read "row 3, column 5".
    return "row " + std::to_string(geometry.rowOf(cell) + 1) + ", column " +
           std::to_string(geometry.columnOf(cell) + 1);
}

std::string UnitName(const GridGeometry& geometry, int unit) {
    static const char* const KINDS[] = {"row ", "column ", "box "};
    // KINDS is indexed by UnitKind converted to int, so its order must match the ints that Row,
    // Column and Box convert to.
    return KINDS[static_cast<int>(geometry.unitKind(unit))] +
           std::to_string(geometry.unitNumber(unit) + 1);
}

std::string SymbolName(int value, bool numbersMode) {
    return std::string(1, SymbolOf(value, numbersMode));
}

std::string JoinedList(const std::vector<std::string>& items, const char* last) {
    std::string text;
    // A separator goes before every item but the first: ", " in general and `last` before the
    // final one. So {a, b, c} gives "a, b and c", and an empty list gives an empty string.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            text += i + 1 == items.size() ? last : ", ";
        }
        text += items[i];
    }
    return text;
}

std::string CellList(const GridGeometry& geometry, const std::vector<int>& cells) {
    std::vector<bool> named(cells.size(), false);
    std::vector<std::string> names;
    for (std::size_t first = 0; first < cells.size(); ++first) {
        if (named[first]) {
            continue;
        }
        // The cells still to name in the first one's row, and in its column.
        std::vector<std::size_t> inRow, inColumn;
        // The scan starts at `first` because every earlier cell is already named. The first cell
        // itself lands in both groups.
        for (std::size_t i = first; i < cells.size(); ++i) {
            if (!named[i] && geometry.rowOf(cells[i]) == geometry.rowOf(cells[first])) {
                inRow.push_back(i);
            }
            if (!named[i] && geometry.columnOf(cells[i]) == geometry.columnOf(cells[first])) {
                inColumn.push_back(i);
            }
        }
        // Ties go to the row, so a cell alone in both its row and its column takes the single-cell
        // branch below.
        const bool byRow = inRow.size() >= inColumn.size();
        const std::vector<std::size_t>& group = byRow ? inRow : inColumn;
        if (group.size() == 1) {
            named[first] = true;
            names.push_back(CellName(geometry, cells[first]));
            continue;
        }
        // Each grouped cell is marked named and adds its other coordinate, counted from 1. Row 8
        // cells in columns 7, 1 and 2 give {7, 1, 2}, which LinesNumbered sorts into "row 8,
        // columns 1, 2 and 7".
        std::vector<int> numbers;
        for (std::size_t i : group) {
            named[i] = true;
            numbers.push_back((byRow ? geometry.columnOf(cells[i]) : geometry.rowOf(cells[i])) + 1);
        }
        const int line = byRow ? geometry.rowOf(cells[first]) : geometry.columnOf(cells[first]);
        names.push_back((byRow ? "row " : "column ") + std::to_string(line + 1) + ", " +
                        LinesNumbered(!byRow, numbers));
    }
    return JoinedList(names);
}

std::string ValueList(ValueSet values, bool numbersMode) {
    std::vector<std::string> names;
    // Bits are tested from 1 up to 16, so the names come out in ascending value order.
    for (int v = 1; v <= 16; ++v) {
        if (values & ValueBit(v)) {
            names.push_back(SymbolName(v, numbersMode));
        }
    }
    return JoinedList(names);
}

std::string LineList(const GridGeometry& geometry, const std::vector<int>& units) {
    std::vector<int> numbers;
    for (int unit : units) {
        numbers.push_back(geometry.unitNumber(unit) + 1);
    }
    // The kind is taken from the first unit only, and the empty check keeps front() from being
    // called on an empty vector.
    const bool rows =
        !units.empty() && geometry.unitKind(units.front()) == GridGeometry::UnitKind::Row;
    return LinesNumbered(rows, std::move(numbers));
}

std::string LinesNumbered(bool rows, std::vector<int> numbers, const char* last) {
    // numbers is taken by value, so sorting leaves the caller's order alone. The singular "row "
    // or "column " is used only for exactly one number.
    std::sort(numbers.begin(), numbers.end());
    std::vector<std::string> names;
    for (int number : numbers) {
        names.push_back(std::to_string(number));
    }
    const char* kind = rows ? (names.size() == 1 ? "row " : "rows ")
                            : (names.size() == 1 ? "column " : "columns ");
    return kind + JoinedList(names, last);
}

std::string Capitalised(std::string text) {
    // Only a lowercase ASCII first letter changes; text opening with a digit or a capital is
    // returned as it is.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

} // namespace game::inline engine::inline hints::inline words
