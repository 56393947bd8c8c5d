/*
 * Checks how the menu's profile screens name, choose and clear the five player slots kept in
 * highscores.txt, and how the high score table pads their scores. Each record starts with
 * "#RECORDn=", then CRLF and a quoted name padded to 20 characters, then CRLF and an eight-digit
 * score. That puts the name 12 characters and the score 35 characters after the key. Tests edit
 * these fields in place to set up names and scores, then open a screen so the menu reads them
 * back.
 */
#include "tests/game/menu/menu_fixture.h"

#include <gtest/gtest.h>

namespace {

using game::menu::test::MenuFixture;

// The quoted name of a slot (1..5) as the file holds it.
std::string StoredName(const MenuFixture& fixture, int slot) {
    std::string file = fixture.ReadContent("highscores.txt");
    // The key runs up to the opening quote, so the 20 characters after it are the padded name
    // without its closing quote. A missing record gives "".
    std::string key = "#RECORD" + std::to_string(slot) + "=\r\n\"";
    std::size_t at = file.find(key);
    return at == std::string::npos ? "" : file.substr(at + key.size(), 20);
}

class ScreensProfiles : public ::testing::Test {
  protected:
    // fixture must stay declared before menu, because menu is bound to what fixture.Start()
    // returns.
    ScreensProfiles() : menu(fixture.Start()) { fixture.PassCountdown(); }

    // Chooses the row (an Empty slot) and types `keys`.
    void Name(int row, const std::vector<int>& keys) {
        // Rows are 0-based and slots 1-based: row 2 is slot 3, which Enter alone names "Player 3".
        fixture.game().menu().List1.ListIndex = row;
        fixture.Click(menu.loadbutton);
        for (int key : keys) {
            fixture.Press(key);
        }
    }

