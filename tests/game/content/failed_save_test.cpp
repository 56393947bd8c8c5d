// A save that fails is told to the player by name and reason, and loses nothing already saved.
// The failures are real: a full memory file system (where the machine lets the test mount one), a
// folder or a FIFO where the notes file goes.

#include "game/content/profiles.h"
#include "game/content/puzzle_file.h"
#include "game/content/puzzle_list.h"
#include "game/content/puzzle_notes.h"
#include "game/content/puzzle_records.h"
#include "game/engine/cell_notes.h"
#include "tests/game/content/content_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tiny_file_system.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using namespace game;
using game::content::test::CreateJunior;
using game::content::test::FixedGenerator;
using game::content::test::InstalledContent;
using game::content::test::Made;
namespace fs = std::filesystem;

// Cell (0,1) is empty in the fixed puzzle; its answer is 2.
void EnterAnswer(Made& made) {
    made.grid.CellText[game::CompactIndex(made.grid, 0, 1)] = "2";
}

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
    tests::support::TinyFileSystem disk(tiny);
    if (!disk.mounted()) {
        GTEST_SKIP() << "this machine does not let the test mount a file system";
    }
    const fs::path moved = tiny / made.current.path.filename();
    fs::copy_file(made.current.DatPath(), fs::path(moved) += ".dat");
    made.current.path = moved;
    const std::string before = tests::support::ReadFile(made.current.DatPath());
    disk.Fill();
    EnterAnswer(made);

    ContentPuzzleRecords records(content.tree, made.current, made.grid);
    EXPECT_FALSE(records.SaveOrTell());
    EXPECT_EQ(Told(content), "File Access Problem: Your answers could not be saved in the file " +
                                 made.current.DatPath().string() + " (the disk is full).\n");
    EXPECT_EQ(tests::support::ReadFile(made.current.DatPath()), before);
    EXPECT_FALSE(content.Ended());
}

struct NotesCase {
    const char* what;
    std::function<void(const fs::path& notes)> plant;
    const char* reason;
};

TEST(FailedSave, SomethingInTheNotesFilesPlaceIsToldAndTheAnswersAreSaved) {
    const NotesCase cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "it is a folder"},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         "it is not a regular file"},
    };
    for (const NotesCase& c : cases) {
        InstalledContent content;
        ASSERT_TRUE(content.Open());
        Made made;
        CreateJunior(content, made);
        const fs::path notes = NotesFilePath(made.current.path);
        c.plant(notes);
        const fs::file_type planted = fs::symlink_status(notes).type();
        EnterAnswer(made);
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
        ASSERT_TRUE(LoadPuzzle(content.tree, made.current.DatPath(), again.current, again.grid));
        EXPECT_EQ(again.grid.CellText[game::CompactIndex(again.grid, 0, 1)], "2") << c.what;
        EXPECT_FALSE(content.Ended()) << c.what;
    }
}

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

