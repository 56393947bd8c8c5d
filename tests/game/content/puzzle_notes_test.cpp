// The notes file beside a puzzle file: written with the save, read back on loading, and never
// trusted: anything but this puzzle's own well-formed notes file is passed over.

#include "game/content/puzzle_file.h"
#include "game/content/puzzle_notes.h"
#include "game/engine/cell_notes.h"
#include "tests/game/content/content_fixture.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace {

using namespace game;
using game::content::test::CreateJunior;
using game::content::test::FixedGenerator;
using game::content::test::InstalledContent;
using game::content::test::Made;
namespace fs = std::filesystem;

// A new Sudoku Junior puzzle, loaded as the menu does. The fixed generator's grid, worked from its
// pattern (value (2 * (row % 2) + row / 2 + column) % 4 + 1, a clue where row + column is even):
//   1 2 3 4      1 . 3 .
//   3 4 1 2      . 4 . 2
//   2 3 4 1      2 . 4 .
//   4 1 2 3      . 1 . 3
const std::string GIVENS = "1*3**4*22*4**1*3";

// Returns a reference into the grid's note masks, so a test sets a cell's notes by assigning to
// the result and reads them by comparing it.
NoteMask& NotesAt(GridState& grid, int row, int column) {
    return grid.Notes[CompactIndex(grid, row, column)];
}

// The notes file's path comes from the puzzle file's path; the first test checks that its name is
// the serial number plus ".notes".
fs::path NotesPath(const Made& made) {
    return NotesFilePath(made.current.path);
}

// The file the game writes for notes 2 and 3 at (0,1) and 2 at (3,2) of the puzzle `serial`.
std::string NotesText(const std::string& serial) {
    // Bit k of a mask stands for value k + 1, so 0b0110 at (0,1) is written "23" and 0b0010 at
    // (3,2) is "2". The serial and givens come before the notes, which lets a load tell this
    // puzzle's file from another's. Every cell is quoted, four to a CRLF-ended row, and a closing
    // "@" line follows.
    return "*SERIALNUMBER=\r\n\"" + serial + "\"\r\n*PROBLEM=\r\n\"" + GIVENS +
           "\"\r\n*NOTES=\r\n"
           "\"\",\"23\",\"\",\"\"\r\n"
           "\"\",\"\",\"\",\"\"\r\n"
           "\"\",\"\",\"\",\"\"\r\n"
           "\"\",\"\",\"2\",\"\"\r\n"
           "@\r\n";
}

TEST(PuzzleNotes, SavedBesideThePuzzleAndReadBackOnLoading) {
    InstalledContent content;
    ASSERT_TRUE(content.Open());
    Made made;
    CreateJunior(content, made);
    // Taken before any save, so the size check after saving shows that the notes added nothing to
    // the puzzle file.
    const std::string datBefore = tests::support::ReadFile(made.current.DatPath());
    EXPECT_EQ(NotesPath(made).filename(), made.current.serialNumber + ".notes");
    EXPECT_FALSE(fs::exists(NotesPath(made)));

    // Cell (0,1) is not a given (it is '.' in GIVENS), so these notes are kept.
    NotesAt(made.grid, 0, 1) = 0b0110;
    NotesAt(made.grid, 3, 2) = 0b0010;
    NotesAt(made.grid, 0, 0) = 0b1000; // a given keeps no notes: not written
    ASSERT_TRUE(SavePuzzle(made.current, made.grid));
    EXPECT_EQ(tests::support::ReadFile(NotesPath(made)), NotesText(made.current.serialNumber));
    // The puzzle file keeps its own layout: nothing of the notes goes into it.
    EXPECT_EQ(tests::support::ReadFile(made.current.DatPath()).size(), datBefore.size());

    // A fresh Made holds no notes, so anything found after loading came from the notes file.
    Made again;
    ASSERT_TRUE(LoadPuzzle(content.tree, made.current.DatPath(), again.current, again.grid));
    EXPECT_EQ(NotesAt(again.grid, 0, 1), 0b0110);
    EXPECT_EQ(NotesAt(again.grid, 3, 2), 0b0010);
    // The given's 0b1000 was never written, so it cannot come back.
    EXPECT_EQ(NotesAt(again.grid, 0, 0), 0);

    // Without notes the file goes, and a later load finds none.
    again.grid.Notes.fill(0);
    // With every mask zero, the save deletes the notes file rather than writing an empty one.
    ASSERT_TRUE(SavePuzzle(again.current, again.grid));
    EXPECT_FALSE(fs::exists(NotesPath(made)));
    Made third;
    ASSERT_TRUE(LoadPuzzle(content.tree, made.current.DatPath(), third.current, third.grid));
    // NoteMasks{} is value-initialised, so this checks that every cell's mask is zero.
    EXPECT_EQ(third.grid.Notes, NoteMasks{});
}

