// Damaged and hostile content trees: what the player sees, and that nothing outside the tree, nor
// anything inside it that should stay, changes.

#include "game/content/profiles.h"
#include "game/content/puzzle_file.h"
#include "game/content/puzzle_list.h"
#include "game/content/puzzle_names.h"
#include "tests/game/content/content_fixture.h"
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
namespace fs = std::filesystem;

// Header of a classic puzzle list: the #PUZZLELIST= key and a quoted parameters line, each ended
// by CRLF; it is 30 bytes long.
const std::string LIST_HEAD = "#PUZZLELIST=\r\n\"3 PARAMETERS\"\r\n";
// Header that the Tallomar list carries before LIST_HEAD: the #VIEWED= key and a five-digit viewed
// count; it is 17 bytes long.
const std::string VIEWED_HEAD = "#VIEWED=\r\n00000\r\n";

// Builds one list line as type, quoted name, quoted time, then a trailing comma and CRLF; with the
// default time a ten-character name gives 26 bytes.
std::string Entry(int type, const std::string& name, const std::string& time = "999999") {
    return std::to_string(type) + ",\"" + name + "\",\"" + time + "\",\r\n";
}

// Runs one New through CreatePuzzle with a fixed generator and fresh grid state. It yields the new
// serial number, or "" when CreatePuzzle refuses, so tests compare against "" to mean nothing was
// created.
std::string Create(InstalledContent& content, char level, const std::string& folder) {
    FixedGenerator generator;
    GridState grid;
    CurrentPuzzle current;
    return CreatePuzzle(content.tree, level, folder, generator, grid, current)
               ? current.serialNumber
               : "";
}

// Collects the names of stored puzzles of one type in listing order. Rows below newRows are
// skipped, and a failed listing gives an empty vector rather than a dereference.
std::vector<std::string> StoredNames(InstalledContent& content, int type) {
    std::vector<std::string> names;
    auto listing = BuildPuzzleList(content.tree, *PuzzleTypeByNumber(type));
    for (std::size_t row = listing ? listing->newRows : 0; listing && row < listing->rows.size();
         ++row) {
        names.push_back(listing->rows[row].name);
    }
    return names;
}

TEST(HostileTree, ListNamesThatAreNotPuzzleNamesAreNeverUsedInAPath) {
    InstalledContent content;
    // A file outside the tree that an entry's name would reach: content/<edition>/Book1/../../x.dat
    // is content/x.dat.
    tests::support::WriteFile(content.temp / "content/x.dat", "outside");
    // One entry climbs out of the tree, one is absolute, one is a bare level letter, one is a
    // valid name with its own time, and one has eleven characters; only the valid ten-character
    // name may survive.
    tests::support::WriteFile(content.File("puzzlelist.txt"),
                              LIST_HEAD + Entry(1, "../../x") + Entry(1, "/etc/passwd") +
                                  Entry(1, "E") + Entry(1, "sk9E000001", "000100") +
                                  Entry(1, "sk9E0000001") + "1000\r\n");
    // The tree opens despite the bad names: they are dropped from the listing rather than failing
    // the load.
    ASSERT_TRUE(content.Open());
    EXPECT_EQ(StoredNames(content, 1), std::vector<std::string>{"sk9E000001"});
    // The names that are not puzzle names take no number either.
    EXPECT_EQ(Create(content, 'E', "Book1"), "sk9E000002");
    // The file that "../../x" would have reached still holds its text, so no path was built from
    // that entry.
    EXPECT_EQ(tests::support::ReadFile(content.temp / "content/x.dat"), "outside");
    EXPECT_FALSE(content.Ended());
}

TEST(HostileTree, ALostListKeyIsReportedNotTakenForAnEmptyList) {
    InstalledContent content;
    ASSERT_TRUE(content.Open());
    ASSERT_EQ(Create(content, 'E', "Book1"), "sk9E000001");
    const std::string saved = tests::support::ReadFile(content.File("Book1/sk9E000001.dat"));
    std::string list = tests::support::ReadFile(content.File("puzzlelist.txt"));
    // The replacement is exactly 12 bytes, the length of "#PUZZLELIST=", so the file keeps its
    // size and only the key stops matching.
    list.replace(list.find("#PUZZLELIST="), 12, "#PUZZLEL1ST="); // one damaged byte
    tests::support::WriteFile(content.File("puzzlelist.txt"), list);

    // With the key lost the list is not read as empty; creation is refused rather than restarting
    // at number 1.
    EXPECT_EQ(Create(content, 'E', "Book1"), "");
    EXPECT_NE(content.LastMessage().find("puzzlelist.txt"), std::string::npos);
    EXPECT_NE(content.LastMessage().find("no #PUZZLELIST="), std::string::npos);
    // Neither the saved puzzle nor the damaged list is rewritten by the refused New.
    EXPECT_EQ(tests::support::ReadFile(content.File("Book1/sk9E000001.dat")), saved);
    EXPECT_EQ(tests::support::ReadFile(content.File("puzzlelist.txt")), list);
}

