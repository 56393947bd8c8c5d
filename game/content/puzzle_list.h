// The puzzle list in puzzlelist.txt: its entries, the menu's rows for a type, deleting a puzzle
// and recording its time.

#pragma once

#include "game/content/content_tree.h"
#include "game/content/replace_file.h"
#include "game/content/text_buffer.h"
#include "game/engine/puzzle_types.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game::inline content {

// `puzzlelist.txt`: `#PUZZLELIST=` "3 PARAMETERS", then one entry per stored puzzle (type number,
// quoted name, quoted best time in tenths, 999999 when unsolved), ended by the number 1000. The
// program writes an entry as exactly 24 bytes, e.g. `1,"sk9E000001","999999",` and CR LF. The
// fixed-pack edition keeps `#VIEWED=` with a five-digit count on the next line before the list.
inline constexpr const char* PUZZLE_LIST_FILE = "puzzlelist.txt";
inline constexpr const char* PUZZLE_LIST_FORM = "3 PARAMETERS";
inline constexpr std::int32_t PUZZLE_LIST_END = 1000;
// The menu's list holds rows 0 to 2500.
inline constexpr std::size_t MAX_LIST_ROWS = 2501;
inline constexpr int MAX_VIEWED_COUNT = 99999;

// One entry as found in the file.
struct PuzzleListEntry {
    int type = 0;
    std::string name;
    std::string time;
    std::size_t start = 0;     // the type number's first digit
    std::size_t timeStart = 0; // first byte inside the time value's quotes
    std::size_t end = 0;       // just past the time value's closing quote
};

// The entries of a loaded list. A list whose value is not "3 PARAMETERS" has none.
struct PuzzleListScan {
    bool threeParameters = false;
    std::vector<PuzzleListEntry> entries;
    std::size_t entriesStart = 0; // just past the "3 PARAMETERS" value
    std::size_t terminator = 0;   // the first digit of the ending 1000
    std::size_t written = 0;      // bytes a writer copies: through the CR LF after 1000
};

// Walks the list in `buffer`. A list without its key or its ending 1000 is damaged: nullopt,
// `error` says so.
std::optional<PuzzleListScan> ScanPuzzleList(TextBuffer& buffer, std::string& error);

// A row of the menu's list: for a "New" row the name value is its level letter.
struct PuzzleListRow {
    std::string name;    // PuzzleName, or "E", "M", "H", "N"
    std::string display; // "Sudoku Classic 3: Easy (4:12)" or "New Classic: Easy"
    std::string time;    // "4:12", "---", or empty for a "New" row

    bool IsNewRow() const { return name.size() == 1; }
};

// The list the menu shows for one type.
struct PuzzleListing {
    const PuzzleType* type = nullptr;
    std::vector<PuzzleListRow> rows; // at most MAX_LIST_ROWS
    std::size_t newRows = 0;         // rows [0, newRows) are the "New" rows

    // Whether the row is a stored puzzle (the delete button applies to it).
    bool IsStoredPuzzle(std::size_t row) const { return row >= newRows && row < rows.size(); }
};

// The type's "New" rows followed by its stored puzzles, numbered 1, 2, ... in list order. nullopt
// when the list file cannot be read (reported).
std::optional<PuzzleListing> BuildPuzzleList(ContentTree& tree, const PuzzleType& type);

// Asks "Are you sure you want to delete this puzzle?"; on Yes blanks the row's entry with spaces,
// writes the list back and rebuilds `listing`. The puzzle file stays on disk. Returns whether the
// entry was deleted; a list that could not be written is told and stays as it was.
bool DeletePuzzle(ContentTree& tree, PuzzleListing& listing, std::size_t row);

// Called when a puzzle is completed: writes `tenths` (at most 999999) as the best time of the
// entry named `serialNumber`, then writes the list back. False when the list could not be read or
// written (both told: the time marks the puzzle as completed, so its score is not recorded either).
bool RecordPuzzleTime(ContentTree& tree, const std::string& serialNumber, std::int32_t tenths);

// Writes `buffer` (holding the list) back to `puzzlelist.txt`: in the fixed-pack edition the
// viewed count is patched in first; the bytes through the CR LF after 1000 replace the file's
// start, and the old file's bytes beyond them stay behind the terminator, unread. A failure says
// the player's `what` was not saved; telling the player is the caller's.
SaveResult WritePuzzleList(ContentTree& tree, TextBuffer& buffer, const char* what);

// What the list holds of one type: the largest number among its puzzles' names and how many
// entries name one.
struct ListedPuzzles {
    int largest = 0;
    std::size_t stored = 0;
};
ListedPuzzles ListedPuzzlesOfType(const PuzzleListScan& scan, const PuzzleType& type);

// Where one more entry can go in the scanned list: after the last entry while the buffer has room,
// else on a line a deleted entry left blank; nullopt when neither.
std::optional<std::size_t> NewEntryPlace(const TextBuffer& list, const PuzzleListScan& scan);
// Puts an unsolved entry for the puzzle `name` of `type` at `place` (from NewEntryPlace), moving
// the ending 1000 on when it goes after the last entry. The list must be scanned again after.
void PutNewEntry(TextBuffer& list, const PuzzleListScan& scan, std::size_t place,
                 const PuzzleType& type, const std::string& name);

// The viewed count after `#VIEWED=` (five digits on the next line); nullopt with `error` set when
// the key or its digits are missing.
std::optional<int> ReadViewedCount(TextBuffer& buffer, std::string& error);

} // namespace game::inline content