    MenuFixture fixture;
    game::MenuScreen& menu;
};

std::vector<int> Keys(const std::string& text) {
    // Each char becomes its own key code. Where char is signed, bytes above 127 turn negative,
    // which is why the é test masks them with 0xFF.
    return std::vector<int>(text.begin(), text.end());
}

TEST_F(ScreensProfiles, EnterWithoutTypingNamesTheSlotAfterItsNumber) {
    Name(2, {13});
    // The stored name is padded with spaces to 20, while player().name holds it trimmed; slot
    // holds the 0-based row.
    EXPECT_EQ(StoredName(fixture, 3), "Player 3            ");
    EXPECT_EQ(menu.player().slot, 2);
    EXPECT_EQ(menu.player().name, "Player 3");
    EXPECT_EQ(menu.Label5.Caption(), menu.content().GetMessage("#PLAYER:MESS") + "Player 3");
    EXPECT_TRUE(menu.Label5.Visible());
    EXPECT_EQ(menu.profileState(), game::PROFILE_NONE);
    EXPECT_FALSE(menu.List1.Visible());
    // Once the slot is named, the list and its frame are hidden.
    EXPECT_FALSE(menu.frameLines[0]->Visible());
}

TEST_F(ScreensProfiles, TypingKeepsToTwentyLettersDigitsAndSpaces) {
    Name(0, {8}); // Backspace with nothing typed
    // Each of the 20 places not yet typed shows as a dash.
    EXPECT_EQ(menu.puzzleheading.Caption(), "--------------------");
    EXPECT_TRUE(menu.frameLines[0]->Visible());
    EXPECT_EQ(menu.profileState(), game::PROFILE_NAMING);
    for (int key : Keys("Ann-é!.,")) {
        // Only the letters survive: the hyphen, the bytes of é and the punctuation are dropped,
        // leaving "Ann".
        fixture.Press(key & 0xFF);
    }
    EXPECT_EQ(menu.puzzleheading.Caption(), "Ann-----------------");
    for (int key : Keys(" B2 abcdefghijklmnopq")) {
        fixture.Press(key);
    }
    // "Ann" plus the 21 characters typed here would make 24, so input stops at 20, ending at "m".
    EXPECT_EQ(menu.puzzleheading.Caption(), "Ann B2 abcdefghijklm");
    fixture.Press(8);
    fixture.Press(8);
    // Two backspaces remove "lm", leaving 18 characters and two dashes.
    EXPECT_EQ(menu.puzzleheading.Caption(), "Ann B2 abcdefghijk--");
    EXPECT_EQ(menu.inputbox.Text(), "");
    fixture.Press(13);
    EXPECT_EQ(StoredName(fixture, 1), "Ann B2 abcdefghijk  ");
    EXPECT_EQ(menu.player().name, "Ann B2 abcdefghijk");
}

TEST_F(ScreensProfiles, TheSlotBeingNamedIsTheOneChosenEvenIfAnotherRowIsClicked) {
    Name(1, Keys("Zoe"));
    // Clicking row 4 mid-entry must not move the entry to slot 5, which stays Empty.
    menu.List1.SelectByUser(4);
    fixture.Press(13);
    EXPECT_EQ(StoredName(fixture, 2), "Zoe                 ");
    EXPECT_EQ(StoredName(fixture, 5), "Empty               ");
}

TEST_F(ScreensProfiles, TheTimerKeepsTheNameEntryFocused) {
    Name(0, {});
    menu.List1.SetFocus();
    // The list takes focus away, and one timer tick must hand it back to the input box.
    fixture.Tick();
    EXPECT_EQ(menu.form().focused(), &menu.inputbox);
}

TEST_F(ScreensProfiles, ChoosingANamedProfileReadsItsScore) {
    Name(0, {13});
    std::string file = fixture.ReadContent("highscores.txt");
    std::size_t at = file.find("#RECORD4=");
    // Record 4 gets the name Maud at offset 12 and the score 12345 at offset 35, written as eight
    // digits. The profile icon then shows the edited name.
    file.replace(at + 12, 20, "Maud                ");
    file.replace(at + 35, 8, "00012345");
    fixture.WriteContent("highscores.txt", file);
    auto [x, y] = fixture.IconCentre("Profile");
    fixture.ClickPicture(x, y);
    ASSERT_EQ(menu.List1.List(3), "Maud                ");
    menu.List1.SelectByUser(3);
    fixture.Click(menu.loadbutton);
    EXPECT_EQ(menu.player().slot, 3);
    EXPECT_EQ(menu.player().total, 12345);
    EXPECT_EQ(menu.player().name, "Maud");
    EXPECT_EQ(menu.profileState(), game::PROFILE_NONE);
    // Choosing a named slot raises no message.
    EXPECT_TRUE(fixture.dialogs.messages().empty());
}

TEST_F(ScreensProfiles, ClearingLeavesAnEmptySlotThatTheTableShowsWithScoreZero) {
    // The trailing "\r" is key 13, Enter, so slot 1 is named Ida.
    Name(0, Keys("Ida\r"));
    std::string file = fixture.ReadContent("highscores.txt");
    file.replace(file.find("#RECORD1=") + 35, 8, "00001234");
    fixture.WriteContent("highscores.txt", file);

    auto [px, py] = fixture.IconCentre("Profile");
    fixture.ClickPicture(px, py);
    ASSERT_EQ(menu.profileState(), game::PROFILE_LIST);
    EXPECT_EQ(menu.List1.List(0), "Ida                 ");
    auto [hx, hy] = fixture.IconCentre("High Scores");
    menu.List1.ListIndex = 0;
    fixture.dialogs.QueueAnswer(platform::MessageAnswer::Yes);
    // With the profile list open and row 0 chosen, the cancel button clears that slot once Yes is
    // answered: the name goes back to Empty and the score to eight zeros.
    fixture.Click(menu.cancelbutton);
    EXPECT_EQ(StoredName(fixture, 1), "Empty               ");
    EXPECT_NE(fixture.ReadContent("highscores.txt").find("\"Empty               \"\r\n00000000"),
              std::string::npos);
    EXPECT_EQ(menu.profileState(), game::PROFILE_LIST) << "the profile screen opens again";
    EXPECT_EQ(menu.List1.List(0), "Empty               ");

    fixture.Click(menu.loadbutton);
    fixture.Press(13);
    fixture.ClickPicture(hx, hy);
    // An Empty slot is listed like any other, with score 0: its 7 missing digits give 14 spaces.
    EXPECT_EQ(menu.List1.List(1), std::string(14, ' ') + "0       Empty               ");
}

TEST_F(ScreensProfiles, TheHighScoreTablePadsScoresTwoSpacesPerMissingDigit) {
    Name(0, Keys("Bo\r"));
    std::string file = fixture.ReadContent("highscores.txt");
    const char* scores[] = {"00000007", "00001234", "00098765", "12345678", "00000010"};
    for (int slot = 1; slot <= 5; ++slot) {
        file.replace(file.find("#RECORD" + std::to_string(slot) + "=") + 35, 8, scores[slot - 1]);
    }
    fixture.WriteContent("highscores.txt", file);
    auto [x, y] = fixture.IconCentre("High Scores");
    fixture.ClickPicture(x, y);
    ASSERT_EQ(menu.List1.ListCount(), 5);
    // Scores are right-aligned at two spaces per missing digit: 7 has seven missing, so 14 spaces;
    // 1234 has four, so 8. Then come 7 spaces and the 20-character name. Rows follow slot order,
    // not score.
    EXPECT_EQ(menu.List1.List(0), std::string(14, ' ') + "7       Bo                  ");
    EXPECT_EQ(menu.List1.List(1), std::string(8, ' ') + "1234       Empty               ");
    EXPECT_EQ(menu.List1.List(2), std::string(6, ' ') + "98765       Empty               ");
    EXPECT_EQ(menu.List1.List(3), "12345678       Empty               ");
    EXPECT_EQ(menu.List1.List(4), std::string(12, ' ') + "10       Empty               ");
    EXPECT_EQ(menu.puzzleheading.Caption(), "Score");
    EXPECT_EQ(menu.completedlabel.Caption(), "Player");
    // The table offers only Cancel, which closes it.
    EXPECT_FALSE(menu.loadbutton.Visible());
    EXPECT_TRUE(menu.cancelbutton.Visible());
    EXPECT_FALSE(menu.deletebutton.Visible());
    fixture.Click(menu.cancelbutton);
    EXPECT_FALSE(menu.List1.Visible());
}

TEST_F(ScreensProfiles, ATotalIsWrittenIntoItsSlotAndCappedAtEightDigits) {
    Name(1, Keys("Eve\r"));
    struct Case {
        std::int32_t total;
        const char* digits;
    };
    for (const Case& c :
         {Case{4321, "00004321"}, Case{0, "00000000"}, Case{123456789, "99999999"}}) {
        ASSERT_TRUE(game::WriteProfileScore(menu.content(), 1, c.total));
        std::string file = fixture.ReadContent("highscores.txt");
        // The score field is followed by CRLF, and the name beside it is left unchanged.
        EXPECT_EQ(file.substr(file.find("#RECORD2=") + 35, 10), std::string(c.digits) + "\r\n");
        EXPECT_EQ(StoredName(fixture, 2), "Eve                 ");
        EXPECT_TRUE(file.ends_with("@\r\n"));
    }
}

} // namespace
