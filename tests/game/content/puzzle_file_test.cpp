/*
 * Checks the puzzle file round trip. CreatePuzzle takes a generator's grid and writes a .dat file
 * from the folder's template. LoadPuzzle reads that file back into a CurrentPuzzle and a
 * GridState, and SavePuzzle writes progress, clock and best time into it. Each test opens its own
 * InstalledContent, and content.Open() has to succeed before any puzzle is made. Most tests then
 * create a puzzle with FixedGenerator and check either the file's bytes or the state after a
 * reload. Failure cases damage the file, block it, or cap the file size, then expect false, an
 * unchanged file and a message that names it.
 */
#include "game/content/puzzle_file.h"
#include "game/content/puzzle_list.h"
#include "tests/game/content/content_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using namespace game;
using game::content::test::FixedGenerator;
using game::content::test::InstalledContent;

// Holds the puzzle record and grid that CreatePuzzle fills, so the helper can hand both back
// through one out-parameter.
struct Made {
    CurrentPuzzle current;
    GridState grid;
};

// Creates a puzzle of `folder` and loads it as the menu does.
bool CreateAndLoad(InstalledContent& content, char level, const std::string& folder, Made& made) {
    FixedGenerator generator;
    if (!CreatePuzzle(content.tree, level, folder, generator, made.grid, made.current)) {
        return false;
    }
    // The generated state in `made` is overwritten by what the file holds, so each test starts
    // from exactly what LoadPuzzle produces.
    return LoadPuzzle(content.tree, made.current.DatPath(), made.current, made.grid);
}

// Row-major index that uses the grid's own size. On a 6 x 6 grid, row 5 column 0 is 5 * 6 + 0 =
// 30. It needs Shape.size to be set by a create or load first.
std::size_t Cell(const GridState& grid, int row, int column) {
    return static_cast<std::size_t>(row * grid.Shape.size + column);
}

// Every case shares one opened content, so the second Book1 puzzle is numbered 000002 and titled
// "02" because the first case already took 000001.
TEST(PuzzleFile, CreatedPuzzlesLoadWithTheGeneratedGrid) {
    struct Case {
        const char* folder;
        char level;
        int size, across, down;
        const char* name;
        const char* title; // type name, characters 9 and 10 of the name, level word
        std::int16_t target;
    };
    const std::vector<Case> cases = {
        {"Book1", 'E', 9, 3, 3, "sk9E000001", "Sudoku Classic 01: Easy", 5400},
        {"Book1", 'N', 9, 3, 3, "sk9N000002", "Sudoku Classic 02: Devilish", 15000},
        {"Book2", 'M', 8, 4, 2, "sk8M000001", "Sudoku Eight 01: Medium", 5400},
        {"Book3", 'E', 6, 3, 2, "sk6E000001", "Sudoku Mini 01: Easy", 2400},
        {"Book4", 'E', 4, 2, 2, "sk4E000001", "Sudoku Junior 01: Easy", 1800},
    };
    InstalledContent content;
    ASSERT_TRUE(content.Open());
    for (const auto& c : cases) {
        FixedGenerator generator;
        Made made;
        ASSERT_TRUE(
            CreatePuzzle(content.tree, c.level, c.folder, generator, made.grid, made.current))
            << c.name;
        // Each creation calls the generator exactly once, passing the level as a one-letter string
        // and the folder name unchanged.
        EXPECT_EQ(generator.calls, 1);
        EXPECT_EQ(generator.lastLevel, std::string(1, c.level));
        EXPECT_EQ(generator.lastFolder, c.folder);
        EXPECT_EQ(made.grid.PlayState, PLAYING);
        EXPECT_EQ(made.current.title, c.title);
        EXPECT_EQ(made.current.serialNumber, c.name);
        EXPECT_EQ(made.current.DatPath(), PuzzleFilePath(content.tree, c.folder, c.name));
        EXPECT_TRUE(std::filesystem::equivalent(
            made.current.DatPath(), content.File(std::string(c.folder) + "/" + c.name + ".dat")));

        // Reading into an empty GridState shows that LoadPuzzle sets the shape, texts and inks by
        // itself.
        GridState grid; // a fresh grid, as loading must set everything itself
        ASSERT_TRUE(LoadPuzzle(content.tree, made.current.DatPath(), made.current, grid));
        EXPECT_EQ(grid.Shape.size, c.size);
        EXPECT_EQ(grid.Shape.size, c.size);
        EXPECT_EQ(grid.Shape.boxWidth, c.across);
        EXPECT_EQ(grid.Shape.boxHeight, c.down);
        EXPECT_EQ(made.current.targetTime, c.target);
        EXPECT_EQ(made.current.level, LevelOfLetter(c.level));
        EXPECT_EQ(made.current.savedClock, 0); // 99999999 in the template: no saved clock
        // FixedGenerator only produces digits, so the loaded grid is in numbers mode; a letter in
        // the progress switches this off, as a later test shows.
        EXPECT_TRUE(grid.NumbersMode);
        for (int row = 0; row < c.size; ++row) {
            for (int column = 0; column < c.size; ++column) {
                const auto cell = Cell(grid, row, column);
                const std::string digit = std::to_string(FixedGenerator::Value(grid, row, column));
                // SolutionText holds every cell's digit. CellText holds the digit only at clue
                // cells and is empty elsewhere.
                EXPECT_EQ(grid.SolutionText[cell], digit);
                if (FixedGenerator::IsClue(row, column)) {
                    EXPECT_EQ(grid.CellText[cell], digit);
                    EXPECT_EQ(grid.CellInk[cell], Ink::Given);
                } else {
                    EXPECT_EQ(grid.CellText[cell], "");
                    EXPECT_EQ(grid.CellInk[cell], Ink::Entered);
                }
            }
        }
        // The file keeps the template's layout with the name and the cells filled in.
        const std::string file = tests::support::ReadFile(made.current.DatPath());
        // The 30 bytes are "*SERIALNUMBER=" (14), CRLF (2), a quote (1), the 10-character name, a
        // quote (1) and CRLF (2).
        EXPECT_EQ(file.substr(0, 30), std::string("*SERIALNUMBER=\r\n\"") + c.name + "\"\r\n");
        // The file ends with the template's closing "@" line.
        EXPECT_EQ(file.substr(file.size() - 3), "@\r\n");
    }
}

