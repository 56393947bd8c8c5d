/*
 * Checks that ContentTree::Open loads both shipped editions and that it rejects damaged copies of
 * them. Each case builds its own InstalledContent, so no damage carries over into the next case. A
 * file that is missing, of the wrong kind, too long or breaking the format rules makes Open fail
 * with exactly one message and exactly one request to end the program. The message always names
 * the file involved. Other tests cover icon hit testing, the viewed count of the fixed-pack
 * edition, and opening documents through the shell.
 */
#include "game/content/content_tree.h"
#include "tests/game/content/content_fixture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::content::test::InstalledContent;

// Each of these message keys must resolve to non-empty text in every shipped edition.
const char* const MESSAGE_KEYS[] = {
    "#COPYRIGHTMESS",      "#PUBLISHEDBYMESS",   "#SELECTAPUZZLETYPEMESS", "#HIGHSCORESTABLEMESS",
    "#PLAYERPROFILESMESS", "#CHOOSEPROFILEMESS", "#TYPEYOURNAMEMESS",      "#PLAYER:MESS"};

class ShippedEdition : public testing::TestWithParam<std::string> {};

// The parameter is the edition name. It must match the product name and the folder under
// ../content, and only Quorrin counts as the endless edition.
TEST_P(ShippedEdition, OpensWithEveryMessageAndAMenuOfElevenIcons) {
    InstalledContent content(GetParam());
    ASSERT_TRUE(content.Open()) << content.LastMessage();
    EXPECT_FALSE(content.Ended());
    EXPECT_EQ(content.tree.ContentDir(), "../content/" + GetParam());
    EXPECT_EQ(content.tree.ProductName(), GetParam());
    EXPECT_EQ(content.tree.IsEndlessEdition(), GetParam() == "Quorrin");
    EXPECT_EQ(content.tree.ViewedCount(), 0);
    for (const char* key : MESSAGE_KEYS) {
        EXPECT_FALSE(content.tree.GetMessage(key).empty()) << key;
    }

    const auto& control = content.tree.Control();
    // Both editions must place the box at the same coordinates.
    EXPECT_EQ(control.boxX, 812);
    EXPECT_EQ(control.boxY, 150);
    std::vector<std::string> actions;
    for (const auto& icon : control.icons) {
        actions.push_back(icon.actionName);
        EXPECT_FALSE(icon.title.empty());
        EXPECT_FALSE(icon.description.empty());
        EXPECT_FALSE(icon.helpText.empty());
        // Every icon must lie inside the menu area and have a positive width and height.
        EXPECT_GE(icon.left, 24);
        EXPECT_LE(icon.right, 600);
        EXPECT_GE(icon.top, 150);
        EXPECT_LE(icon.bottom, 740);
        EXPECT_LT(icon.left, icon.right);
        EXPECT_LT(icon.top, icon.bottom);
    }
    const std::vector<std::string> expected = {"Help",
                                               "Hints and Tips",
                                               "Print Instructions",
                                               "Profile",
                                               "High Scores",
                                               "Classic",
                                               "8s",
                                               "Solver",
                                               "Mini",
                                               "Junior",
                                               "Quit"};
    EXPECT_EQ(actions, expected);
    // The high-score icon acts on the text of the table's heading message.
    EXPECT_EQ(control.icons[4].actionName, content.tree.GetMessage("#HIGHSCORESTABLEMESS"));
    // No point lies in two icons.
    for (std::size_t i = 0; i < control.icons.size(); ++i) {
        for (std::size_t j = i + 1; j < control.icons.size(); ++j) {
            const auto& a = control.icons[i];
            const auto& b = control.icons[j];
            // Edges are exclusive, so two icons that only touch count as apart. This matches
            // Contains, which rejects points on an edge.
            const bool apart =
                a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
            EXPECT_TRUE(apart) << a.actionName << " overlaps " << b.actionName;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, ShippedEdition, testing::Values("Quorrin", "Tallomar"));

TEST(ContentTree, PathsAreBelowTheContentFolderNamedInDirectoryName) {
    InstalledContent content;
    ASSERT_TRUE(content.Open());
    EXPECT_TRUE(std::filesystem::equivalent(content.tree.Path("Book1/template.dat"),
                                            content.File("Book1/template.dat")));
}

// Only points strictly inside the rectangle count. A point on any of the four edges is outside.
TEST(ContentTree, MenuIconBoundsAreExclusive) {
    game::MenuIcon icon;
    icon.left = 10;
    icon.right = 20;
    icon.top = 30;
    icon.bottom = 40;
    EXPECT_TRUE(icon.Contains(11, 31));
    EXPECT_TRUE(icon.Contains(19, 39));
    EXPECT_FALSE(icon.Contains(10, 35));
    EXPECT_FALSE(icon.Contains(20, 35));
    EXPECT_FALSE(icon.Contains(15, 30));
    EXPECT_FALSE(icon.Contains(15, 40));
}

// Every file the game cannot start without is named with what is wrong with it, a link whose
// target is gone among them.
TEST(ContentTree, UnreadableFilesGiveTheFileAccessProblemAndEndTheProgram) {
    struct Case {
        const char* what;
        std::function<void(InstalledContent&)> damage;
        std::string file; // below the temporary folder
        std::string reason;
    };
    // This replaces the file with a relative link to a missing gone.txt, so the name still exists
    // but cannot be read.
    const auto dangling = [](const std::filesystem::path& file) {
        std::filesystem::remove(file);
        std::filesystem::create_symlink("gone.txt", file);
    };
    // Each file path is relative to the temporary folder. When directoryname.txt names a folder
    // that is missing, the first file reported is that folder's control file.
    const std::vector<Case> cases = {
        {"no directoryname.txt",
         [](InstalledContent& c) {
             std::filesystem::remove(c.temp / "code" / "directoryname.txt");
         },
         "code/directoryname.txt", "it does not exist"},
        {"directoryname.txt a dangling link",
         [&](InstalledContent& c) { dangling(c.temp / "code" / "directoryname.txt"); },
         "code/directoryname.txt", "it is a link to gone.txt, which does not exist"},
        {"folder that does not exist",
         [](InstalledContent& c) {
             tests::support::WriteFile(c.temp / "code" / "directoryname.txt",
                                       "#DIRECTORY=\r\n\"Elsewhere\"\r\n");
         },
         "content/Elsewhere/controlfile.txt", "it does not exist"},
        {"no control file",
         [](InstalledContent& c) { std::filesystem::remove(c.File("controlfile.txt")); },
         "content/Quorrin/controlfile.txt", "it does not exist"},
        {"control file a dangling link",
         [&](InstalledContent& c) { dangling(c.File("controlfile.txt")); },
         "content/Quorrin/controlfile.txt", "it is a link to gone.txt, which does not exist"},
        {"no puzzle list",
         [](InstalledContent& c) { std::filesystem::remove(c.File("puzzlelist.txt")); },
         "content/Quorrin/puzzlelist.txt", "it does not exist"},
        {"puzzle list a dangling link",
         [&](InstalledContent& c) { dangling(c.File("puzzlelist.txt")); },
         "content/Quorrin/puzzlelist.txt", "it is a link to gone.txt, which does not exist"},
        {"no message file",
         [](InstalledContent& c) { std::filesystem::remove(c.File("ingametext.txt")); },
         "content/Quorrin/ingametext.txt", "it does not exist"},
        {"message file a folder",
         [](InstalledContent& c) {
             std::filesystem::remove(c.File("ingametext.txt"));
             std::filesystem::create_directory(c.File("ingametext.txt"));
         },
         "content/Quorrin/ingametext.txt", "it is not a plain file"},
        {"control file of 64001 bytes",
         [](InstalledContent& c) {
             // The padding brings the control file one byte past the 64000-byte limit. The test
             // below shows that exactly 64000 bytes still loads.
             auto text = tests::support::ReadFile(c.File("controlfile.txt"));
             tests::support::WriteFile(c.File("controlfile.txt"),
                                       text + std::string(64001 - text.size(), ' '));
         },
         "content/Quorrin/controlfile.txt", "it is longer than 64000 bytes"},
    };
    // Every case must fail to open, request the end exactly once and show exactly one message.
    for (const auto& c : cases) {
        InstalledContent content;
        c.damage(content);
        EXPECT_FALSE(content.Open()) << c.what;
        EXPECT_EQ(content.endRequests, 1) << c.what;
        ASSERT_EQ(content.dialogs.messages().size(), 1u) << c.what;
        EXPECT_EQ(content.dialogs.messages()[0].title, "File Access Problem");
        // The message has a fixed preamble, a blank line made of two carriage returns, then the
        // full path and the reason in parentheses.
        EXPECT_EQ(content.dialogs.messages()[0].text,
                  "Problems encountered opening a file. Please check that you have permission to "
                  "run this program.\r\rThe file " +
                      (content.temp / c.file).string() + " cannot be used (" + c.reason + ").")
            << c.what;
    }
}

TEST(ContentTree, ControlFileOfExactly64000BytesLoads) {
    InstalledContent content;
    auto text = tests::support::ReadFile(content.File("controlfile.txt"));
    tests::support::WriteFile(content.File("controlfile.txt"),
                              text + std::string(64000 - text.size(), ' '));
    EXPECT_TRUE(content.Open());
    EXPECT_FALSE(content.Ended());
}

TEST(ContentTree, ContentThatBreaksTheRulesIsReportedByFileName) {
    struct Case {
        const char* what;
        const char* file;
        std::string text;
        const char* detail;
    };
    // An icon record is four quoted strings followed by the four numbers of its rectangle. The
    // second block declares 32 icons and supplies 32 records, one more than the limit allows.
    const std::string iconRecord = "\"Quit\",\"Quit\",\"d\",\"h\",1,2,3,4\r\n";
    std::string thirtyTwo = "#PRODUCTNAME=\r\n\"Quorrin\"\r\n#ICONDATA=\r\n32\r\n";
    for (int i = 0; i < 32; ++i) {
        thirtyTwo += iconRecord;
    }
    thirtyTwo += "#BOXCOORDS=\r\n1,2\r\n";
    // The cases are: an icon count given as a quoted word; a rectangle value of 40000, which is
    // above 32767; a count of 2 with only one record; a missing #BOXCOORDS section; and a
    // directory name that climbs out of the content folder. The last path is relative to the
    // edition folder, so it lands on the code folder's directoryname.txt.
    const std::vector<Case> cases = {
        {"icon count without digits", "controlfile.txt",
         "#ICONDATA=\r\n\"many\"\r\n#PRODUCTNAME=\r\n\"Quorrin\"\r\n",
         "no number for the icon count"},
        {"more than 31 icons", "controlfile.txt", thirtyTwo, "more than 31 menu icons"},
        {"rectangle too large for 16 bits", "controlfile.txt",
         "#ICONDATA=\r\n1\r\n" + std::string("\"Quit\",\"Quit\",\"d\",\"h\",1,40000,3,4\r\n") +
             "#BOXCOORDS=\r\n1,2\r\n",
         "icon 1's rectangle is larger than 32767"},
        {"icon record cut short", "controlfile.txt", "#ICONDATA=\r\n2\r\n" + iconRecord,
         "no number for icon 2's rectangle"},
        {"no box coordinates", "controlfile.txt", "#ICONDATA=\r\n1\r\n" + iconRecord,
         "no number for the box x"},
        {"directory that climbs out", "../../code/directoryname.txt",
         "#DIRECTORY=\r\n\"../Quorrin\"\r\n", "no plain folder name"},
    };
    for (const auto& c : cases) {
        InstalledContent content;
        tests::support::WriteFile(content.File(c.file), c.text);
        EXPECT_FALSE(content.Open()) << c.what;
        EXPECT_EQ(content.endRequests, 1) << c.what;
        ASSERT_EQ(content.dialogs.messages().size(), 1u) << c.what;
        const auto& text = content.dialogs.messages()[0].text;
        // Only the file's base name and the detail phrase are checked, each as a substring, not
        // the whole message.
        EXPECT_NE(text.find(std::filesystem::path(c.file).filename().string()), std::string::npos)
            << c.what << ": " << text;
        EXPECT_NE(text.find(c.detail), std::string::npos) << c.what << ": " << text;
    }
}

// The viewed count 00042 reads as 42. Without a #VIEWED section, this edition's list fails to open
// and the program is asked to end.
TEST(ContentTree, FixedPackEditionReadsItsViewedCount) {
    InstalledContent content("Tallomar");
    tests::support::WriteFile(content.File("puzzlelist.txt"),
                              "#VIEWED=\r\n00042\r\n#PUZZLELIST=\r\n\"3 PARAMETERS\"\r\n1000\r\n");
    ASSERT_TRUE(content.Open());
    EXPECT_EQ(content.tree.ViewedCount(), 42);

    InstalledContent damaged("Tallomar");
    tests::support::WriteFile(damaged.File("puzzlelist.txt"),
                              "#PUZZLELIST=\r\n\"3 PARAMETERS\"\r\n1000\r\n");
    EXPECT_FALSE(damaged.Open());
    EXPECT_TRUE(damaged.Ended());
    EXPECT_NE(damaged.LastMessage().find("puzzlelist.txt"), std::string::npos);
}

// The document is handed to the shell in every case. Only a missing file association shows a
// message, and even then the program keeps running. A plain failure stays silent.
TEST(ContentTree, OpenDocumentTellsThePlayerWhenNoViewerIsInstalled) {
    struct Case {
        platform::ShellOpenResult result;
        std::size_t messages;
    };
    for (const Case c :
         {Case{platform::ShellOpenResult::Opened, 0}, Case{platform::ShellOpenResult::Failed, 0},
          Case{platform::ShellOpenResult::NoAssociation, 1}}) {
        InstalledContent content("Tallomar");
        ASSERT_TRUE(content.Open());
        content.shell.SetResult(c.result);
        const auto path = content.tree.Path("hintsandtips.pdf");
        content.tree.OpenDocument(path);
        ASSERT_EQ(content.shell.opened().size(), 1u);
        EXPECT_EQ(content.shell.opened()[0], path.string());
        ASSERT_EQ(content.dialogs.messages().size(), c.messages);
        if (c.messages == 1) {
            EXPECT_EQ(content.dialogs.messages()[0].title, "Please install Adobe Acrobat Reader");
            EXPECT_EQ(content.dialogs.messages()[0].text,
                      "Tallomar requires Adobe Acrobat Reader to be installed. ");
            EXPECT_FALSE(content.Ended());
        }
    }
}

} // namespace
