// Finds the puzzle files of each type's folder that a New placed but never listed, and lists them.

#include "game/content/interrupted_puzzles.h"

#include "game/content/puzzle_file.h"
#include "game/content/puzzle_list.h"
#include "game/content/puzzle_names.h"
#include "game/engine/puzzle_types.h"

#include <map>

namespace game::inline content {

namespace {

namespace fs = std::filesystem;

// The puzzle files of `type` in its folder that are newer than the list and numbered above
// `largest`, by number.
std::map<int, std::string> UnlistedNewerFiles(ContentTree& tree, const PuzzleType& type,
                                              int largest, fs::file_time_type listWritten) {
    std::map<int, std::string> found;
    std::error_code error;
    // With the error_code overload, a folder that cannot be opened ends the loop at once instead
    // of throwing, so that type adds no files.
    for (const auto& entry : fs::directory_iterator(tree.Path(type.folder), error)) {
        const std::string name = entry.path().stem().string();
        // A file is kept only if all of these hold: its extension is `.dat`, its stem is a puzzle
        // name, the name's third character is this type's size digit, its number is above the
        // largest the list holds, and it is a regular file in itself. symlink_status does not
        // follow links, so a link is refused.
        if (entry.path().extension() != ".dat" || !IsPuzzleName(name) ||
            name[2] != type.sizeDigit || PuzzleNumberOfName(name) <= largest ||
            entry.symlink_status(error).type() != fs::file_type::regular) {
            continue;
        }
        // A file whose write time cannot be read is skipped. A file that is not newer than the
        // list is one the list's last write already saw.
        const fs::file_time_type written = fs::last_write_time(entry.path(), error);
        if (!error && written > listWritten) {
            // Keying by number makes the caller take files in rising number order. If two names
            // share a number, emplace keeps the first one the folder yields.
            found.emplace(PuzzleNumberOfName(name), name);
        }
    }
    return found;
}

// Whether the file is a whole puzzle of `type` that names itself.
bool IsWholePuzzle(const fs::path& file, const std::string& name, const PuzzleType& type) {
    TextBuffer buffer;
    std::string error;
    // A file that cannot be loaded counts as not whole and stays unlisted.
    if (buffer.LoadTextFile(file) != TextBuffer::LoadResult::Loaded) {
        return false;
    }
    const auto layout = ScanPuzzleFile(buffer, error);
    // The type is compared by address with the entry from PuzzleTypes, so the shape must map to
    // this very type.
    return layout && layout->serialNumber == name && PuzzleTypeOfShape(layout->shape) == &type;
}

} // namespace

void ListInterruptedNewPuzzles(ContentTree& tree) {
    const fs::path listPath = tree.Path(PUZZLE_LIST_FILE);
    std::error_code error;
    // The list's write time is read before anything else, because each candidate file is judged
    // against it.
    const fs::file_time_type listWritten = fs::last_write_time(listPath, error);
    TextBuffer list;
    std::string scanError;
    if (error || list.LoadTextFile(listPath) != TextBuffer::LoadResult::Loaded) {
        return;
    }
    auto scan = ScanPuzzleList(list, scanError);
    // A list without threeParameters gets no entries, matching CreatePuzzle, which writes entries
    // only to such lists.
    if (!scan || !scan->threeParameters) {
        return;
    }
    bool added = false;
    for (const PuzzleType& type : PuzzleTypes()) {
        const ListedPuzzles listed = ListedPuzzlesOfType(*scan, type);
        std::size_t stored = listed.stored;
        for (const auto& [number, name] :
             UnlistedNewerFiles(tree, type, listed.largest, listWritten)) {
            // The place is found again for each file, because every entry put before it moves
            // where the next one goes.
            const auto place = NewEntryPlace(list, *scan);
            // Once the list has no place, or this type's stored rows plus the rows of one new
            // entry would reach MAX_LIST_ROWS, every later file of this type faces the same limit,
            // so the loop stops.
            if (!place || stored + type.newRows.size() >= MAX_LIST_ROWS) {
                break;
            }
            // The file is read only after room is known, so no file is loaded that could not be
            // listed.
            if (!IsWholePuzzle(PuzzleFilePath(tree, type.folder, name), name, type)) {
                continue;
            }
            PutNewEntry(list, *scan, *place, type, name);
            // PutNewEntry changed the text, so the offsets in the old scan are stale. If the
            // rescan fails, nothing has been written yet, so the file on disk is untouched.
            scan = ScanPuzzleList(list, scanError);
            if (!scan) {
                return;
            }
            ++stored;
            added = true;
        }
    }
    if (added) {
        // The list is written once, after every type, and only when something was added. A failure
        // is reported through Saved.
        tree.problems().Saved(WritePuzzleList(tree, list, "puzzle list"));
    }
}

} // namespace game::inline content