TEST(PuzzleFile, SaveAndReloadKeepsProgressClockAndBestTime) {
    InstalledContent content;
    ASSERT_TRUE(content.Open());
    Made made;
    ASSERT_TRUE(CreateAndLoad(content, 'M', "Book3", made));
    // Row 0: columns 0, 2, 4 are clues; fill column 1 and leave 3 and 5 empty.
    made.grid.CellText[Cell(made.grid, 0, 1)] = made.grid.SolutionText[Cell(made.grid, 0, 1)];
    // This digit does not have to be correct; it is only progress that must survive the round
    // trip.
    made.grid.CellText[Cell(made.grid, 5, 0)] = "3";
    made.current.savedClock = 1234;
    made.current.bestTime = 98765;
    ASSERT_TRUE(SavePuzzle(made.current, made.grid));

    const std::string file = tests::support::ReadFile(made.current.DatPath());
    // Adding 11 skips the 11 bytes of `*STRING=`, CRLF and the opening quote, so the offset points
    // at the first cell.
    const auto string = file.find("*STRING=\r\n\"") + 11;
    // Givens keep their digit, every other cell its solution as a letter.
    std::string expected;
    // Book3 gives a 6 x 6 grid, as the first test checks.
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 6; ++column) {
            // *STRING= ignores progress. A clue is written as its digit, and any other cell as a
            // letter, so a solution of 3 becomes 'c'.
            const int value = FixedGenerator::Value(made.grid, row, column);
            expected +=
                FixedGenerator::IsClue(row, column) ? char('0' + value) : char('a' + value - 1);
        }
    }
    // 36 cells plus the closing quote make 37 bytes.
    EXPECT_EQ(file.substr(string, 37), expected + "\"");
    // The clock and best time are zero-padded to eight digits, so 1234 is written as 00001234.
    EXPECT_NE(file.find("*SAVECLOCK=\r\n00001234\r\n"), std::string::npos);
    EXPECT_NE(file.find("*BESTTIME=\r\n00098765\r\n"), std::string::npos);

    CurrentPuzzle again;
    GridState grid;
    ASSERT_TRUE(LoadPuzzle(content.tree, made.current.DatPath(), again, grid));
    EXPECT_EQ(again.savedClock, 1234);
    EXPECT_EQ(again.bestTime, 98765);
    EXPECT_EQ(grid.CellText[Cell(made.grid, 0, 1)], made.grid.SolutionText[Cell(made.grid, 0, 1)]);
    // A filled cell comes back with Entered ink even though it matches the solution; only clues
    // are Given.
    EXPECT_EQ(grid.CellInk[Cell(made.grid, 0, 1)], Ink::Entered);
    EXPECT_EQ(grid.CellText[Cell(made.grid, 5, 0)], "3");
    EXPECT_EQ(grid.CellText[Cell(made.grid, 0, 3)], "");
    EXPECT_EQ(grid.CellInk[Cell(made.grid, 0, 0)], Ink::Given);
    EXPECT_EQ(grid.CellText, made.grid.CellText);
    EXPECT_EQ(grid.SolutionText, made.grid.SolutionText);
}

