// Scanning puzzle files, making a new puzzle from the template and the generator, and loading and
// saving the grid, clock and best time in place.

#include "game/content/puzzle_file.h"

#include "game/content/control_file.h"
#include "game/content/puzzle_list.h"
#include "game/content/puzzle_names.h"
#include "game/content/puzzle_notes.h"
#include "game/content/replace_file.h"
#include "game/engine/fresh_search.h"
#include "game/engine/puzzle_types.h"
#include "platform/system/file_replacement.h"

#include <algorithm>
#include <cerrno>

namespace game::inline content {

namespace {

// This caps each size read from a puzzle file. The box sizes are further bounded by the grid's own
// sizes.
constexpr int MAX_GRID_SIZE = 9;
// Values on the line after a key start 3 bytes after its `=` (CR, LF, then the value).
constexpr std::size_t NEXT_LINE = 3;
constexpr std::size_t NAME_LENGTH = 10;
constexpr std::size_t CLOCK_DIGITS = 8;

std::string EightDigits(std::int32_t value) {
    // Clamped to 0..NO_SAVED_CLOCK, then padded. For example, 125 is written as "00000125".
    std::string text = std::to_string(std::clamp(value, 0, NO_SAVED_CLOCK));
    return std::string(CLOCK_DIGITS - text.size(), '0') + text;
}

// The one-character values after `key`, one per cell.
bool ScanCellValues(TextBuffer& buffer, const char* key, std::size_t cells,
                    std::vector<std::size_t>& positions, std::string& error) {
    if (!buffer.FindKey(key)) {
        error = std::string("no ") + key;
        return false;
    }
    positions.clear();
    for (std::size_t i = 0; i < cells; ++i) {
        auto value = buffer.ReadQuotedAt();
        if (!value || !value->closed || value->text.size() != 1) {
            error = std::string("cell ") + std::to_string(i + 1) + " after " + key +
                    " is not one quoted character";
            return false;
        }
        // The start of each one-character value is recorded, so PutCells can overwrite exactly
        // that byte later.
        positions.push_back(value->start);
    }
    return true;
}

// The number after `key`, where eight digits can be written back.
bool ScanClock(TextBuffer& buffer, const char* key, std::size_t& position, std::int32_t& value,
               std::string& error) {
    if (buffer.FindKey(key)) {
        // The field's start is kept, so SavePuzzle can write eight digits back over it.
        if (auto field = buffer.ReadNumberField(CLOCK_DIGITS)) {
            position = field->start;
            value = field->value;
            return true;
        }
    }
    error = std::string("no number of at most eight digits after ") + key;
    return false;
}

std::optional<std::int16_t> ReadSize(TextBuffer& buffer, const char* key, int most,
                                     std::string& error) {
    buffer.FindKey(key);
    auto value = ReadInt16(buffer, key, error);
    // A size outside 1..most turns into nullopt with its own message, even if ReadInt16 succeeded.
    if (value && (*value < 1 || *value > most)) {
        error = std::string(key) + " is outside 1 to " + std::to_string(most);
        return std::nullopt;
    }
    return value;
}

char SolutionSymbol(std::uint16_t code) {
    // A cell to solve is carried as a letter and stored as its digit: 'a' (97) becomes '1' (49)
    // and 'c' becomes '3'. A clue is already a digit and is kept as it is.
    return static_cast<char>(code >= 'a' ? code - 48 : code);
}

// A generator cell: a clue '1'.. or a cell to solve 'a'.., within the grid's symbols.
bool IsWorkCell(std::uint16_t code, int symbols) {
    // For a 4x4 grid, only '1' to '4' and 'a' to 'd' pass.
    return (code >= '1' && code < '1' + symbols) || (code >= 'a' && code < 'a' + symbols);
}

void PutCells(TextBuffer& buffer, const std::vector<std::size_t>& positions,
              const std::string& symbols) {
    for (std::size_t i = 0; i < positions.size(); ++i) {
        buffer.Put(positions[i], std::string(1, symbols[i]));
    }
}

// The character a cell's text is saved as: its first character, or `*` for an empty cell. A
// character that would end the quoted value is saved as empty.
char SavedSymbol(const std::string& text) {
    // A cell the player left empty, or one starting with a quote or control character, is saved as
    // '*'.
    if (text.empty() || text[0] == '"' || static_cast<unsigned char>(text[0]) < 32) {
        return '*';
    }
    return text[0];
}

SaveResult WritePuzzleFile(const std::filesystem::path& path, const TextBuffer& buffer) {
    return SaveOutcome(
        ANSWERS_SAVED, path,
        ReplaceFile(path, buffer.Text().substr(0, buffer.WrittenLength()), OldTail::Drop));
}

} // namespace

std::optional<PuzzleFileLayout> ScanPuzzleFile(TextBuffer& buffer, std::string& error) {
    PuzzleFileLayout layout;
    if (!buffer.FindKey("*SERIALNUMBER=")) {
        error = "no *SERIALNUMBER=";
        return std::nullopt;
    }
    // The quote is expected three bytes after the key's `=` (CR, LF, quote), so the text must
    // start one byte after it.
    const std::size_t quote = buffer.readPosition() + NEXT_LINE;
    auto serial = buffer.ReadQuotedAt();
    if (!serial || serial->start != quote + 1 || serial->text.size() != NAME_LENGTH) {
        error = "the serial number is not ten quoted characters on the line after its key";
        return std::nullopt;
    }
    layout.serialNumber = serial->text;
    layout.serialStart = serial->start;

    auto x = ReadSize(buffer, "*XSIZE=", MAX_GRID_SIZE, error);
    // Each size is read only if the one before succeeded, so `error` holds the first failure. The
    // across size is bounded by x and the down size by y.
    auto y = x ? ReadSize(buffer, "*YSIZE=", MAX_GRID_SIZE, error) : std::nullopt;
    auto across = y ? ReadSize(buffer, "*ACROSSBOX=", *x, error) : std::nullopt;
    auto down = across ? ReadSize(buffer, "*DOWNBOX=", *y, error) : std::nullopt;
    if (!down) {
        return std::nullopt;
    }
    // Only the four shapes are played: anything else would not fit the engine's tables.
    const GridShape shape{*x, *across, *down};
    // The shape is built from x and the box sizes alone, so y must equal x, and only a shape that
    // PuzzleTypeOfShape knows is accepted.
    if (*y != *x || !PuzzleTypeOfShape(shape)) {
        error = "the grid is not 9x9 in 3x3 boxes, 8x8 in 4x2, 6x6 in 3x2 or 4x4 in 2x2";
        return std::nullopt;
    }
    layout.shape = shape;
    const auto cells = static_cast<std::size_t>(shape.cells());

    if (!ScanCellValues(buffer, "*SOLUTION=", cells, layout.solution, error) ||
        !ScanCellValues(buffer, "*PROBLEM=", cells, layout.problem, error) ||
        !ScanCellValues(buffer, "*PROGRESS=", cells, layout.progress, error)) {
        return std::nullopt;
    }
    // *STRING= is optional. Without it, layout.string stays empty and SavePuzzle writes no string.
    if (buffer.FindKey("*STRING=")) {
        auto value = buffer.ReadQuotedAt();
        if (!value || !value->closed || value->text.size() != cells) {
            error = "the *STRING= value does not hold one character per cell";
            return std::nullopt;
        }
        layout.string = value->start;
    }
    if (!ScanClock(buffer, "*SAVECLOCK=", layout.saveClock, layout.saveClockValue, error) ||
        !ScanClock(buffer, "*BESTTIME=", layout.bestTime, layout.bestTimeValue, error)) {
        return std::nullopt;
    }
    return layout;
}

std::filesystem::path PuzzleFilePath(const ContentTree& tree, const std::string& folder,
                                     const std::string& name) {
    return tree.Path(folder + "/" + name + ".dat");
}

bool CreatePuzzle(ContentTree& tree, char levelLetter, const std::string& folder,
                  PuzzleGenerator& generator, GridState& grid, CurrentPuzzle& current) {
    const PuzzleType& type = PuzzleTypeOfFolder(folder);
    grid.PlayState = PLAYING;

    // The next number of this type, and room for its entry in the list.
    TextBuffer list;
    const auto listPath = tree.Path(PUZZLE_LIST_FILE);
    if (!tree.LoadTextFile(list, listPath)) {
        return false;
    }
    std::string error;
    auto scan = ScanPuzzleList(list, error);
    if (!scan) {
        return tree.BadContent(listPath, error);
    }
    // largest is the highest number of this type in the list, and stored is how many rows that
    // type already takes.
    const auto [largest, stored] = ListedPuzzlesOfType(*scan, type);
    const auto place = NewEntryPlace(list, *scan);
    const bool listFull = stored + type.newRows.size() >= MAX_LIST_ROWS || !place;
    auto tellListFull = [&] {
        tree.problems().Inform("Puzzle List Full",
                               "No more " + type.name +
                                   " puzzles can be stored. Delete a puzzle from the list to make "
                                   "room for a new one.");
        return false;
    };
    // A type at MAX_PUZZLE_NUMBER is refused for any list. Fullness matters only for a list that
    // gets an entry written, the threeParameters kind.
    if (largest >= MAX_PUZZLE_NUMBER || (scan->threeParameters && listFull)) {
        return tellListFull();
    }
    const Level level = LevelOfLetter(levelLetter);

    // The template, filled with the generator's grid.
    TextBuffer& file = current.file;
    const auto templatePath = tree.Path(folder + "/" + PUZZLE_TEMPLATE);
    if (!tree.LoadPuzzleFile(file, templatePath)) {
        return false;
    }
    auto layout = ScanPuzzleFile(file, error);
    if (!layout) {
        return tree.BadPuzzleFile(templatePath, error);
    }
    if (PuzzleTypeOfShape(layout->shape) != &type) {
        return tree.BadPuzzleFile(templatePath,
                                  "its grid is not the shape of " + type.name + " puzzles");
    }
    grid.Shape = layout->shape;
    WorkGrid work{};
    generator.GeneratePuzzle(std::string(1, levelLetter), folder, grid, work);

    const std::size_t cells = layout->solution.size();
    std::string solution(cells, ' ');
    // Every cell starts as '*', to be solved. Only clue codes are copied over it below.
    std::string givens(cells, '*');
    for (std::size_t i = 0; i < cells; ++i) {
        if (!IsWorkCell(work[i], layout->shape.size)) {
            return false; // a generator fault; nothing is written
        }
        solution[i] = SolutionSymbol(work[i]);
        // A code below 'a' is a clue digit. It goes into both problem and progress, so a new
        // puzzle opens with only its givens filled.
        if (work[i] < 'a') {
            givens[i] = static_cast<char>(work[i]);
        }
    }
    PutCells(file, layout->solution, solution);
    PutCells(file, layout->problem, givens);
    PutCells(file, layout->progress, givens);

    // A puzzle file is never written over: a number whose file is already there (one the list
    // lost, or one another program made) is passed over.
    int number = largest;
    std::optional<std::string> name;
    std::filesystem::path datPath;
    for (bool created = false; !created;) {
        // Numbers are tried one by one from largest + 1. When PuzzleName gives nothing, the type
        // has run out of numbers and the player is told the list is full.
        name = PuzzleName(type.sizeDigit, levelLetter, ++number);
        if (!name) {
            return tellListFull();
        }
        // The serial is patched before each attempt, so the file created names itself.
        // ListInterruptedNewPuzzles relies on that to accept an unlisted file.
        file.Put(layout->serialStart, *name);
        datPath = PuzzleFilePath(tree, folder, *name);
        const platform::WriteResult written =
            platform::CreateNewFile(datPath, file.Text().substr(0, file.WrittenLength()));
        created = static_cast<bool>(written);
        // EEXIST moves on to the next number. Any other error is reported, and its result is
        // returned without a file having been made.
        if (!created && written.error != EEXIST) {
            return tree.problems().Saved(SaveOutcome(NEW_PUZZLE_SAVED, datPath, written));
        }
    }
    // The viewed count is raised, capped at MAX_VIEWED_COUNT. The old value is kept so it can be
    // restored if the list cannot be written.
    const int viewed = tree.ViewedCount();
    tree.SetViewedCount(std::min(viewed + 1, MAX_VIEWED_COUNT));

    if (scan->threeParameters) {
        PutNewEntry(list, *scan, *place, type, *name);
        // A puzzle the list does not name is one the player could never open again.
        if (!tree.problems().Saved(WritePuzzleList(tree, list, NEW_PUZZLE_SAVED))) {
            // The new file is removed, and the count is restored. If the game ends after the file
            // was created but before the list was written, the file stays unlisted until
            // ListInterruptedNewPuzzles finds it.
            std::filesystem::remove(datPath);
            tree.SetViewedCount(viewed);
            return false;
        }
    }

    current.type = type.number;
    current.folder = folder;
    current.path = datPath;
    // Stored without its extension. DatPath and NotesFilePath build their paths from this.
    current.path.replace_extension();
    current.serialNumber = *name;
    current.level = level;
    // Only the last two digits of the number: puzzle 101 is titled "01".
    current.title = type.name + " " + name->substr(8, 2) + ": " + LevelCaption(levelLetter, level);
    return true;
}

namespace {

// The level a puzzle is timed at: its name's, or for a pasted puzzle, whose name carries no level,
// the one the hint engine grades its clues at.
Level TimedLevel(const TextBuffer& file, const PuzzleFileLayout& layout) {
    // Character 3 of a puzzle name is its level letter.
    if (layout.serialNumber[3] != PASTED_LEVEL) {
        return LevelOfLetter(layout.serialNumber[3]);
    }
    std::vector<int> clues;
    clues.reserve(layout.problem.size());
    for (std::size_t at : layout.problem) {
        const char given = file.At(at);
        // A given digit '1' to '9' becomes its value. '*' or any other character becomes 0, a cell
        // to solve.
        clues.push_back(given >= '1' && given <= '9' ? given - '0' : 0);
    }
    return LevelOfClues(GeometryOf(layout.shape), clues);
}

} // namespace

bool LoadPuzzle(ContentTree& tree, const std::filesystem::path& datPath, CurrentPuzzle& current,
                GridState& grid) {
    if (!tree.LoadPuzzleFile(current.file, datPath)) {
        return false;
    }
    std::string error;
    auto layout = ScanPuzzleFile(current.file, error);
    if (!layout) {
        return tree.BadPuzzleFile(datPath, error);
    }
    // The name is checked before character 3 is read as the level.
    if (!IsPuzzleName(layout->serialNumber)) {
        return tree.BadPuzzleFile(datPath, "its serial number is not a puzzle name");
    }
    const TextBuffer& file = current.file;
    current.path = datPath;
    current.path.replace_extension();
    current.serialNumber = layout->serialNumber;
    current.level = LevelOfLetter(layout->serialNumber[3]);
    current.targetTime = TargetTime(TimedLevel(file, *layout), layout->shape.size);
    // NO_SAVED_CLOCK marks a puzzle never saved mid-play, so its clock starts at 0.
    current.savedClock = layout->saveClockValue == NO_SAVED_CLOCK ? 0 : layout->saveClockValue;
    current.bestTime = layout->bestTimeValue;
    ReadPuzzleGrid(file, *layout, grid);
    // The notes are read against the givens, as WriteNotesFile writes them.
    grid.Notes = ReadNotesFile(NotesFilePath(current.path), current.serialNumber,
                               GivensOf(file, *layout), grid);
    return true;
}

void ReadPuzzleGrid(const TextBuffer& file, const PuzzleFileLayout& layout, GridState& grid) {
    grid.Shape = layout.shape;
    // Every cell is reset first, so cells past this grid's count hold nothing from a larger puzzle
    // played before.
    grid.CellText.fill("");
    grid.SolutionText.fill("");
    grid.CellInk.fill(Ink::Entered);
    grid.NumbersMode = true;
    const auto cells = static_cast<std::size_t>(layout.shape.size * layout.shape.size);
    for (std::size_t cell = 0; cell < cells; ++cell) {
        grid.SolutionText[cell] = std::string(1, file.At(layout.solution[cell]));
        const char progress = file.At(layout.progress[cell]);
        if (progress != '*') {
            grid.CellText[cell] = std::string(1, progress);
            // A letter or other character above '@' (64) in the progress switches the grid out of
            // numbers mode. For example, 'a' (97) does.
            if (static_cast<unsigned char>(progress) > 64) {
                grid.NumbersMode = false;
            }
        }
        if (file.At(layout.problem[cell]) != '*') {
            grid.CellInk[cell] = Ink::Given;
        }
    }
}

SaveResult SavePuzzle(CurrentPuzzle& current, const GridState& grid) {
    // A grid opened without a file (solver mode) has nowhere to go.
    if (current.iconIndex == SOLVER_MODE || current.file.Text().empty()) {
        return {};
    }
    TextBuffer& file = current.file;
    std::string error;
    auto layout = ScanPuzzleFile(file, error);
    // Saving a file's layout over a grid of another size would put cells in the wrong places, so
    // it is refused with "another grid".
    if (!layout || layout->shape.size != grid.Shape.size || layout->shape.size != grid.Shape.size) {
        return SaveResult{ANSWERS_SAVED, current.DatPath(), layout ? "another grid" : error};
    }
    const std::size_t cells = layout->progress.size();
    std::string progress(cells, '*');
    std::string string(cells, '*');
    for (std::size_t cell = 0; cell < cells; ++cell) {
        progress[cell] = SavedSymbol(grid.CellText[cell]);
        char solution = SavedSymbol(grid.SolutionText[cell]);
        // A solution digit becomes a letter: '1' (49) becomes 'a' (97). The string then holds
        // givens as digits and other cells as letters, the same form as the generator's work grid.
        if (solution != '*' && solution < 64) {
            solution = static_cast<char>(solution + 48);
        }
        const char given = file.At(layout->problem[cell]);
        string[cell] = given != '*' ? given : solution;
    }
    PutCells(file, layout->progress, progress);
    if (layout->string) {
        file.Put(*layout->string, string);
    }
    // Both clocks are clamped to eight digits, matching the fields ScanClock found.
    file.Put(layout->saveClock, EightDigits(current.savedClock));
    file.Put(layout->bestTime, EightDigits(current.bestTime));
    // The notes follow the progress they were written against.
    SaveResult saved = WritePuzzleFile(current.DatPath(), file);
    if (!saved) {
        return saved;
    }
    return WriteNotesFile(NotesFilePath(current.path), layout->serialNumber,
                          GivensOf(file, *layout), grid);
}

} // namespace game::inline content
