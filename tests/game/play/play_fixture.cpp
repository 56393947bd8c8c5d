/*
 * Builds and loads the puzzles the play tests run on. SolvedGrid makes a filled grid by rotating
 * each row. Open copies a solution, its givens and optional progress into the rig's GridState and
 * CurrentPuzzle, then hands both to the play screen, and OpenWithGivens keeps a prefix of
 * SolvedGrid as givens. The other functions read the rig back, stage a private content tree, or
 * write the text of a puzzle file.
 */
#include "tests/game/play/play_fixture.h"

#include "tests/support/source_paths.h"

#include <cstdio>

namespace game::inline play::test {

// Each row is 1..size rotated left by shift. Within a band of downBox rows the shift grows by
// acrossBox, and each new band adds one. For 9 x 9 with 3 x 3 boxes the shifts are 0, 3, 6, 1, 4,
// 7, 2, 5, 8, so row 1 reads 456789123.
std::string SolvedGrid(Shape shape) {
    std::string cells;
    for (int r = 0; r < shape.size; ++r) {
        const int shift = (r % shape.downBox) * shape.acrossBox + r / shape.downBox;
        for (int c = 0; c < shape.size; ++c) {
            cells += static_cast<char>('1' + (c + shift) % shape.size);
        }
    }
    return cells;
}

// Fills current with fixed test details and clears every cell of the grid before copying the
// puzzle in. The play screen gets both only once they are complete. solution and problem must hold
// at least size x size characters; progress may be shorter or empty, and the cells past its end
// stay empty.
void PlayRig::Open(Shape shape, const std::string& solution, const std::string& problem,
                   const std::string& progress, std::int32_t savedClock, game::Level level,
                   std::int16_t targetTime) {
    current.type = 1;
    current.folder = "Book1";
    current.iconIndex = 1;
    current.title = "Sudoku Test 1: Easy";
    current.serialNumber = "sk9E000001";
    current.level = level;
    current.targetTime = targetTime;
    current.savedClock = savedClock;
    current.bestTime = 99999999;
    grid.Shape = {shape.size, shape.acrossBox, shape.downBox};
    grid.CellText.fill("");
    grid.SolutionText.fill("");
    grid.CellInk.fill(game::Ink::Entered);
    grid.NumbersMode = true;
    grid.PlayState = game::PLAYING;
    for (int cell = 0; cell < shape.size * shape.size; ++cell) {
        const std::size_t k = static_cast<std::size_t>(cell);
        grid.SolutionText[cell] = std::string(1, solution[k]);
        if (problem[k] != '.') {
            grid.CellText[cell] = std::string(1, problem[k]);
            grid.CellInk[cell] = game::Ink::Given;
        } else if (k < progress.size() && progress[k] != '.') {
            grid.CellText[cell] = std::string(1, progress[k]);
            // Any progress character with a code above 64, which takes in the letters from 'A',
            // turns NumbersMode off for the whole grid.
            if (progress[k] > 64) {
                grid.NumbersMode = false;
            }
        }
    }
    play.OpenPuzzle(current, grid);
}

void PlayRig::OpenWithGivens(Shape shape, int givens) {
    const std::string solution = SolvedGrid(shape);
    std::string problem(solution.size(), '.');
    // Givens are the first cells in reading order, so givens must not pass the cell count.
    for (int k = 0; k < givens; ++k) {
        problem[k] = solution[k];
    }
    Open(shape, solution, problem);
}

std::string PlayRig::Cells() const {
    std::string text;
    for (int k = 0; k < grid.Shape.size * grid.Shape.size; ++k) {
        const std::string& cell = grid.CellText[k];
        text += cell.empty() ? '.' : cell[0];
    }
    return text;
}

std::vector<std::string> PlayRig::Messages() const {
    std::vector<std::string> result;
    for (const auto& message : dialogs.messages()) {
        result.push_back(message.title + ": " + message.text);
    }
    return result;
}

std::unique_ptr<PlayRig> MakeRig(const std::filesystem::path& settingsFile) {
    return std::make_unique<PlayRig>(settingsFile);
}

std::unique_ptr<PlayRig> JuniorRig(std::int32_t savedClock) {
    auto rig = MakeRig();
    rig->Open(JUNIOR, JUNIOR_SOLUTION, JUNIOR_PROBLEM, "", savedClock);
    return rig;
}

std::filesystem::path CopyShippedContent(const std::filesystem::path& root,
                                         const std::filesystem::path& editions) {
    namespace fs = std::filesystem;
    // copy_file throws when its target already exists, so root must not hold an earlier copy. With
    // no editions folder given, the tree comes from the source's content folder.
    const fs::path shipped = tests::support::SourceDir() / "content";
    fs::create_directories(root / "code");
    fs::create_directories(root / "content");
    fs::copy_file(shipped / "directoryname.txt", root / "code" / "directoryname.txt");
    fs::copy((editions.empty() ? shipped : editions) / "Quorrin", root / "content" / "Quorrin",
             fs::copy_options::recursive);
    return root / "code";
}

namespace {

// Writes one line per row, each cell in double quotes with commas between, '.' written as '*', and
// CRLF after each row. values must hold size x size characters, so progress here cannot be short
// as it can in Open.
std::string Cells(const std::string& values, int size) {
    std::string text;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            text += '"';
            text += values[r * size + c] == '.' ? '*' : values[r * size + c];
            text += c + 1 < size ? "\"," : "\"";
        }
        text += "\r\n";
    }
    return text;
}

// Zero-padded to eight places: 1234 gives 00001234.
std::string EightDigits(std::int32_t value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%08d", static_cast<int>(value));
    return digits;
}

} // namespace

// Each section is a *KEY= line followed by its value, lines end in CRLF, and @ closes the file.
// STRING holds one '*' per solution character.
std::string PuzzleFileText(const std::string& serial, Shape shape, const std::string& solution,
                           const std::string& problem, const std::string& progress,
                           std::int32_t saveClock, std::int32_t bestTime) {
    const std::string n = std::to_string(shape.size);
    return "*SERIALNUMBER=\r\n\"" + serial + "\"\r\n*NAME=\r\n\"Test\"\r\n*XSIZE=\r\n" + n +
           "\r\n*YSIZE=\r\n" + n + "\r\n*ACROSSBOX=\r\n" + std::to_string(shape.acrossBox) +
           "\r\n*DOWNBOX=\r\n" + std::to_string(shape.downBox) + "\r\n*SOLUTION=\r\n" +
           Cells(solution, shape.size) + "*PROBLEM=\r\n" + Cells(problem, shape.size) +
           "*PROGRESS=\r\n" + Cells(progress, shape.size) + "*STRING=\r\n\"" +
           std::string(solution.size(), '*') + "\"\r\n*SAVECLOCK=\r\n" + EightDigits(saveClock) +
           "\r\n*BESTTIME=\r\n" + EightDigits(bestTime) + "\r\n@\r\n";
}

} // namespace game::inline play::test
