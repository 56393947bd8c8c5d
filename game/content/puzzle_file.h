// Puzzle files: their layout, the puzzle being played, and making, loading and saving puzzles.

#pragma once

#include "game/content/content_tree.h"
#include "game/content/replace_file.h"
#include "game/content/text_buffer.h"
#include "game/engine/grid_shape.h"
#include "game/engine/grid_state.h"
#include "game/engine/puzzle_generator.h"
#include "game/engine/puzzle_types.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game::inline content {

// A puzzle file (`<folder>/<PuzzleName>.dat`, made from the folder's `template.dat`). Every key
// stands alone on a CR LF line:
//   *SERIALNUMBER=   next line: the quoted 10-character name (bytes 4 to 13 after the `=`)
//   *XSIZE= *YSIZE= *ACROSSBOX= *DOWNBOX=   numbers
//   *SOLUTION= *PROBLEM= *PROGRESS=   XSIZE x YSIZE quoted one-character values, row by row;
//                     `*` marks no given (PROBLEM) or an empty cell (PROGRESS)
//   *STRING=         one quoted value of XSIZE x YSIZE characters: givens as in PROBLEM, other
//                     cells their solution moved from 1-9 to a-i
//   *SAVECLOCK= *BESTTIME=   next line: eight digits, tenths of a second (99999999: none)
//   *NAME=           quoted text for printing
// and the file ends with an `@` line.
inline constexpr const char* PUZZLE_TEMPLATE = "template.dat";
inline constexpr std::int32_t NO_SAVED_CLOCK = 99999999;
// The chosen icon index with which the menu marks solver mode: nothing is loaded or saved.
inline constexpr int SOLVER_MODE = 7;
// What the player is told was not saved when the puzzle file fails, and when a new puzzle's file
// or its entry in the list fails.
inline constexpr const char* ANSWERS_SAVED = "answers";
inline constexpr const char* NEW_PUZZLE_SAVED = "new puzzle";

// Where the values of a puzzle file lie; found once and checked, so writers patch only bytes that
// belong to the values they change.
struct PuzzleFileLayout {
    std::string serialNumber;
    std::size_t serialStart = 0; // first of the name's ten characters
    GridShape shape{};           // from *XSIZE= (also *YSIZE=), *ACROSSBOX= and *DOWNBOX=
    // The byte inside the quotes of each cell's value, in compact order.
    std::vector<std::size_t> solution;
    std::vector<std::size_t> problem;
    std::vector<std::size_t> progress;
    std::optional<std::size_t> string; // first character of the *STRING= value, when present
    std::size_t saveClock = 0;         // first of the eight digits
    std::size_t bestTime = 0;
    std::int32_t saveClockValue = 0;
    std::int32_t bestTimeValue = 0;
};

// Finds and checks every value of a loaded puzzle file (or template). Grids run from 1 x 1 to
// 9 x 9 with boxes no larger than the grid; every cell value is one character; the serial number,
// clock and best time sit at their fixed places after their keys. nullopt with `error` otherwise.
std::optional<PuzzleFileLayout> ScanPuzzleFile(TextBuffer& buffer, std::string& error);

// The puzzle being played.
struct CurrentPuzzle {
    int type = 1;               // 1..4
    std::string folder;         // PuzzleFolder: "Book1".."Book4"
    int iconIndex = 0;          // the menu's chosen icon index; SOLVER_MODE in solver mode
    std::filesystem::path path; // the puzzle file without ".dat"; a printout goes beside it
    std::string title;          // the play screen's heading
    std::string serialNumber;   // the PuzzleName
    Level level = Level::Easy;
    std::int16_t targetTime = 0;
    std::int32_t savedClock = 0; // the clock to resume from; updated by the play screen
    std::int32_t bestTime = 0;
    TextBuffer file; // the puzzle file as loaded; SavePuzzle patches and writes this copy

    std::filesystem::path DatPath() const {
        auto dat = path;
        dat += ".dat";
        return dat;
    }
};

// The puzzle file of a stored puzzle: `<ContentDir>/<folder>/<name>.dat`.
std::filesystem::path PuzzleFilePath(const ContentTree& tree, const std::string& folder,
                                     const std::string& name);

// Makes a new puzzle of `folder`'s type at `levelLetter` ("E", "M", "H", "N"): the next number of
// the type, the grid from `generator` written into a copy of the folder's template, and an entry
// at the end of `puzzlelist.txt`. Adds one to the viewed count. Sets the geometry in `grid` and
// type, folder, path, title, serial number and level in `current`; the caller then calls
// LoadPuzzle on current.DatPath(). PlayState becomes PLAYING. The file is always a new one: a
// number whose file exists is passed over. When the list has no room after its last entry, the
// entry takes a line a deleted one left blank. False when nothing was made (and nothing counted
// as viewed): the content could not be read or the template is unusable (reported), the type's
// list is full (the player is told), or a write failed (told; the list then stays as it was and
// no puzzle file is left behind).
bool CreatePuzzle(ContentTree& tree, char levelLetter, const std::string& folder,
                  PuzzleGenerator& generator, GridState& grid, CurrentPuzzle& current);

// Reads the puzzle file `datPath` into `current` (file, serial number, level, target time, saved
// clock, best time) and `grid` (geometry, SolutionText, CellText with the progress, CellInk Given
// for the clues and Entered for the rest, NumbersMode off when the progress holds letters, Notes
// from the puzzle's notes file when it has a usable one). The
// title, type, folder and icon index are the caller's. False when the file cannot be used: the
// player is told what is wrong with it and the program goes on.
bool LoadPuzzle(ContentTree& tree, const std::filesystem::path& datPath, CurrentPuzzle& current,
                GridState& grid);

// The grid part of LoadPuzzle: geometry, SolutionText, CellText, CellInk and NumbersMode from a
// file ScanPuzzleFile accepted.
void ReadPuzzleGrid(const TextBuffer& file, const PuzzleFileLayout& layout, GridState& grid);

// Writes the progress, the *STRING= value, current.savedClock and current.bestTime into the
// loaded file and replaces the file on disk with it; then the notes file beside it. Nothing in
// solver mode or for a grid opened without a file. The caller runs the answer check first. A failed
// write leaves the old file as it was, skips the notes, and says which file failed and why; telling
// the player is the caller's.
SaveResult SavePuzzle(CurrentPuzzle& current, const GridState& grid);

} // namespace game::inline content