TEST(PuzzleNotes, NotesOfAFilledCellAreDroppedOnLoading) {
    InstalledContent content;
    ASSERT_TRUE(content.Open());
    Made made;
    CreateJunior(content, made);
    std::string text = NotesText(made.current.serialNumber);
    // A 4 noted in the given at (0,0).
    text.replace(text.find("*NOTES=\r\n\"\""), 11, "*NOTES=\r\n\"4\"");
    // The 11 replaced bytes are the *NOTES= tag, its line end and the first cell's empty quotes.
    // Cell (0,0), a given, now carries a 4 while the rest of the file stays well formed.
    tests::support::WriteFile(NotesPath(made), text);
    Made again;
    ASSERT_TRUE(LoadPuzzle(content.tree, made.current.DatPath(), again.current, again.grid));
    // Only the filled cell's note is dropped; the other cells' notes still load, so the file is
    // not rejected as a whole.
    EXPECT_EQ(NotesAt(again.grid, 0, 0), 0);
    EXPECT_EQ(NotesAt(again.grid, 0, 1), 0b0110);
    EXPECT_EQ(NotesAt(again.grid, 3, 2), 0b0010);
}

// Each case puts one kind of file, or something that is not a file, in the notes file's place.
// `used` is true only when the loaded notes must match the valid text.
struct HostileCase {
    const char* what;
    // Puts something in the notes file's place; `valid` is the text the game would write.
    std::function<void(const fs::path& notes, const std::string& valid, const fs::path& temp)>
        plant;
    bool used; // the notes are taken
};

// `from` must occur in `text`, and only its first occurrence is replaced.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

void Write(const fs::path& path, const std::string& text) {
    tests::support::WriteFile(path, text);
}

