// Writes each stored puzzle's file from its folder's template and adds it to the staged list.

#include "tools/seed-maker/stored_writer.h"

#include "game/content/puzzle_file.h"
#include "game/content/puzzle_list.h"
#include "game/content/puzzle_names.h"
#include "game/content/replace_file.h"
#include "game/content/text_buffer.h"
#include "game/engine/puzzle_types.h"
#include "tools/seed-maker/stored_puzzles.h"

#include <map>

namespace tools::inline seed_maker {
namespace {

namespace fs = std::filesystem;

// Returns false, with the path on `log`, unless the text file loads fully.
bool Load(game::TextBuffer& buffer, const fs::path& path, std::ostream& log) {
    if (buffer.LoadTextFile(path) != game::TextBuffer::LoadResult::Loaded) {
        log << "cannot read " << path << "\n";
        return false;
    }
    return true;
}

// Returns false, with the path on `log`, when ReplaceFile fails.
bool Write(const fs::path& path, std::string_view bytes, std::ostream& log) {
    if (!game::ReplaceFile(path, bytes, game::OldTail::Drop)) {
        log << "cannot write " << path << "\n";
        return false;
    }
    return true;
}

// Each position receives the single character of `symbols` at the same index.
void PutCells(game::TextBuffer& file, const std::vector<std::size_t>& positions,
              const std::string& symbols) {
    for (std::size_t i = 0; i < positions.size(); ++i) {
        file.Put(positions[i], std::string_view(&symbols[i], 1));
    }
}

// A puzzle file: the template with the grids and the name filled in, as the game creates one.
bool WritePuzzleFile(const game::TextBuffer& templateFile, const game::PuzzleFileLayout& layout,
                     const std::string& name, const std::string& seed, const fs::path& path,
                     std::ostream& log) {
    // The seed has one character per cell, so it must match the template's count of solution
    // cells.
    if (seed.size() != layout.solution.size()) {
        log << path << ": the template's grid does not fit a puzzle of its type\n";
        return false;
    }
    // The solution text keeps a clue's digit and turns a letter back into its digit ('c' becomes
    // '3'). The givens show the clue digits and '*' for every cell to solve.
    std::string solution(seed.size(), ' ');
    std::string givens(seed.size(), '*');
    for (std::size_t i = 0; i < seed.size(); ++i) {
        // Digits sort below lower-case letters, so any digit counts as a clue.
        const bool clue = seed[i] < 'a';
        solution[i] = clue ? seed[i] : static_cast<char>(seed[i] - 'a' + '1');
        if (clue) {
            givens[i] = seed[i];
        }
    }
    // A copy, so the cached template stays unchanged for the next puzzle of its type.
    game::TextBuffer file = templateFile;
    PutCells(file, layout.solution, solution);
    PutCells(file, layout.problem, givens);
    // The progress grid starts equal to the problem, which leaves the puzzle unsolved.
    PutCells(file, layout.progress, givens);
    file.Put(layout.serialStart, name);
    // Only the written part of the buffer goes to the file.
    return Write(path, file.Text().substr(0, file.WrittenLength()), log);
}

} // namespace

// Reads and checks the shipped list, makes as many puzzles as its spare bytes allow, and writes
// each one from its type's template. It then writes the staged list with the new entries. It stops
// at the first file it cannot read, scan or write.
bool WriteStoredPuzzles(const fs::path& shippedEdition, const fs::path& stagedEdition,
                        std::ostream& log) {
    game::TextBuffer list;
    const fs::path listPath = shippedEdition / game::PUZZLE_LIST_FILE;
    if (!Load(list, listPath, log)) {
        return false;
    }
    std::string error;
    const auto scan = game::ScanPuzzleList(list, error);
    if (!scan || !scan->threeParameters) {
        log << listPath << ": not a three-value puzzle list " << error << "\n";
        return false;
    }
    // The count comes from the bytes the shipped list already uses, within the size of a content
    // file.
    const std::vector<StoredPuzzle> puzzles =
        MakeStoredPuzzles(StoredPuzzleCount(scan->written, game::TEXT_BUFFER_SIZE));

    // Each type's template is loaded and scanned only for its first puzzle. Its staged folder is
    // created at the same time.
    std::map<int, std::pair<game::TextBuffer, game::PuzzleFileLayout>> templates;
    std::string entries;
    for (const StoredPuzzle& puzzle : puzzles) {
        const game::PuzzleType& type = *game::PuzzleTypeByNumber(puzzle.type);
        if (!templates.count(puzzle.type)) {
            const fs::path path = shippedEdition / type.folder / game::PUZZLE_TEMPLATE;
            game::TextBuffer file;
            if (!Load(file, path, log)) {
                return false;
            }
            auto layout = game::ScanPuzzleFile(file, error);
            if (!layout) {
                log << path << ": " << error << "\n";
                return false;
            }
            fs::create_directories(stagedEdition / type.folder);
            templates.emplace(puzzle.type, std::make_pair(std::move(file), std::move(*layout)));
        }
        const auto& [file, layout] = templates.at(puzzle.type);
        const std::string name =
            *game::PuzzleName(type.sizeDigit, puzzle.levelLetter, puzzle.number);
        if (!WritePuzzleFile(file, layout, name, puzzle.seed,
                             stagedEdition / type.folder / (name + ".dat"), log)) {
            return false;
        }
        // The type number, the quoted name and a quoted "999999", ending in CR LF.
        entries += std::to_string(puzzle.type) + ",\"" + name + "\",\"999999\",\r\n";
    }

    // The entries and a fresh end marker are written from where the old terminator began, so the
    // entries sit before it.
    const std::string end = std::to_string(game::PUZZLE_LIST_END) + "\r\n";
    list.Put(scan->terminator, entries + end);
    log << puzzles.size() << " stored puzzles written to " << stagedEdition << "\n";
    // The file is cut to the terminator's position plus the new text, so nothing past the new end
    // marker is kept.
    return Write(stagedEdition / game::PUZZLE_LIST_FILE,
                 list.Text().substr(0, scan->terminator + entries.size() + end.size()), log);
}

} // namespace tools::inline seed_maker
