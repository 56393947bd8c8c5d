// A save that fails is told to the player by name and reason, and loses nothing already saved.
// The failures are real: a full memory file system (where the machine lets the test mount one), a
// folder or a FIFO where the notes file goes.

#include "game/content/puzzle_file.h"
#include "game/content/puzzle_notes.h"
#include "game/content/puzzle_records.h"
#include "game/engine/cell_notes.h"
#include "tests/content/content_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tiny_file_system.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace {

using namespace gridlark;
using contenttest::CreateJunior;
using contenttest::FixedGenerator;
using contenttest::InstalledContent;
using contenttest::Made;
namespace fs = std::filesystem;

// Cell (0,1) is empty in the fixed puzzle; its answer is 2.
void EnterAnswer(Made& made) {
    made.grid.CellText[LayoutIndex(0, 1)] = "2";
}

// Joins every dialog shown as "title: text" plus a newline, so an empty result means nothing was
// shown, and an exact match also proves only one message came.
std::string Told(const InstalledContent& content) {
    std::string told;
    for (const auto& message : content.dialogs.messages()) {
        told += message.title + ": " + message.text + "\n";
    }
    return told;
}

TEST(FailedSave, AFullDiskIsToldAndTheOldFileStaysWhole) {
    InstalledContent content;
    ASSERT_TRUE(content.Open());
    Made made;
    CreateJunior(content, made);
    const fs::path tiny = content.temp / "tiny";
    testsupport::TinyFileSystem disk(tiny);
    if (!disk.mounted()) {
        GTEST_SKIP() << "this machine does not let the test mount a file system";
    }
    // The copy is named after the moved path plus ".dat", so once the puzzle's path points at it,
    // DatPath names the copy on the small file system.
    const fs::path moved = tiny / made.current.path.filename();
    fs::copy_file(made.current.DatPath(), fs::path(moved) += ".dat");
    made.current.path = moved;
    // Read before the disk is filled, so the final comparison proves the failed save left the old
    // bytes whole.
    const std::string before = testsupport::ReadFile(made.current.DatPath());
    // Filled only after the copy, so the file exists intact but no room is left for the new write.
    disk.Fill();
    EnterAnswer(made);

    ContentPuzzleRecords records(content.tree, made.current, made.grid);
    EXPECT_FALSE(records.SaveOrTell());
    EXPECT_EQ(Told(content), "File Access Problem: Your answers could not be saved in the file " +
                                 made.current.DatPath().string() + " (No space left on device).\n");
    EXPECT_EQ(testsupport::ReadFile(made.current.DatPath()), before);
    // A failed save must not end the session.
    EXPECT_FALSE(content.Ended());
}

// One planted obstacle: what labels the case in failure output, plant puts something that is not a
// regular file at the notes path, and reason is the error text expected inside the parentheses.
struct NotesCase {
    const char* what;
    std::function<void(const fs::path& notes)> plant;
    const char* reason;
};

TEST(FailedSave, SomethingInTheNotesFilesPlaceIsToldAndTheAnswersAreSaved) {
    const NotesCase cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "Is a directory"},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         "Not a regular file"},
    };
    // Each case starts from fresh content and a new puzzle, so one case's planted object never
    // meets the next.
    for (const NotesCase& c : cases) {
        InstalledContent content;
        ASSERT_TRUE(content.Open());
        Made made;
        CreateJunior(content, made);
        const fs::path notes = NotesFilePath(made.current.path);
        c.plant(notes);
        // The kind of thing planted is taken without following links, so the later check proves
        // the save neither replaced nor removed it.
        const fs::file_type planted = fs::symlink_status(notes).type();
        EnterAnswer(made);
        // A note on cell (0,3) gives the save notes to write, so it reaches the planted notes
        // path.
        made.grid.Notes[CompactIndex(made.grid, 0, 3)] = 0b1000;

        ContentPuzzleRecords records(content.tree, made.current, made.grid);
        EXPECT_FALSE(records.SaveOrTell()) << c.what;
        // The first puzzle the type makes, named by its full path.
        EXPECT_EQ(Told(content), "File Access Problem: Your notes could not be saved in the file " +
                                     content.File("Book4/sk4E000001.notes").string() + " (" +
                                     c.reason + ").\n")
            << c.what;
        EXPECT_EQ(fs::symlink_status(notes).type(), planted) << c.what;
        Made again;
        // Reloaded from disk into a fresh record to prove the answer reached the puzzle file even
        // though the notes failed.
        ASSERT_TRUE(LoadPuzzle(content.tree, made.current.DatPath(), again.current, again.grid));
        EXPECT_EQ(again.grid.CellText[LayoutIndex(0, 1)], "2") << c.what;
        EXPECT_FALSE(content.Ended()) << c.what;
    }
}

// The same answer and note with nothing in the way: the save reports success, no dialog appears,
// and the notes file is created as a regular file.
TEST(FailedSave, ASaveThatWorksSaysNothing) {
    InstalledContent content;
    ASSERT_TRUE(content.Open());
    Made made;
    CreateJunior(content, made);
    EnterAnswer(made);
    made.grid.Notes[CompactIndex(made.grid, 0, 3)] = 0b1000;
    ContentPuzzleRecords records(content.tree, made.current, made.grid);
    EXPECT_TRUE(records.SaveOrTell());
    EXPECT_EQ(Told(content), "");
    EXPECT_TRUE(fs::is_regular_file(NotesFilePath(made.current.path)));
}

} // namespace