namespace {

// One of the player's files the game writes: what the player is told was not saved, where it
// goes, the write, and what else must hold after it failed.
struct Writer {
    const char* what;
    std::function<fs::path(InstalledContent&, Made&)> target;
    std::function<bool(InstalledContent&, Made&)> write;
    std::function<void(InstalledContent&, Made&)> checkAfter;
    bool readFirst; // the file is read before it is written, so only a regular file gets that far
    // The file that fails first when the whole disk does, where it is another.
    const char* firstOnDisk = nullptr;
    // False where another writer's file fails first on a failing disk (the notes: the answers).
    bool diskWide = true;
};

std::vector<Writer> Writers() {
    const auto scores = [](InstalledContent& c, Made&) { return c.File("highscores.txt"); };
    const auto list = [](InstalledContent& c, Made&) { return c.File("puzzlelist.txt"); };
    const auto save = [](InstalledContent& c, Made& made) {
        ContentPuzzleRecords records(c.tree, made.current, made.grid);
        return records.SaveOrTell();
    };
    return {
        {"answers", [](InstalledContent&, Made& made) { return made.current.DatPath(); },
         [=](InstalledContent& c, Made& made) {
             EnterAnswer(made);
             return save(c, made);
         },
         nullptr, false},
        {"notes", [](InstalledContent&, Made& made) { return NotesFilePath(made.current.path); },
         [=](InstalledContent& c, Made& made) {
             made.grid.Notes[CompactIndex(made.grid, 0, 3)] = 0b1000;
             return save(c, made);
         },
         nullptr, false, nullptr, false},
        {"score", scores,
         [](InstalledContent& c, Made&) { return WriteProfileScore(c.tree, 0, 1120); }, nullptr,
         true},
        {"profile", scores,
         [](InstalledContent& c, Made&) {
             ProfileFile file(c.tree);
             return file.Load() && file.StoreName(1, "Ada");
         },
         [](InstalledContent& c, Made&) {
             ProfileFile file(c.tree);
             ASSERT_TRUE(file.Load());
             EXPECT_TRUE(file.Records()[1].IsEmpty()) << "the name is not shown as stored";
         },
         true},
        {"time and score", list,
         [](InstalledContent& c, Made& made) {
             return RecordPuzzleTime(c.tree, made.current.serialNumber, 1234);
         },
         nullptr, true},
        {"new puzzle", list,
         [](InstalledContent& c, Made&) {
             FixedGenerator generator;
             Made second;
             return CreatePuzzle(c.tree, 'E', "Book4", generator, second.grid, second.current);
         },
         [](InstalledContent& c, Made&) {
             EXPECT_FALSE(fs::exists(c.File("Book4/sk4E000002.dat")))
                 << "a puzzle the list does not name is not left behind";
         },
         true, "Book4/sk4E000002.dat"},
        {"puzzle list", list,
         [](InstalledContent& c, Made&) {
             auto listing = BuildPuzzleList(c.tree, PuzzleTypeOfFolder("Book4"));
             c.dialogs.QueueAnswer(platform::MessageAnswer::Yes);
             return listing && DeletePuzzle(c.tree, *listing, listing->newRows);
         },
         nullptr, true},
    };
}

// A fault put in a writer's way: how to set it up on the target (after the puzzle was made), and
// the reason the player must read.
struct Fault {
    const char* name;
    std::function<bool(const fs::path& target, tests::support::TinyFileSystem& disk)> plant;
    const char* reason;
    bool onlyForUnreadTargets;
    bool diskWide = false;
};

std::vector<Fault> Faults() {
    return {
        {"a read-only file",
         [](const fs::path& target, tests::support::TinyFileSystem&) {
             if (!fs::exists(target)) {
                 tests::support::WriteFile(target, "");
             }
             fs::permissions(target, fs::perms(0444));
             return true;
         },
         "the file is read-only", false},
        {"a full disk",
         [](const fs::path&, tests::support::TinyFileSystem& disk) {
             disk.Fill();
             return true;
         },
         "the disk is full", false, true},
        {"a read-only disk",
         [](const fs::path&, tests::support::TinyFileSystem& disk) { return disk.MakeReadOnly(); },
         "the disk is read-only", false, true},
        {"a FIFO at the name",
         [](const fs::path& target, tests::support::TinyFileSystem&) {
             fs::remove(target);
             return mkfifo(target.c_str(), 0600) == 0;
         },
         "it is not a regular file", true},
        {"a folder at the name",
         [](const fs::path& target, tests::support::TinyFileSystem&) {
             fs::remove(target);
             return fs::create_directory(target);
         },
         "it is a folder", true},
    };
}

// What a file or whatever holds its name is, to compare before and after.
std::string Snapshot(const fs::path& path) {
    const fs::file_type type = fs::symlink_status(path).type();
    if (type == fs::file_type::regular) {
        return "file: " + tests::support::ReadFile(path);
    }
    return type == fs::file_type::not_found ? "nothing" : "not a file";
}

} // namespace

// Every write of the player's files, against every fault: the file stays as it was (old, never a
// part), the player is told which file and why, and nothing the write would have recorded is
// shown as recorded.
TEST(FailedSave, EveryWriterTellsEveryFaultAndKeepsTheOldFile) {
    for (const Writer& writer : Writers()) {
        for (const Fault& fault : Faults()) {
            if ((fault.onlyForUnreadTargets && writer.readFirst) ||
                (fault.diskWide && !writer.diskWide)) {
                continue;
            }
            const std::string label = std::string(writer.what) + " / " + fault.name;
            InstalledContent content;
            // The content folder on a small disk of its own.
            const fs::path folder = content.File("");
            const fs::path aside = content.temp / "aside";
            fs::rename(folder, aside);
            tests::support::TinyFileSystem disk(folder, "1m");
            if (!disk.mounted()) {
                GTEST_SKIP() << "this machine does not let the test mount a file system";
            }
            fs::copy(aside, folder, fs::copy_options::recursive);
            ASSERT_TRUE(content.Open()) << label;
            Made made;
            CreateJunior(content, made);
            const fs::path target = fault.diskWide && writer.firstOnDisk
                                        ? content.File(writer.firstOnDisk)
                                        : writer.target(content, made);
            ASSERT_TRUE(fault.plant(target, disk)) << label;
            const std::string before = Snapshot(target);
            content.dialogs.Clear();

            EXPECT_FALSE(writer.write(content, made)) << label;
            ASSERT_FALSE(content.dialogs.messages().empty()) << label;
            EXPECT_EQ(content.LastMessage(),
                      std::string("Your ") + writer.what + " could not be saved in the file " +
                          target.lexically_normal().string() + " (" + fault.reason + ").")
                << label;
            EXPECT_EQ(Snapshot(target), before) << label;
            if (writer.checkAfter) {
                writer.checkAfter(content, made);
            }
            EXPECT_FALSE(content.Ended()) << label;
        }
    }
}
