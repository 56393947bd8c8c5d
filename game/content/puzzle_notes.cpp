// Writing a puzzle's notes file and reading it back only when it fits this very puzzle.

#include "game/content/puzzle_notes.h"

#include "game/content/replace_file.h"
#include "game/engine/cell_notes.h"
#include "game/engine/symbols.h"
#include "platform/system/regular_file.h"

#include <algorithm>
#include <system_error>

namespace game::inline content {

namespace {

// Only empty cells count, so notes left on a filled cell never cause a notes file; this matches
// NotesFileText, which writes such cells as empty values.
bool AnyNotes(const GridState& grid) {
    for (int r = 0; r < grid.Shape.size; ++r) {
        for (int c = 0; c < grid.Shape.size; ++c) {
            if (grid.CellText[CompactIndex(grid, r, c)].empty() &&
                grid.Notes[CompactIndex(grid, r, c)] != 0) {
                return true;
            }
        }
    }
    return false;
}

// The notes of one cell as written in the file: the value of each character, once each, within
// the grid's symbols.
std::optional<NoteMask> ParseCellNotes(const std::string& text, int xsize) {
    // Each character's value is ch - '0'. With xsize 6, "135" gives the bits of 1, 3 and 5; "7",
    // "0", "33" or a letter give nullopt; an empty text gives 0, no notes.
    NoteMask notes = 0;
    for (char ch : text) {
        const int value = ch - '0';
        if (value < 1 || value > xsize || (notes & NoteBit(value)) != 0) {
            return std::nullopt;
        }
        notes |= NoteBit(value);
    }
    return notes;
}

// Whether `key` is followed by exactly `expected` as its quoted value.
bool HasValue(TextBuffer& buffer, const char* key, const std::string& expected) {
    // FindKey always searches from the start of the buffer, so the order of *SERIALNUMBER= and
    // *PROBLEM= in the file does not matter; the value is the next quoted text after the key.
    if (!buffer.FindKey(key)) {
        return false;
    }
    auto value = buffer.ReadQuotedAt();
    return value && value->closed && value->text == expected;
}

} // namespace

std::filesystem::path NotesFilePath(const std::filesystem::path& puzzlePath) {
    auto path = puzzlePath;
    // += appends to the whole file name instead of changing an extension, so "Book1/sk9E000003"
    // becomes "Book1/sk9E000003.notes".
    path += NOTES_EXTENSION;
    return path;
}

std::string GivensOf(const TextBuffer& file, const PuzzleFileLayout& layout) {
    std::string givens;
    for (std::size_t position : layout.problem) {
        givens += file.At(position);
    }
    return givens;
}

std::string NotesFileText(const std::string& serialNumber, const std::string& givens,
                          const GridState& grid) {
    std::string text = "*SERIALNUMBER=\r\n\"" + serialNumber + "\"\r\n*PROBLEM=\r\n\"" + givens +
                       "\"\r\n*NOTES=\r\n";
    for (int r = 0; r < grid.Shape.size; ++r) {
        for (int c = 0; c < grid.Shape.size; ++c) {
            // A filled cell is written as an empty value, so the file still holds exactly one
            // value per cell for ParseNotesFile to count.
            const NoteMask notes = grid.CellText[CompactIndex(grid, r, c)].empty()
                                       ? grid.Notes[CompactIndex(grid, r, c)]
                                       : NoteMask{0};
            text += '"';
            for (int v = 1; v <= grid.Shape.size; ++v) {
                if ((notes & NoteBit(v)) != 0) {
                    text += DigitOf(v);
                }
            }
            // Values in a row are separated by commas, with none after the last; each row then
            // ends in CR LF.
            text += c + 1 < grid.Shape.size ? "\"," : "\"";
        }
        text += "\r\n";
    }
    return text + "@\r\n";
}

std::optional<NoteMasks> ParseNotesFile(std::string_view bytes, const std::string& serialNumber,
                                        const std::string& givens, const GridState& grid) {
    const auto cells = static_cast<std::size_t>(grid.Shape.cells());
    TextBuffer buffer;
    // A givens string of the wrong length cannot match a file written for this shape, so it is
    // refused before the bytes are examined. Bytes longer than TEXT_BUFFER_SIZE fail LoadBytes.
    if (givens.size() != cells || buffer.LoadBytes(bytes) != TextBuffer::LoadResult::Loaded ||
        !HasValue(buffer, "*SERIALNUMBER=", serialNumber) ||
        !HasValue(buffer, "*PROBLEM=", givens) || !buffer.FindKey("*NOTES=")) {
        return std::nullopt;
    }
    NoteMasks masks{};
    for (int r = 0; r < grid.Shape.size; ++r) {
        for (int c = 0; c < grid.Shape.size; ++c) {
            // Values are read in row-major order, starting after the *NOTES= key; each read
            // continues after the previous value's closing quote.
            auto value = buffer.ReadQuotedAt();
            if (!value || !value->closed) {
                return std::nullopt;
            }
            auto notes = ParseCellNotes(value->text, grid.Shape.size);
            if (!notes) {
                return std::nullopt;
            }
            // A filled cell's value must still parse, but its notes are dropped.
            if (grid.CellText[CompactIndex(grid, r, c)].empty()) {
                masks[CompactIndex(grid, r, c)] = *notes;
            }
        }
    }
    // One value a cell, no more.
    if (buffer.ReadQuotedAt()) {
        return std::nullopt;
    }
    return masks;
}

NoteMasks ReadNotesFile(const std::filesystem::path& path, const std::string& serialNumber,
                        const std::string& givens, const GridState& grid) {
    std::error_code error;
    // symlink_status does not follow links, so a link to a regular file is not read. A status
    // error also yields a type other than regular, and so no notes.
    if (std::filesystem::symlink_status(path, error).type() !=
        std::filesystem::file_type::regular) {
        return {};
    }
    std::string bytes;
    if (platform::ReadRegularFile(path, NOTES_FILE_LIMIT, bytes) != platform::ReadResult::Read) {
        return {};
    }
    // Any mismatch or damage gives all-empty masks rather than an error.
    return ParseNotesFile(bytes, serialNumber, givens, grid).value_or(NoteMasks{});
}

SaveResult WriteNotesFile(const std::filesystem::path& path, const std::string& serialNumber,
                          const std::string& givens, const GridState& grid) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_type type = fs::symlink_status(path, error).type();
    const bool notes = AnyNotes(grid);
    // A link is removed whether or not there are notes, so ReplaceFile never writes through it. A
    // regular file is removed only when there are no notes left to keep.
    if (type == fs::file_type::symlink || (type == fs::file_type::regular && !notes)) {
        if (!fs::remove(path, error)) {
            return SaveOutcome(NOTES_SAVED, path, platform::WriteResult{error.value()});
        }
    }
    if (!notes) {
        // Nothing to keep; anything but a file of ours there is left alone.
        return {};
    }
    // OldTail::Drop makes the file exactly the new text, so fewer notes leave nothing of an older,
    // longer file.
    return SaveOutcome(NOTES_SAVED, path,
                       ReplaceFile(path, NotesFileText(serialNumber, givens, grid), OldTail::Drop));
}

} // namespace game::inline content
