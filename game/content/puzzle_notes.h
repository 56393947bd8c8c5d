// The player's notes of a stored puzzle, kept in a notes file beside the puzzle file.

#pragma once

#include "game/content/puzzle_file.h"
#include "game/content/replace_file.h"
#include "game/content/text_buffer.h"
#include "game/engine/grid_state.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace game::inline content {

// The player's notes of a stored puzzle live in a file of their own beside the puzzle file,
// `<folder>/<PuzzleName>.notes`, so the puzzle file keeps its layout. Keys stand alone on CR LF
// lines:
//   *SERIALNUMBER=   next line: the quoted name of the puzzle the notes belong to
//   *PROBLEM=        next line: one quoted value of XSIZE x YSIZE characters, each cell's given
//                     symbol or `*`, so notes never land on another puzzle that took the name
//   *NOTES=          XSIZE x YSIZE quoted values, one row a line: the values noted in the cell as
//                     ascending digits, empty for none
// and the file ends with an `@` line. A puzzle without notes has no notes file.
inline constexpr const char* NOTES_EXTENSION = ".notes";
// Far above the largest notes file (a 9 x 9 grid with every value noted in every cell).
inline constexpr std::size_t NOTES_FILE_LIMIT = 4096;

// `<puzzle>.notes` for the puzzle file `<puzzle>.dat`, given the path without ".dat".
std::filesystem::path NotesFilePath(const std::filesystem::path& puzzlePath);

// The *PROBLEM= value of a loaded puzzle file: one character a cell in compact order.
std::string GivensOf(const TextBuffer& file, const PuzzleFileLayout& layout);

// The notes file's text for the notes of `grid`'s empty cells.
std::string NotesFileText(const std::string& serialNumber, const std::string& givens,
                          const GridState& grid);

// The notes a file holds, when it is a notes file of this very puzzle (name and givens) and the
// grid's shape: exactly one value a cell, each made of distinct values of the grid. A cell that is
// filled keeps no notes. nullopt for anything else.
std::optional<NoteMasks> ParseNotesFile(std::string_view bytes, const std::string& serialNumber,
                                        const std::string& givens, const GridState& grid);

// The notes saved for the puzzle; none when there is no notes file or it cannot be used (a link,
// a folder, too long, damaged or another puzzle's): notes are a comfort and never stop a game.
NoteMasks ReadNotesFile(const std::filesystem::path& path, const std::string& serialNumber,
                        const std::string& givens, const GridState& grid);

// What the player is told was not saved when the notes file fails.
inline constexpr const char* NOTES_SAVED = "notes";

// Writes the grid's notes as the puzzle's notes file, replacing it all at once; with no notes the
// file is removed (and anything else in its place left alone). A link in its place is removed,
// never written through. Says which file could not be written or removed, and why.
SaveResult WriteNotesFile(const std::filesystem::path& path, const std::string& serialNumber,
                          const std::string& givens, const GridState& grid);

} // namespace game::inline content