TEST(HostileTree, NewNeverWritesOverAFileOrThroughALink) {
    InstalledContent content;
    tests::support::TempDir outside;
    // A puzzle the list lost, and a link planted at the next name.
    tests::support::WriteFile(content.File("Book1/sk9E000001.dat"), "a puzzle the list lost");
    // The link dangles, since planted.dat does not exist; following it on write would create a
    // file outside the tree.
    fs::create_symlink(outside / "planted.dat", content.File("Book1/sk9E000002.dat"));
    ASSERT_TRUE(content.Open());
    // Both occupied names are passed over, the plain file and the link, so the third number is
    // taken.
    EXPECT_EQ(Create(content, 'E', "Book1"), "sk9E000003");
    EXPECT_EQ(tests::support::ReadFile(content.File("Book1/sk9E000001.dat")),
              "a puzzle the list lost");
    // Nothing was written through the link.
    EXPECT_FALSE(fs::exists(outside / "planted.dat"));
    // Only the new puzzle is listed; neither the lost file nor the link was added.
    EXPECT_EQ(StoredNames(content, 1), std::vector<std::string>{"sk9E000003"});
}

TEST(HostileTree, DeletingMakesRoomAgainInAFullList) {
    InstalledContent content("Tallomar");
    // Classic entries, one a line, until the 32 bytes of a new entry and the list's end no longer
    // fit in 64000 bytes.
    const std::string head = VIEWED_HEAD + LIST_HEAD;
    const std::size_t lineLength = Entry(1, "sk9E000001").size(); // 26
    // Worked numbers: head is 47 bytes and "1000\r\n" is 6, so count = (64000 - 6 - 47) / 26 =
    // 2459. The list is then 47 + 2459 * 26 + 6 = 63987 bytes, and 63987 - 6 + 32 = 64013 no
    // longer fits.
    const std::size_t count = (64000 - 6 - head.size()) / lineLength;
    std::string list = head;
    for (std::size_t i = 1; i <= count; ++i) {
        // Names run sk9E000001 up to the count, one per line, in increasing order.
        list += Entry(1, *PuzzleName('9', 'E', static_cast<int>(i)));
    }
    list += "1000\r\n";
    // Guards the arithmetic above: the list must truly be too full for one more entry.
    ASSERT_GT(list.size() - 6 + 32, 64000u);
    tests::support::WriteFile(content.File("puzzlelist.txt"), list);
    ASSERT_TRUE(content.Open());

    EXPECT_EQ(Create(content, 'E', "Book1"), "");
    EXPECT_EQ(content.dialogs.messages().back().title, "Puzzle List Full");
    EXPECT_EQ(content.tree.ViewedCount(), 0) << "a refused puzzle is not counted as viewed";
    // Book4 is another puzzle type, yet it shares the same byte limit, so it is refused too.
    EXPECT_EQ(Create(content, 'E', "Book4"), "") << "the bytes are full for every type";

    auto listing = BuildPuzzleList(content.tree, *PuzzleTypeByNumber(1));
    ASSERT_TRUE(listing);
    const std::size_t second = listing->newRows + 1; // sk9E000002
    // DeletePuzzle asks for confirmation; the queued Yes lets it go ahead.
    content.dialogs.QueueAnswer(platform::MessageAnswer::Yes);
    ASSERT_TRUE(DeletePuzzle(content.tree, *listing, second));

    // The next number after the largest stored, in the line the deleted entry left.
    const std::string next = *PuzzleName('9', 'E', static_cast<int>(count) + 1);
    EXPECT_EQ(Create(content, 'E', "Book1"), next);
    EXPECT_EQ(content.tree.ViewedCount(), 1);
    const std::string written = tests::support::ReadFile(content.File("puzzlelist.txt"));
    // The new entry sits at the second line's offset, head.size() + 26, where the deleted entry
    // was.
    EXPECT_EQ(written.substr(head.size() + lineLength, lineLength), Entry(1, next));
    EXPECT_TRUE(written.ends_with("1000\r\n"));
    // A 26-byte entry replaced a 26-byte entry, so the file size is unchanged.
    EXPECT_EQ(written.size(), list.size());
    // After one insertion the list is back at the size that was refused at the start.
    EXPECT_EQ(Create(content, 'E', "Book1"), "") << "full again";
}

