/*
 * Checks puzzlelist.txt: a head, entries of the form `type,"name","time",`, and a "1000"
 * terminator line. CreatePuzzle appends an entry and picks the next number for its type.
 * BuildPuzzleList turns the list into one type's "New" rows followed by its stored puzzles with
 * their times. DeletePuzzle blanks an entry after a Yes, and RecordPuzzleTime writes a time into
 * an entry. Tests that seed a list write it before content.Open(), so the fixture reads the seeded
 * file.
 */
#include "game/content/puzzle_file.h"
#include "game/content/puzzle_list.h"
#include "game/content/puzzle_names.h"
#include "tests/game/content/content_fixture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace game;
using game::content::test::FixedGenerator;
using game::content::test::InstalledContent;

const std::string LIST_HEAD = "#PUZZLELIST=\r\n\"3 PARAMETERS\"\r\n";

// Entry(1, "sk9E000001", "999999") gives `1,"sk9E000001","999999",` plus CRLF: 24 bytes of entry
// and 2 of line end.
std::string Entry(int type, const std::string& name, const std::string& time) {
    return std::to_string(type) + ",\"" + name + "\",\"" + time + "\",\r\n";
}

// Creates a puzzle and returns its name ("" when nothing was made).
std::string Create(InstalledContent& content, char level, const std::string& folder) {
    FixedGenerator generator;
    GridState grid;
    CurrentPuzzle current;
    if (!CreatePuzzle(content.tree, level, folder, generator, grid, current)) {
        return "";
    }
    return current.serialNumber;
}

// Collects the display strings in row order, so whole listings can be compared at once.
std::vector<std::string> Displays(const PuzzleListing& listing) {
    std::vector<std::string> displays;
    for (const auto& row : listing.rows) {
        displays.push_back(row.display);
    }
    return displays;
}

// Numbers are counted per type across levels. Book0 holds a copy of Book1's template, so its
// puzzle continues Classic's numbering as sk9E000004. Each entry is appended in creation order
// with time 999999, ahead of the terminator.
TEST(PuzzleList, NewNamesCountPerTypeAcrossLevels) {
    InstalledContent content;
    ASSERT_TRUE(content.Open());
    struct Step {
        char level;
        const char* folder;
        const char* name;
    };
    const std::vector<Step> steps = {
        {'E', "Book1", "sk9E000001"}, {'H', "Book1", "sk9H000002"}, {'E', "Book2", "sk8E000001"},
        {'M', "Book3", "sk6M000001"}, {'E', "Book4", "sk4E000001"}, {'N', "Book1", "sk9N000003"},
        {'E', "Book0", "sk9E000004"},
    };
    std::filesystem::create_directories(content.File("Book0"));
    std::filesystem::copy_file(content.File("Book1/template.dat"),
                               content.File("Book0/template.dat"));
    for (const auto& step : steps) {
        EXPECT_EQ(Create(content, step.level, step.folder), step.name) << step.name;
        EXPECT_TRUE(std::filesystem::exists(
            content.File(std::string(step.folder) == "Book0"
                             ? std::string("Book0/") + step.name + ".dat"
                             : std::string(step.folder) + "/" + step.name + ".dat")));
    }
    EXPECT_EQ(tests::support::ReadFile(content.File("puzzlelist.txt")),
              LIST_HEAD + Entry(1, "sk9E000001", "999999") + Entry(1, "sk9H000002", "999999") +
                  Entry(2, "sk8E000001", "999999") + Entry(3, "sk6M000001", "999999") +
                  Entry(4, "sk4E000001", "999999") + Entry(1, "sk9N000003", "999999") +
                  Entry(1, "sk9E000004", "999999") + "1000\r\n");
}