// Only 0 to 99999998 survive a save. 99999999, the template's "no clock" value, reads back as 0,
// and so do values that are too large or negative.
TEST(PuzzleFile, ClockValuesAreCappedToEightDigits) {
    InstalledContent content;
    ASSERT_TRUE(content.Open());
    Made made;
    ASSERT_TRUE(CreateAndLoad(content, 'E', "Book4", made));
    struct Case {
        std::int32_t saved;
        std::int32_t restored;
    };
    // All cases overwrite the same file, and each one reloads into a fresh record, so no case
    // depends on another.
    for (const Case c : {Case{0, 0}, Case{99999998, 99999998}, Case{99999999, 0},
                         Case{2000000000, 0}, Case{-5, 0}}) {
        made.current.savedClock = c.saved;
        ASSERT_TRUE(SavePuzzle(made.current, made.grid));
        CurrentPuzzle again;
        GridState grid;
        ASSERT_TRUE(LoadPuzzle(content.tree, made.current.DatPath(), again, grid)) << c.saved;
        EXPECT_EQ(again.savedClock, c.restored) << c.saved;
    }
}

TEST(PuzzleFile, ProgressWithALetterLoadsInLettersMode) {
    InstalledContent content;
    ASSERT_TRUE(content.Open());
    Made made;
    ASSERT_TRUE(CreateAndLoad(content, 'E', "Book4", made));
    // A letter in any progress cell makes the reload leave numbers mode.
    made.grid.CellText[Cell(made.grid, 0, 1)] = "B";
    ASSERT_TRUE(SavePuzzle(made.current, made.grid));
    CurrentPuzzle again;
    GridState grid;
    ASSERT_TRUE(LoadPuzzle(content.tree, made.current.DatPath(), again, grid));
    EXPECT_FALSE(grid.NumbersMode);
    EXPECT_EQ(grid.CellText[Cell(made.grid, 0, 1)], "B");
}

TEST(PuzzleFile, SolverModeSavesNothing) {
    InstalledContent content;
    ASSERT_TRUE(content.Open());
    Made made;
    ASSERT_TRUE(CreateAndLoad(content, 'E', "Book4", made));
    const std::string before = tests::support::ReadFile(made.current.DatPath());
    // With SOLVER_MODE as the icon, SavePuzzle reports success but the file stays byte-for-byte as
    // it was.
    made.current.iconIndex = SOLVER_MODE;
    made.current.savedClock = 42;
    EXPECT_TRUE(SavePuzzle(made.current, made.grid));
    EXPECT_EQ(tests::support::ReadFile(made.current.DatPath()), before);
}

TEST(PuzzleFile, ASaveInterruptedHalfWayLeavesTheOldFileIntact) {
    InstalledContent content;
    ASSERT_TRUE(content.Open());
    Made made;
    ASSERT_TRUE(CreateAndLoad(content, 'E', "Book1", made));
    const std::string before = tests::support::ReadFile(made.current.DatPath());
    made.grid.CellText[Cell(made.grid, 0, 1)] = "5";
    made.current.savedClock = 777;
    {
        // The limit lets only half of the old file's size be written, so the save fails partway;
        // the limit ends when `limit` leaves scope.
        tests::support::FileSizeLimit limit(before.size() / 2);
        EXPECT_FALSE(SavePuzzle(made.current, made.grid));
    }
    EXPECT_EQ(tests::support::ReadFile(made.current.DatPath()), before);
    // After the failed save, every entry in the folder still has a .dat extension.
    for (const auto& entry : std::filesystem::directory_iterator(content.File("Book1"))) {
        EXPECT_EQ(entry.path().extension(), ".dat") << entry.path();
    }
    // The same save succeeds once the disk has room again.
    EXPECT_TRUE(SavePuzzle(made.current, made.grid));
    // The file did change, which shows the earlier failure came only from the size limit.
    EXPECT_NE(tests::support::ReadFile(made.current.DatPath()), before);
}