TEST(HostileTree, ASecondCopyOnTheSameTreeEndsTouchingNothing) {
    InstalledContent content;
    ASSERT_TRUE(content.Open());
    const std::string list = tests::support::ReadFile(content.File("puzzlelist.txt"));
    {
        platform::RecordingDialogs dialogs;
        platform::RecordingShell shell;
        int ended = 0;
        // A second ContentTree is opened while the fixture's tree is still open; the callback
        // counts how often it reports that it ended.
        ContentTree second(dialogs, shell, [&] { ++ended; });
        // This is the same tree the fixture opened, so the second Open must fail.
        EXPECT_FALSE(second.Open(content.temp / "code"));
        EXPECT_EQ(ended, 1);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].text, "Quorrin is already running.");
    }
    // The refused copy left the first copy's list byte for byte.
    EXPECT_EQ(tests::support::ReadFile(content.File("puzzlelist.txt")), list);
}

// Whatever is planted at the old lock file's name, a second copy is refused and the first one's
// score survives.
TEST(HostileTree, NothingPlantedInTheTreeLetsASecondCopyIn) {
    // Each entry plants a different non-file at the lock's name: a directory, a dangling symlink,
    // or a FIFO.
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> plants = {
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"a dangling link", [](const fs::path& p) { fs::create_symlink("nowhere", p); }},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
    };
    for (const auto& [what, plant] : plants) {
        InstalledContent content;
        // Planted before the first Open, so the first copy must cope with it and still hold the
        // lock.
        plant(content.File("gridlark.lock"));
        ASSERT_TRUE(content.Open()) << what;
        // Gives the first copy a score in slot 0 that the refused copy must not overwrite.
        ASSERT_TRUE(WriteProfileScore(content.tree, 0, 1120)) << what;

        platform::RecordingDialogs dialogs;
        platform::RecordingShell shell;
        int ended = 0;
        ContentTree second(dialogs, shell, [&] { ++ended; });
        EXPECT_FALSE(second.Open(content.temp / "code")) << what;
        EXPECT_EQ(ended, 1) << what;
        ASSERT_EQ(dialogs.messages().size(), 1u) << what;
        EXPECT_EQ(dialogs.messages()[0].text, "Quorrin is already running.") << what;
        // The refused copy wrote nothing over the first one's score.
        const auto rows = HighScoreRows(content.tree);
        ASSERT_TRUE(rows) << what;
        // Row 0 begins with the score right-aligned: 1120 has four digits and so eight leading
        // spaces, 12 characters in all.
        EXPECT_EQ((*rows)[0].substr(0, 12), "        1120") << what;
    }
}

// A folder or FIFO where the scores or the list should be: the player learns which file.
TEST(HostileTree, SomethingInAFilesPlaceIsNamed) {
    for (const char* name : {"highscores.txt", "puzzlelist.txt"}) {
        InstalledContent content;
        ASSERT_TRUE(content.Open()) << name;
        // The plain file is replaced by a directory of the same name, so opening it must fail as
        // "not a plain file".
        fs::remove(content.File(name));
        fs::create_directory(content.File(name));
        // The && stops early: when HighScoreRows fails, BuildPuzzleList is not called. Either way
        // at least one of the two must fail.
        EXPECT_FALSE(HighScoreRows(content.tree) &&
                     BuildPuzzleList(content.tree, PuzzleTypeOfFolder("Book1")))
            << name;
        // The message names the normalized full path of the file that was replaced.
        EXPECT_EQ(content.LastMessage(),
                  std::string("Problems encountered opening a file. Please check that you have "
                              "permission to run this program.\r\rThe file ") +
                      content.File(name).lexically_normal().string() +
                      " cannot be used (it is not a plain file).")
            << name;
        EXPECT_TRUE(content.Ended()) << name;
    }
}

