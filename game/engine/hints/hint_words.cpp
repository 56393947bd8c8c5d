/*
 * Turns cells, units and values into the English fragments that hint sentences are built from.
 * Indices from the geometry are 0-based and are named 1-based. Lists of names are joined with
 * commas and a final "and". Capitalised raises the first letter when a fragment opens a sentence.
 */
#include "game/engine/hints/hint_words.h"

#include "game/engine/symbols.h"

namespace gridlark {

std::string CellName(const GridGeometry& geometry, int cell) {
    return "row " + std::to_string(geometry.rowOf(cell) + 1) + ", column " +
           std::to_string(geometry.columnOf(cell) + 1);
}

std::string UnitName(const GridGeometry& geometry, int unit) {
    // Indexed by the unit kind's integer value, so this order of row, column, box must match the
    // order of that kind's values.
    static const char* const KINDS[] = {"row ", "column ", "box "};
    return KINDS[static_cast<int>(geometry.unitKind(unit))] +
           std::to_string(geometry.unitNumber(unit) + 1);
}

std::string SymbolName(int value, bool numbersMode) {
    return std::string(1, SymbolOf(value, numbersMode));
}

std::string JoinedList(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            // Every item but the first gets a separator before it, and the last one gets " and ".
            // So ["a","b","c"] gives "a, b and c", two items give "a and b", one item stays alone,
            // and an empty list gives "".
            text += i + 1 == items.size() ? " and " : ", ";
        }
        text += items[i];
    }
    return text;
}

std::string CellList(const GridGeometry& geometry, const std::vector<int>& cells) {
    std::vector<std::string> names;
    for (int cell : cells) {
        names.push_back(CellName(geometry, cell));
    }
    return JoinedList(names);
}

std::string ValueList(ValueSet values, bool numbersMode) {
    std::vector<std::string> names;
    // Values are scanned from 1 to 16 in rising order, so symbols are listed smallest first; set
    // bits above value 16 are never read.
    for (int v = 1; v <= 16; ++v) {
        if (values & ValueBit(v)) {
            names.push_back(SymbolName(v, numbersMode));
        }
    }
    return JoinedList(names);
}

std::string LineList(const GridGeometry& geometry, const std::vector<int>& units) {
    std::vector<std::string> numbers;
    for (int unit : units) {
        numbers.push_back(std::to_string(geometry.unitNumber(unit) + 1));
    }
    // The first unit's kind names the whole list: rows give "rows 1 and 4", while any other kind,
    // or an empty list, gives "columns".
    const bool rows =
        !units.empty() && geometry.unitKind(units.front()) == GridGeometry::UnitKind::Row;
    return (rows ? "rows " : "columns ") + JoinedList(numbers);
}

std::string Capitalised(std::string text) {
    // Only a lowercase ASCII first letter changes, so digits and text that is already capitalised
    // pass through unchanged.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

} // namespace gridlark