TEST(PuzzleFile, AListWriteInterruptedHalfWayLeavesTheOldListIntact) {
    InstalledContent content;
    ASSERT_TRUE(content.Open());
    Made made;
    ASSERT_TRUE(CreateAndLoad(content, 'E', "Book1", made));
    const std::string before = tests::support::ReadFile(content.File("puzzlelist.txt"));
    {
        tests::support::FileSizeLimit limit(before.size() / 2);
        // The same guarantee applies to puzzlelist.txt: a time write that fails partway keeps the
        // old list byte-for-byte.
        EXPECT_FALSE(RecordPuzzleTime(content.tree, made.current.serialNumber, 1234));
    }
    EXPECT_EQ(tests::support::ReadFile(content.File("puzzlelist.txt")), before);
}

TEST(PuzzleFile, DamagedPuzzleFilesAreReportedByName) {
    struct Case {
        const char* what;
        std::string from;
        std::string to;
        const char* detail;
    };
    // Each `from` must appear in the Book4 file as created, a 4 x 4 grid with 2 x 2 boxes. Only
    // its first occurrence is replaced, and `detail` is a substring the message must contain.
    const std::vector<Case> cases = {
        {"zero size", "*XSIZE=\r\n4", "*XSIZE=\r\n0", "*XSIZE= is outside 1 to 9"},
        {"size beyond 16 bits", "*XSIZE=\r\n4", "*XSIZE=\r\n70000", "larger than 32767"},
        {"grid larger than nine", "*YSIZE=\r\n4", "*YSIZE=\r\n12", "*YSIZE= is outside 1 to 9"},
        {"box wider than the grid", "*ACROSSBOX=\r\n2", "*ACROSSBOX=\r\n5",
         "*ACROSSBOX= is outside 1 to 4"},
        {"two characters in a cell", "*PROGRESS=\r\n\"", "*PROGRESS=\r\n\"1",
         "cell 1 after *PROGRESS="},
        {"missing key", "*PROGRESS=", "*PROGRESX=", "no *PROGRESS="},
        {"short string value", "*STRING=\r\n\"*", "*STRING=\r\n\"", "*STRING="},
        {"serial number moved", "*SERIALNUMBER=\r\n\"", "*SERIALNUMBER=\r\n \"", "serial number"},
        {"clock too short to write back", "*SAVECLOCK=\r\n99999999", "*SAVECLOCK=\r\n9999",
         "*SAVECLOCK="},
        {"clock too long for its field", "*SAVECLOCK=\r\n99999999", "*SAVECLOCK=\r\n123456789",
         "*SAVECLOCK="},
        // Boxes that do not tile the grid would overrun the engine's tables.
        {"boxes one wide", "*ACROSSBOX=\r\n2", "*ACROSSBOX=\r\n1", "the grid is not"},
        {"boxes three high in four rows", "*DOWNBOX=\r\n2", "*DOWNBOX=\r\n3", "the grid is not"},
        {"grid not square", "*YSIZE=\r\n4", "*YSIZE=\r\n2", "the grid is not"},
        {"serial number not a puzzle name", "\"sk4E000001\"", "\"../../x01\"", "serial number"},
    };
    for (const auto& c : cases) {
        // A fresh install per case keeps one case's damage out of the next.
        InstalledContent content;
        ASSERT_TRUE(content.Open());
        Made made;
        ASSERT_TRUE(CreateAndLoad(content, 'E', "Book4", made));
        std::string file = tests::support::ReadFile(made.current.DatPath());
        const auto at = file.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.what;
        file.replace(at, c.from.size(), c.to);
        tests::support::WriteFile(made.current.DatPath(), file);

        CurrentPuzzle again;
        GridState grid;
        EXPECT_FALSE(LoadPuzzle(content.tree, made.current.DatPath(), again, grid)) << c.what;
        // A damaged puzzle only fails its own load; endRequests stays 0.
        EXPECT_EQ(content.endRequests, 0) << c.what << ": one damaged puzzle ends nothing";
        // The message must contain the folder's full, lexically normalised path, not just the file
        // name.
        EXPECT_NE(content.LastMessage().find(content.File("Book4").lexically_normal().string()),
                  std::string::npos)
            << c.what << ": named by its full path: " << content.LastMessage();
        EXPECT_NE(content.LastMessage().find("sk4E000001.dat"), std::string::npos)
            << c.what << ": " << content.LastMessage();
        EXPECT_NE(content.LastMessage().find(c.detail), std::string::npos)
            << c.what << ": " << content.LastMessage();

        // A damaged template is named the same way when a puzzle is created from it.
        InstalledContent fresh;
        ASSERT_TRUE(fresh.Open());
        // The same damaged bytes are written over a fresh install's Book4 template, so creation
        // fails and names template.dat.
        tests::support::WriteFile(fresh.File("Book4/template.dat"), file);
        FixedGenerator generator;
        EXPECT_FALSE(CreatePuzzle(fresh.tree, 'E', "Book4", generator, grid, again)) << c.what;
        EXPECT_NE(fresh.LastMessage().find("template.dat"), std::string::npos) << c.what;
    }
}

