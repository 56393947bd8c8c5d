// Reads a puzzle file for printing with the same reader and checks as play, and the level heading.

#include "game/print/print_data.h"

#include "game/content/puzzle_file.h"
#include "game/engine/puzzle_types.h"

namespace game::inline print {

namespace {

// The one-character values at the given offsets of the file.
std::vector<char> CellsAt(const TextBuffer& buffer, const std::vector<std::size_t>& offsets) {
    std::vector<char> cells;
    cells.reserve(offsets.size());
    for (std::size_t offset : offsets) {
        cells.push_back(buffer.Text()[offset]);
    }
    return cells;
}

} // namespace

std::optional<PrintData> ReadPrintData(ContentTree& tree, const std::filesystem::path& datPath) {
    TextBuffer buffer;
    if (!tree.LoadPuzzleFile(buffer, datPath)) {
        return std::nullopt;
    }
    // The same reader and checks as loading the puzzle for play, so a printout never shows a
    // grid the game would not open.
    std::string error;
    const std::optional<PuzzleFileLayout> layout = ScanPuzzleFile(buffer, error);
    if (!layout) {
        tree.BadPuzzleFile(datPath, error);
        return std::nullopt;
    }
    PrintData data;
    data.shape = layout->shape;
    data.problem = CellsAt(buffer, layout->problem);
    data.solution = CellsAt(buffer, layout->solution);
    buffer.FindKey("*NAME=");
    data.name = buffer.ReadQuoted();
    data.serial = layout->serialNumber;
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

} // namespace game::inline print