// The next number is the largest stored number for the type plus one, whatever the level: Classic
// has 41 and 7, so it gets 42, and Eight's 90 gives 91.
TEST(PuzzleList, NextNumberFollowsTheLargestStoredNumber) {
    InstalledContent content;
    tests::support::WriteFile(content.File("puzzlelist.txt"),
                              LIST_HEAD + Entry(1, "sk9E000041", "999999") +
                                  Entry(2, "sk8E000090", "999999") +
                                  Entry(1, "sk9M000007", "000100") + "1000\r\n");
    ASSERT_TRUE(content.Open());
    EXPECT_EQ(Create(content, 'E', "Book1"), "sk9E000042");
    EXPECT_EQ(Create(content, 'M', "Book2"), "sk8M000091");
}

TEST(PuzzleList, BuildPuzzleListShowsNewRowsThenNumberedPuzzles) {
    InstalledContent content;
    tests::support::WriteFile(
        content.File("puzzlelist.txt"),
        LIST_HEAD + Entry(1, "sk9E000001", "002520") + Entry(2, "sk8M000001", "001850") +
            Entry(1, "sk9D000002", "999999") + "   " + Entry(1, "sk9N000003", "036010") +
            "1000\r\n" + Entry(1, "sk9E000099", "000001"));
    ASSERT_TRUE(content.Open());
    auto classic = BuildPuzzleList(content.tree, *PuzzleTypeByNumber(1));
    ASSERT_TRUE(classic);
    // Display numbers count the type's entries in order. Times are in tenths of a second: 002520
    // is 252 s, shown as 4:12, 036010 is 3601 s, shown as 60:01, and 999999 is shown as "---".
    EXPECT_EQ(Displays(*classic),
              (std::vector<std::string>{
                  "New Classic: Easy", "New Classic: Medium", "New Classic: Hard",
                  "New Classic: Devilish", "Sudoku Classic 1: Easy (4:12)",
                  "Sudoku Classic 2: Hard (---)", "Sudoku Classic 3: Devilish (60:01)"}));
    EXPECT_EQ(classic->newRows, 4u);
    // A New row's name is its level letter. Stored rows carry the puzzle name and start after the
    // type's New rows, which are four for Classic, two for Eight and one for Junior.
    EXPECT_EQ(classic->rows[0].name, "E");
    EXPECT_EQ(classic->rows[3].name, "N");
    EXPECT_TRUE(classic->rows[3].IsNewRow());
    EXPECT_EQ(classic->rows[4].name, "sk9E000001");
    EXPECT_EQ(classic->rows[4].time, "4:12");
    EXPECT_EQ(classic->rows[5].time, "---");
    EXPECT_FALSE(classic->IsStoredPuzzle(3));
    EXPECT_TRUE(classic->IsStoredPuzzle(4));

    auto eight = BuildPuzzleList(content.tree, *PuzzleTypeByNumber(2));
    ASSERT_TRUE(eight);
    EXPECT_EQ(Displays(*eight),
              (std::vector<std::string>{"New Sudoku Eight: Easy", "New Sudoku Eight: Medium",
                                        "Sudoku Eight 1: Medium (3:05)"}));
    auto junior = BuildPuzzleList(content.tree, *PuzzleTypeByNumber(4));
    ASSERT_TRUE(junior);
    EXPECT_EQ(Displays(*junior), std::vector<std::string>{"New Sudoku Junior"});
}

TEST(PuzzleList, ListInAnotherFormShowsOnlyNewRowsAndDeletesNothing) {
    InstalledContent content;
    // With a head other than "3 PARAMETERS", only the New rows are built, and a Yes still deletes
    // nothing and leaves the file unchanged.
    const std::string list = "#PUZZLELIST=\r\n\"2 PARAMETERS\"\r\n1,\"sk9E000001\"\r\n1000\r\n";
    tests::support::WriteFile(content.File("puzzlelist.txt"), list);
    ASSERT_TRUE(content.Open());
    auto listing = BuildPuzzleList(content.tree, *PuzzleTypeByNumber(1));
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->rows.size(), 4u);
    content.dialogs.QueueAnswer(platform::MessageAnswer::Yes);
    EXPECT_FALSE(DeletePuzzle(content.tree, *listing, 0));
    EXPECT_EQ(tests::support::ReadFile(content.File("puzzlelist.txt")), list);
}