// Only the first case is the game's own file; every other case changes one thing, such as the
// file's type, its size, its layout, a value or which puzzle it names.
TEST(PuzzleNotes, ANotesFileThatIsNotThisPuzzlesOwnIsPassedOver) {
    const HostileCase cases[] = {
        {"the game's own file", [](auto& p, auto& v, auto&) { Write(p, v); }, true},
        {"a folder", [](auto& p, auto&, auto&) { fs::create_directory(p); }, false},
        {"a link to a good file",
         [](auto& p, auto& v, auto& t) {
             // The link's target holds valid text, so only the link itself is what gets it passed
             // over.
             Write(t / "elsewhere.notes", v);
             fs::create_symlink(t / "elsewhere.notes", p);
         },
         false},
        {"a FIFO", [](auto& p, auto&, auto&) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, false},
        {"longer than the bound",
         [](auto& p, auto& v, auto&) { Write(p, v + std::string(NOTES_FILE_LIMIT, ' ')); }, false},
        {"empty", [](auto& p, auto&, auto&) { Write(p, ""); }, false},
        {"garbage",
         [](auto& p, auto&, auto&) { Write(p, std::string("\0\xff\"\"\"*NOTES=\"1\"", 15)); },
         false},
        {"cut off in a value", [](auto& p, auto& v, auto&) { Write(p, v.substr(0, 70)); }, false},
        {"a cell short",
         [](auto& p, auto& v, auto&) { Write(p, Replaced(v, "\"\",\"2\"", "\"2\"")); }, false},
        {"a cell over",
         [](auto& p, auto& v, auto&) { Write(p, Replaced(v, "\"2\"", "\"2\",\"\"")); }, false},
        {"a value beyond the grid",
         [](auto& p, auto& v, auto&) { Write(p, Replaced(v, "23", "25")); }, false},
        {"a zero", [](auto& p, auto& v, auto&) { Write(p, Replaced(v, "23", "03")); }, false},
        {"a letter", [](auto& p, auto& v, auto&) { Write(p, Replaced(v, "23", "B")); }, false},
        {"a value twice", [](auto& p, auto& v, auto&) { Write(p, Replaced(v, "23", "232")); },
         false},
        {"another puzzle's name",
         [](auto& p, auto& v, auto&) { Write(p, Replaced(v, "sk4E", "sk4M")); }, false},
        {"another puzzle's givens",
         [](auto& p, auto& v, auto&) { Write(p, Replaced(v, GIVENS, "1*3**4*22*4**1*4")); }, false},
        {"no givens", [](auto& p, auto& v, auto&) { Write(p, Replaced(v, "*PROBLEM=", "*P=")); },
         false},
    };
    // Each case gets a fresh install and puzzle, so nothing planted by one case is left for the
    // next.
    for (const HostileCase& c : cases) {
        InstalledContent content;
        ASSERT_TRUE(content.Open());
        Made made;
        CreateJunior(content, made);
        c.plant(NotesPath(made), NotesText(made.current.serialNumber), content.temp.path());
        Made loaded;
        EXPECT_TRUE(LoadPuzzle(content.tree, made.current.DatPath(), loaded.current, loaded.grid))
            << c.what;
        // A passed-over file must leave both cells with no notes, not partly read ones.
        EXPECT_EQ(NotesAt(loaded.grid, 0, 1), c.used ? 0b0110 : 0) << c.what;
        EXPECT_EQ(NotesAt(loaded.grid, 3, 2), c.used ? 0b0010 : 0) << c.what;
        // Passed over in silence: notes are a comfort, and the game goes on.
        EXPECT_TRUE(content.dialogs.messages().empty()) << c.what;
        EXPECT_FALSE(content.Ended()) << c.what;
    }
}

// The notes file's place holds a link to a file outside the puzzle's folder, and the test is run
// both with notes and without them.
TEST(PuzzleNotes, ALinkInTheNotesFilesPlaceIsReplacedNeverWrittenThrough) {
    for (bool withNotes : {true, false}) {
        InstalledContent content;
        ASSERT_TRUE(content.Open());
        Made made;
        CreateJunior(content, made);
        const fs::path victim = content.temp / "victim.txt";
        Write(victim, "keep me");
        fs::create_symlink(victim, NotesPath(made));
        NotesAt(made.grid, 0, 1) = withNotes ? 0b0110 : 0;
        EXPECT_TRUE(SavePuzzle(made.current, made.grid));
        // The link's target keeps its text, so the save did not write through the link.
        EXPECT_EQ(tests::support::ReadFile(victim), "keep me");
        // symlink_status does not follow links. A regular file means the link was replaced by a
        // real notes file; not_found means that, with no notes to save, the link was removed.
        EXPECT_EQ(fs::symlink_status(NotesPath(made)).type(),
                  withNotes ? fs::file_type::regular : fs::file_type::not_found);
    }
}

TEST(PuzzleNotes, AFolderInTheNotesFilesPlaceLosesTheNotesButNotTheProgress) {
    InstalledContent content;
    ASSERT_TRUE(content.Open());
    Made made;
    CreateJunior(content, made);
    fs::create_directory(NotesPath(made));
    // Progress in a non-given cell, saved alongside notes that cannot be written.
    made.grid.CellText[game::CompactIndex(made.grid, 0, 1)] = "2";
    NotesAt(made.grid, 0, 3) = 0b1000;
    // The save reports failure because the notes could not be written, yet the load below shows
    // the cell's progress was kept.
    EXPECT_FALSE(SavePuzzle(made.current, made.grid));
    EXPECT_TRUE(fs::is_directory(NotesPath(made)));
    Made again;
    ASSERT_TRUE(LoadPuzzle(content.tree, made.current.DatPath(), again.current, again.grid));
    EXPECT_EQ(again.grid.CellText[game::CompactIndex(again.grid, 0, 1)], "2");
    EXPECT_EQ(NotesAt(again.grid, 0, 3), 0);
}

} // namespace