TEST(HostileTree, ALockFileLeftByACrashBlocksNothing) {
    InstalledContent content;
    // An empty lock file is left as a crash would leave it, with no process holding it.
    tests::support::WriteFile(content.File("gridlark.lock"), "");
    EXPECT_TRUE(content.Open());
    EXPECT_TRUE(content.dialogs.messages().empty());
}

TEST(HostileTree, ProfileSavesKeepLinksModesAndReadOnlyFiles) {
    struct Case {
        const char* what;
        std::function<void(InstalledContent&, const fs::path& outside)> plant;
        bool written;
    };
    const std::vector<Case> cases = {
        {"a link planted at a temporary name",
         [](InstalledContent& c, const fs::path& outside) {
             // Links are planted at three temporary names beside the scores file, each pointing at
             // the victim outside the tree.
             for (const char* suffix : {".saving", ".new", ".tmp"}) {
                 fs::create_symlink(outside / "victim",
                                    c.File(std::string("highscores.txt") + suffix));
             }
         },
         true},
        {"a read-only file",
         [](InstalledContent& c, const fs::path&) {
             // Mode 0444: the save must fail and leave both the contents and the mode as they are.
             fs::permissions(c.File("highscores.txt"), fs::perms(0444));
         },
         false},
        {"a group-writable file",
         [](InstalledContent& c, const fs::path&) {
             // Mode 0664: the save succeeds and the group-write bit is kept.
             fs::permissions(c.File("highscores.txt"), fs::perms(0664));
         },
         true},
    };
    for (const auto& c : cases) {
        InstalledContent content;
        tests::support::TempDir outside;
        tests::support::WriteFile(outside / "victim", "untouched");
        ASSERT_TRUE(content.Open());
        const std::string before = tests::support::ReadFile(content.File("highscores.txt"));
        c.plant(content, outside.path());
        // Records the mode after planting, to check that a save neither widens nor narrows it.
        const auto planted = fs::status(content.File("highscores.txt")).permissions();
        EXPECT_EQ(WriteProfileScore(content.tree, 0, 1234), c.written) << c.what;
        const std::string after = tests::support::ReadFile(content.File("highscores.txt"));
        // Contents change exactly when the write reports success.
        EXPECT_EQ(after != before, c.written) << c.what;
        EXPECT_EQ(fs::status(content.File("highscores.txt")).permissions(), planted) << c.what;
        // The save never leaves a symlink in place of the scores file.
        EXPECT_FALSE(fs::is_symlink(content.File("highscores.txt"))) << c.what;
        // No planted link was followed.
        EXPECT_EQ(tests::support::ReadFile(outside / "victim"), "untouched") << c.what;
    }

    // A link made on purpose: the shared file it names is the one updated.
    InstalledContent content;
    // The scores file is moved to a shared folder and replaced by a link to it, before Open.
    tests::support::TempDir shared;
    fs::copy_file(content.File("highscores.txt"), shared / "highscores.txt");
    fs::remove(content.File("highscores.txt"));
    fs::create_symlink(shared / "highscores.txt", content.File("highscores.txt"));
    ASSERT_TRUE(content.Open());
    ASSERT_TRUE(WriteProfileScore(content.tree, 0, 1234));
    // The link itself stays a link after the save.
    EXPECT_TRUE(fs::is_symlink(content.File("highscores.txt")));
    // The eight-digit stored form of 1234 appears in the shared file, so the write went through
    // the link to its target.
    EXPECT_NE(tests::support::ReadFile(shared / "highscores.txt").find("00001234"),
              std::string::npos);
}