TEST(PuzzleList, DeletionBlanksTheEntryAndShiftsLaterDisplayNumbers) {
    InstalledContent content;
    ASSERT_TRUE(content.Open());
    for (int i = 0; i < 3; ++i) {
        ASSERT_FALSE(Create(content, 'E', "Book1").empty());
    }
    const std::string before = tests::support::ReadFile(content.File("puzzlelist.txt"));
    auto listing = BuildPuzzleList(content.tree, *PuzzleTypeByNumber(1));
    ASSERT_TRUE(listing);
    // Three created puzzles plus Classic's four New rows make 7 rows.
    ASSERT_EQ(listing->rows.size(), 7u);

    // No leaves everything as it was.
    content.dialogs.QueueAnswer(platform::MessageAnswer::No);
    EXPECT_FALSE(DeletePuzzle(content.tree, *listing, 5));
    EXPECT_EQ(tests::support::ReadFile(content.File("puzzlelist.txt")), before);
    // A "New" row cannot be deleted and asks nothing.
    EXPECT_FALSE(DeletePuzzle(content.tree, *listing, 2));
    // The only message so far is the question that was answered No.
    EXPECT_EQ(content.dialogs.messages().size(), 1u);

    content.dialogs.QueueAnswer(platform::MessageAnswer::Yes);
    EXPECT_TRUE(DeletePuzzle(content.tree, *listing, 5));
    const auto& question = content.dialogs.messages().back();
    EXPECT_EQ(question.title, "Delete Puzzle");
    EXPECT_EQ(question.text, "Are you sure you want to delete this puzzle?");
    EXPECT_EQ(question.buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(question.defaultAnswer, platform::MessageAnswer::No);
    EXPECT_EQ(content.dialogs.beeps().back(), platform::BeepSound::Question);

    std::string expected = before;
    // Deletion overwrites the 24 entry bytes, without the CRLF, with spaces, so the file keeps its
    // length.
    expected.replace(expected.find("1,\"sk9E000002\""), 24, std::string(24, ' '));
    EXPECT_EQ(tests::support::ReadFile(content.File("puzzlelist.txt")), expected);
    // The listing passed in is updated in place: the third puzzle moves up and is now shown as
    // number 2.
    EXPECT_EQ(
        Displays(*listing),
        (std::vector<std::string>{"New Classic: Easy", "New Classic: Medium", "New Classic: Hard",
                                  "New Classic: Devilish", "Sudoku Classic 1: Easy (---)",
                                  "Sudoku Classic 2: Easy (---)"}));
    EXPECT_EQ(listing->rows[5].name, "sk9E000003");
    // The puzzle file itself stays.
    EXPECT_TRUE(std::filesystem::exists(content.File("Book1/sk9E000002.dat")));
}

TEST(PuzzleList, CreatingExtendsTheFileAndTheOldTailStaysBehindTheTerminator) {
    InstalledContent content;
    const std::string tail = "1,\"sk9E000077\",\"000001\",\r\n1000\r\n";
    // The seeded list ends early, and behind its terminator lies an old 32-byte tail of one entry
    // and a second terminator.
    tests::support::WriteFile(content.File("puzzlelist.txt"), LIST_HEAD + "1000\r\n" + tail);
    ASSERT_TRUE(content.Open());
    EXPECT_EQ(Create(content, 'E', "Book1"), "sk9E000001");
    const std::string written = LIST_HEAD + Entry(1, "sk9E000001", "999999") + "1000\r\n";
    const std::string file = tests::support::ReadFile(content.File("puzzlelist.txt"));
    // The file is written from the start and not truncated. Here the new content is head + 32
    // bytes and the old file was head + 38, so the old file's last 6 bytes, its second "1000"
    // line, remain after the new terminator.
    ASSERT_EQ(file.size(), std::max(written.size(), LIST_HEAD.size() + 6 + tail.size()));
    EXPECT_EQ(file.substr(0, written.size()), written);
    // Reading stops at the first terminator, so the stored 000077 neither shows up nor raises the
    // next number.
    EXPECT_EQ(file.substr(written.size()), tail.substr(written.size() - LIST_HEAD.size() - 6));
    auto listing = BuildPuzzleList(content.tree, *PuzzleTypeByNumber(1));
    ASSERT_TRUE(listing);
    ASSERT_EQ(listing->rows.size(), 5u);
    EXPECT_EQ(listing->rows[4].name, "sk9E000001");

    // A later, longer list overwrites the tail; a deletion keeps the file's length.
    EXPECT_EQ(Create(content, 'E', "Book1"), "sk9E000002");
    const auto length = tests::support::ReadFile(content.File("puzzlelist.txt")).size();
    listing = BuildPuzzleList(content.tree, *PuzzleTypeByNumber(1));
    content.dialogs.QueueAnswer(platform::MessageAnswer::Yes);
    EXPECT_TRUE(DeletePuzzle(content.tree, *listing, 4));
    EXPECT_EQ(tests::support::ReadFile(content.File("puzzlelist.txt")).size(), length);
}

// Times are stored as six zero-padded digits of tenths of a second. 7 tenths shows as 0:00, and
// 5000000 does not fit, so it is stored as 999999 and shown as "---".
TEST(PuzzleList, RecordPuzzleTimeWritesSixDigitsIntoTheEntry) {
    InstalledContent content;
    tests::support::WriteFile(content.File("puzzlelist.txt"),
                              LIST_HEAD + Entry(1, "sk9E000001", "999999") +
                                  Entry(1, "sk9E000002", "999999") + "1000\r\n");
    ASSERT_TRUE(content.Open());
    struct Case {
        std::int32_t tenths;
        const char* stored;
        const char* shown;
    };
    for (const Case c : {Case{2520, "002520", "4:12"}, Case{7, "000007", "0:00"},
                         Case{5000000, "999999", "---"}}) {
        // Only the named entry changes; the first entry and the terminator stay the same on every
        // pass.
        ASSERT_TRUE(RecordPuzzleTime(content.tree, "sk9E000002", c.tenths));
        EXPECT_EQ(tests::support::ReadFile(content.File("puzzlelist.txt")),
                  LIST_HEAD + Entry(1, "sk9E000001", "999999") + Entry(1, "sk9E000002", c.stored) +
                      "1000\r\n");
        auto listing = BuildPuzzleList(content.tree, *PuzzleTypeByNumber(1));
        ASSERT_TRUE(listing);
        // Row 5 is the second stored puzzle, after Classic's four New rows.
        EXPECT_EQ(listing->rows[5].time, c.shown);
    }
}

TEST(PuzzleList, FixedPackEditionStoresTheViewedCount) {
    // In this edition the list starts with a #VIEWED= line giving the count of created puzzles,
    // and reopening a copy of the list restores that count.
    InstalledContent content("Tallomar");
    ASSERT_TRUE(content.Open());
    EXPECT_EQ(content.tree.ViewedCount(), 0);
    ASSERT_FALSE(Create(content, 'E', "Book1").empty());
    ASSERT_FALSE(Create(content, 'M', "Book3").empty());
    EXPECT_EQ(content.tree.ViewedCount(), 2);
    const std::string list = tests::support::ReadFile(content.File("puzzlelist.txt"));
    // The 17 bytes are "#VIEWED=" (8), CRLF, five zero-padded digits and CRLF.
    EXPECT_EQ(list.substr(0, 17), "#VIEWED=\r\n00002\r\n");

    InstalledContent reopened("Tallomar");
    std::filesystem::copy_file(content.File("puzzlelist.txt"), reopened.File("puzzlelist.txt"),
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(reopened.Open());
    EXPECT_EQ(reopened.tree.ViewedCount(), 2);

    // The endless edition counts in memory but never writes a count.
    InstalledContent endless;
    ASSERT_TRUE(endless.Open());
    ASSERT_FALSE(Create(endless, 'E', "Book1").empty());
    EXPECT_EQ(tests::support::ReadFile(endless.File("puzzlelist.txt")).find("#VIEWED="),
              std::string::npos);
}

TEST(PuzzleList, AFullListRefusesNewPuzzlesWithAMessage) {
    struct Case {
        const char* what;
        std::string list;
    };
    std::string rowsFull = LIST_HEAD;
    // Entries may follow each other without line ends, so 2497 of them fit the byte limit.
    for (int i = 1; i <= 2497; ++i) {
        // Each entry is 24 bytes. 2497 of them plus the 30-byte head and the terminator take 59964
        // bytes, so it is the row count that is full, with 4 New rows plus 2497 entries making
        // 2501 rows.
        rowsFull += "1,\"" + *PuzzleName('9', 'E', i) + "\",\"999999\",";
    }
    // Mini entries, one after another on one line, up to 30 bytes short of the limit: no room for
    // the 32 bytes of a new entry and its end, and no blank line a deleted entry left.
    std::string bytesFull = LIST_HEAD;
    for (int i = 1; bytesFull.size() + 24 <= 64000 - 30; ++i) {
        bytesFull += "3,\"" + *PuzzleName('6', 'E', i) + "\",\"999999\",";
    }
    // Spaces pad the list to 63970 bytes, and the terminator brings it to 63976.
    bytesFull += std::string(64000 - 30 - bytesFull.size(), ' ') + "1000\r\n";
    const std::vector<Case> cases = {
        {"2501 rows", rowsFull + "1000\r\n"},
        {"64000 bytes", bytesFull},
        {"number 99999 used", LIST_HEAD + Entry(1, "sk9E099999", "999999") + "1000\r\n"},
    };
    for (const auto& c : cases) {
        InstalledContent content;
        tests::support::WriteFile(content.File("puzzlelist.txt"), c.list);
        ASSERT_TRUE(content.Open()) << c.what;
        // Each refusal returns no name, shows exactly one "Puzzle List Full" message, leaves the
        // list unchanged and does not end the game.
        EXPECT_EQ(Create(content, 'E', "Book1"), "") << c.what;
        EXPECT_FALSE(content.Ended()) << c.what;
        ASSERT_EQ(content.dialogs.messages().size(), 1u) << c.what;
        EXPECT_EQ(content.dialogs.messages()[0].title, "Puzzle List Full");
        EXPECT_EQ(tests::support::ReadFile(content.File("puzzlelist.txt")), c.list) << c.what;
        EXPECT_FALSE(std::filesystem::exists(content.File("Book1/sk9E100000.dat")));
        // Other types still have room when only the rows of Classic are full.
        if (c.list == rowsFull + "1000\r\n") {
            EXPECT_EQ(Create(content, 'E', "Book2"), "sk8E000001");
        }
    }
}

TEST(PuzzleList, AListWithoutItsTerminatorIsReported) {
    InstalledContent content;
    ASSERT_TRUE(content.Open());
    // The list is replaced after Open, so the missing terminator is only seen when BuildPuzzleList
    // reads it.
    tests::support::WriteFile(content.File("puzzlelist.txt"),
                              LIST_HEAD + Entry(1, "sk9E000001", "999999"));
    EXPECT_FALSE(BuildPuzzleList(content.tree, *PuzzleTypeByNumber(1)));
    // Unlike a damaged puzzle file, a list without its terminator ends the game, with a message
    // naming puzzlelist.txt.
    EXPECT_TRUE(content.Ended());
    EXPECT_NE(content.LastMessage().find("puzzlelist.txt"), std::string::npos);
    EXPECT_NE(content.LastMessage().find("does not end with 1000"), std::string::npos);
}

} // namespace
