#include "game/print/print_data.h"

#include "game/engine/puzzle_types.h"

namespace gridlark {

namespace {

std::optional<int> ReadNumberAfter(TextBuffer& buffer, const char* key) {
    buffer.FindKey(key);
    auto value = buffer.ReadNumber();
    if (!value) {
        return std::nullopt;
    }
    return *value;
}

// `count` quoted one-character values after `key`; an empty value is an empty cell.
std::vector<char> ReadCells(TextBuffer& buffer, const char* key, int count) {
    buffer.FindKey(key);
    std::vector<char> cells;
    cells.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::string value = buffer.ReadQuoted();
        cells.push_back(value.empty() ? '*' : value[0]);
    }
    return cells;
}

bool InRange(const std::optional<int>& value, int low, int high) {
    return value && *value >= low && *value <= high;
}

} // namespace

std::optional<PrintData> ReadPrintData(ContentTree& tree, const std::filesystem::path& datPath) {
    TextBuffer buffer;
    if (!tree.LoadPuzzleFile(buffer, datPath)) {
        return std::nullopt;
    }
    auto xsize = ReadNumberAfter(buffer, "*XSIZE=");
    auto ysize = ReadNumberAfter(buffer, "*YSIZE=");
    auto acrossBox = ReadNumberAfter(buffer, "*ACROSSBOX=");
    auto downBox = ReadNumberAfter(buffer, "*DOWNBOX=");
    // The box sizes divide cell positions, and the grid must fit the printed tables.
    if (!InRange(xsize, 1, MAX_PRINT_CELLS) || !InRange(ysize, 1, MAX_PRINT_CELLS) ||
        !InRange(acrossBox, 1, *xsize) || !InRange(downBox, 1, *ysize)) {
        tree.BadPuzzleFile(datPath, "the grid size or box size is missing or out of range");
        return std::nullopt;
    }
    PrintData data;
    data.xsize = *xsize;
    data.ysize = *ysize;
    data.acrossBox = *acrossBox;
    data.downBox = *downBox;
    data.problem = ReadCells(buffer, "*PROBLEM=", data.xsize * data.ysize);
    data.solution = ReadCells(buffer, "*SOLUTION=", data.xsize * data.ysize);
    buffer.FindKey("*NAME=");
    data.name = buffer.ReadQuoted();
    buffer.FindKey("*SERIALNUMBER=");
    data.serial = buffer.ReadQuoted();
    return data;
}

std::string LevelHeading(std::string_view listRowValue) {
    for (const PuzzleType& type : PuzzleTypes()) {
        for (const NewPuzzleRow& row : type.newRows) {
            if (listRowValue == std::string_view(&row.level, 1)) {
                return std::string("Difficulty Level - ") + LevelWord(LevelOfLetter(row.level));
            }
        }
    }
    return {};
}

} // namespace gridlark