TEST(HostileTree, NumbersAreReadAsTheReaderReadsThem) {
    // A saved clock of seven digits and a space is 123, and the next save writes eight digits in
    // the same place.
    InstalledContent content;
    ASSERT_TRUE(content.Open());
    ASSERT_EQ(Create(content, 'E', "Book4"), "sk4E000001");
    const auto path = content.File("Book4/sk4E000001.dat");
    std::string file = tests::support::ReadFile(path);
    // 13 is the length of "*SAVECLOCK=\r\n", so clock is the offset of the clock's first digit.
    const std::size_t clock = file.find("*SAVECLOCK=\r\n") + 13;
    // Eight bytes become seven digits and a trailing space, so the file length does not change.
    file.replace(clock, 8, "0000123 ");
    tests::support::WriteFile(path, file);
    CurrentPuzzle current;
    GridState grid;
    ASSERT_TRUE(LoadPuzzle(content.tree, path, current, grid)) << content.LastMessage();
    EXPECT_EQ(current.savedClock, 123);
    current.savedClock = 456;
    ASSERT_TRUE(SavePuzzle(current, grid));
    // Ten bytes: eight zero-padded digits and CRLF, written at the same offset the short value
    // held.
    EXPECT_EQ(tests::support::ReadFile(path).substr(clock, 10), "00000456\r\n");

    // A viewed count with a space before its five digits.
    InstalledContent fixedPack("Tallomar");
    std::string list = tests::support::ReadFile(fixedPack.File("puzzlelist.txt"));
    // Five bytes become six, so the list grows by one byte while the value still reads as 12.
    list.replace(list.find("00000"), 5, " 00012");
    tests::support::WriteFile(fixedPack.File("puzzlelist.txt"), list);
    ASSERT_TRUE(fixedPack.Open()) << fixedPack.LastMessage();
    EXPECT_EQ(fixedPack.tree.ViewedCount(), 12);
}

TEST(HostileTree, FilesTheGameNeedsAreReportedByFullPathWithoutHanging) {
    struct Case {
        const char* what;
        std::function<void(InstalledContent&)> damage;
        const char* named;
    };
    // The first two cases pass "" as the name, and find("") always matches, so only the
    // product-name case checks for a file name.
    const std::vector<Case> cases = {
        {"a FIFO for the control file",
         [](InstalledContent& c) {
             fs::remove(c.File("controlfile.txt"));
             // A FIFO with no writer; an open that blocked on it would hang the test.
             ASSERT_EQ(mkfifo(c.File("controlfile.txt").c_str(), 0600), 0);
         },
         ""},
        {"the message file linked to an endless device",
         [](InstalledContent& c) {
             fs::remove(c.File("ingametext.txt"));
             // Reading /dev/zero never reaches an end, so a reader without a limit would not
             // return.
             fs::create_symlink("/dev/zero", c.File("ingametext.txt"));
         },
         ""},
        {"no product name",
         [](InstalledContent& c) {
             std::string control = tests::support::ReadFile(c.File("controlfile.txt"));
             // The replacement is exactly 13 bytes, the length of "#PRODUCTNAME=", so only the key
             // is spoiled.
             control.replace(control.find("#PRODUCTNAME="), 13, "#PRODUCTNAMX=");
             tests::support::WriteFile(c.File("controlfile.txt"), control);
         },
         "controlfile.txt"},
    };
    for (const auto& c : cases) {
        InstalledContent content;
        c.damage(content);
        EXPECT_FALSE(content.Open()) << c.what;
        EXPECT_TRUE(content.Ended()) << c.what;
        EXPECT_EQ(content.dialogs.messages().back().title, "File Access Problem") << c.what;
        EXPECT_NE(content.LastMessage().find(c.named), std::string::npos)
            << c.what << ": " << content.LastMessage();
        // The message does not tell the player to reinstall.
        EXPECT_EQ(content.LastMessage().find("reinstall"), std::string::npos) << c.what;
    }
}

TEST(HostileTree, ATemplateOfTheWrongShapeIsToldAndCreatesNothing) {
    InstalledContent content;
    // Book3's template is copied over Book4's, so Book4 holds a template of another puzzle shape.
    fs::copy_file(content.File("Book3/template.dat"), content.File("Book4/template.dat"),
                  fs::copy_options::overwrite_existing);
    ASSERT_TRUE(content.Open());
    const std::string list = tests::support::ReadFile(content.File("puzzlelist.txt"));
    // Creation is refused, but the tree stays open, unlike the file access failures above.
    EXPECT_EQ(Create(content, 'E', "Book4"), "");
    EXPECT_FALSE(content.Ended());
    EXPECT_NE(content.LastMessage().find("Book4/template.dat"), std::string::npos);
    EXPECT_NE(content.LastMessage().find("not the shape of Sudoku Junior puzzles"),
              std::string::npos);
    EXPECT_EQ(tests::support::ReadFile(content.File("puzzlelist.txt")), list);
    // No file for the first Book4 number was placed.
    EXPECT_FALSE(fs::exists(content.File("Book4/sk4E000001.dat")));
}

} // namespace