// Each case turns the puzzle path into something LoadPuzzle cannot read. The test expects false, a
// "File Access Problem" message naming the file and the reason, and a game that has not ended.
TEST(PuzzleFile, AMissingOrUnreadablePuzzleFileIsToldAndTheGameGoesOn) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        const char* detail;
    };
    // Read as a stream, a FIFO or /dev/zero would block or never reach its end. The expected
    // detail shows they are refused as not plain files.
    const std::vector<Case> cases = {
        {"missing", [](const std::filesystem::path&) {}, "it does not exist"},
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
         "it is not a plain file"},
        {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         "it is not a plain file"},
        {"a link to an endless device",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "it is not a plain file"},
        {"too long",
         [](const std::filesystem::path& p) {
             // 64001 bytes is one more than the 64000-byte limit named in the expected message.
             tests::support::WriteFile(p, std::string(64001, ' '));
         },
         "longer than 64000 bytes"},
    };
    for (const auto& c : cases) {
        InstalledContent content;
        ASSERT_TRUE(content.Open());
        // This name was never created, so only what `make` puts at the path matters.
        const auto path = content.File("Book1/sk9E000009.dat");
        c.make(path);
        CurrentPuzzle current;
        GridState grid;
        EXPECT_FALSE(LoadPuzzle(content.tree, path, current, grid)) << c.what;
        EXPECT_FALSE(content.Ended()) << c.what;
        EXPECT_EQ(content.dialogs.messages().back().title, "File Access Problem") << c.what;
        EXPECT_NE(content.LastMessage().find("sk9E000009.dat"), std::string::npos) << c.what;
        EXPECT_NE(content.LastMessage().find(c.detail), std::string::npos)
            << c.what << ": " << content.LastMessage();
    }
}

// A generator whose output CreatePuzzle has to reject, because every cell holds a symbol that is
// outside the grid's range.
class BrokenGenerator : public PuzzleGenerator {
  public:
    void GeneratePuzzle(const std::string&, const std::string&, const GridState&,
                        WorkGrid& work) override {
        work.fill('5'); // a symbol the 4 x 4 grid does not have
    }
};

// A rejected generation writes no puzzle file and leaves puzzlelist.txt byte-for-byte unchanged.
TEST(PuzzleFile, AGeneratorFaultWritesNothing) {
    InstalledContent content;
    ASSERT_TRUE(content.Open());
    const std::string list = tests::support::ReadFile(content.File("puzzlelist.txt"));
    BrokenGenerator generator;
    CurrentPuzzle current;
    GridState grid;
    EXPECT_FALSE(CreatePuzzle(content.tree, 'E', "Book4", generator, grid, current));
    EXPECT_FALSE(std::filesystem::exists(content.File("Book4/sk4E000001.dat")));
    EXPECT_EQ(tests::support::ReadFile(content.File("puzzlelist.txt")), list);
}

} // namespace
