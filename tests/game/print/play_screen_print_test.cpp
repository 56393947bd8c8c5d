// The print and e-mail buttons of the play screen, in a whole game on the headless platform: the
// puzzle is opened from a "New" row of the menu and printed through the registered control.

#include "game/print/puzzle_mailer.h"
#include "game/print/puzzle_printer.h"
#include "tests/game/menu/menu_fixture.h"
#include "tests/game/print/print_rig.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using platform::MessageAnswer;

class PlayScreenPrint : public ::testing::Test {
  protected:
    // The fixture member is built before this body runs, so its config home exists when
    // RegisterControl points XDG_CONFIG_HOME there for the whole process.
    PlayScreenPrint() : fixture("Quorrin", GRIDLARK_STAGE_CONTENT) {
        game::print::test::RegisterControl(fixture.configHome());
    }
    // Undoes the process-wide XDG_CONFIG_HOME that RegisterControl set, so later tests in the same
    // process do not read keys from this test's folder.
    ~PlayScreenPrint() override { unsetenv("XDG_CONFIG_HOME"); }

    // Chooses the first profile, then the Classic list's first row, "New Classic: Easy".
    game::PlayScreen& OpenNewEasyClassic() {
        // A profile is chosen before the Classic icon is clicked, and row 0 is selected by the
        // user before Load is clicked. The visibility check is an EXPECT, so the play screen is
        // returned even when opening failed, and the later checks report it.
        auto& menu = fixture.StartAndChoosePlayer();
        auto [x, y] = fixture.IconCentre("Classic");
        fixture.ClickPicture(x, y);
        menu.List1.SelectByUser(0);
        fixture.Click(menu.loadbutton);
        EXPECT_TRUE(fixture.game().playForm().Visible());
        return fixture.game().play();
    }

    // The click asks the solution question, and the recording dialogs answer it from their queue,
    // so the answer must be queued before the click.
    void ClickAnswering(platform::forms::PictureBox& button, MessageAnswer answer) {
        fixture.dialogs.QueueAnswer(answer);
        fixture.Click(button);
    }

    // The document sits beside puzzle sk9E000001 of Book1 with a .pdf extension. Normalising lets
    // it be compared with the paths the shell and mailer record.
    fs::path Document() const {
        return (fixture.ContentPath("Book1/sk9E000001.pdf")).lexically_normal();
    }

    game::menu::test::MenuFixture fixture;
};

TEST_F(PlayScreenPrint, PrintWritesTheDocumentBesideThePuzzleAndOpensIt) {
    struct Case {
        MessageAnswer answer;
        const char* pages;
    };
    game::PlayScreen& play = OpenNewEasyClassic();
    // Two rounds on one play screen. Yes gives two pages (puzzle and solution) and No gives one,
    // and "Solution" appears in the text only for Yes.
    for (const Case& c : {Case{MessageAnswer::Yes, "2"}, Case{MessageAnswer::No, "1"}}) {
        // Removing the file first makes the exists check prove that this round wrote it, not the
        // round before.
        fs::remove(Document());
        // Counting the opens before the click lets the second round check for exactly one new
        // open.
        const std::size_t opensBefore = fixture.shell.opened().size();
        ClickAnswering(play.printbutton, c.answer);

        ASSERT_TRUE(fs::exists(Document())) << c.pages;
        EXPECT_EQ(game::print::test::RunTool("qpdf", {"--check", Document().string()}).exitCode, 0);
        EXPECT_EQ(game::print::test::PdfInfo(Document(), "Pages"), c.pages);
        const std::string text =
            game::print::test::RunTool("pdftotext", {Document().string(), "-"}).output;
        // The level heading comes from the "New" row the puzzle was opened from.
        EXPECT_NE(text.find("Difficulty Level - Easy"), std::string::npos) << text;
        EXPECT_NE(text.find("sk9E000001"), std::string::npos) << text;
        EXPECT_EQ(text.find("Solution") != std::string::npos, c.answer == MessageAnswer::Yes);
        ASSERT_EQ(fixture.shell.opened().size(), opensBefore + 1);
        EXPECT_EQ(fs::path(fixture.shell.opened().back()).lexically_normal(), Document());
        // Focus returns to the input box after printing, whatever the answer.
        EXPECT_EQ(play.form().focused(), &play.inputbox);
    }
    // Printing never went through the mail service in either round.
    EXPECT_TRUE(fixture.mail.composed().empty());
}

TEST_F(PlayScreenPrint, EmailSendsTheFreshDocumentAsAnAbsoluteAttachment) {
    game::PlayScreen& play = OpenNewEasyClassic();
    const std::size_t messagesBefore = fixture.dialogs.messages().size();
    ClickAnswering(play.emailbutton, MessageAnswer::No);

    ASSERT_EQ(fixture.mail.composed().size(), 1u);
    const platform::MailMessage& message = fixture.mail.composed()[0];
    EXPECT_EQ(message.subject, game::MAIL_SUBJECT);
    EXPECT_EQ(message.body, game::MailText(true));
    ASSERT_EQ(message.attachments.size(), 1u);
    EXPECT_TRUE(fs::path(message.attachments[0]).is_absolute()) << message.attachments[0];
    EXPECT_EQ(fs::path(message.attachments[0]), fs::absolute(Document()).lexically_normal());
    EXPECT_EQ(game::print::test::PdfInfo(Document(), "Pages"), "1");
    // Mailing does not open the document in the viewer, and nothing went wrong.
    EXPECT_TRUE(fixture.shell.opened().empty());
    // The single new dialog is the solution question, so no error message followed it.
    ASSERT_EQ(fixture.dialogs.messages().size(), messagesBefore + 1);
    EXPECT_EQ(fixture.dialogs.messages().back().text, game::SOLUTION_QUESTION);
    EXPECT_EQ(play.form().focused(), &play.inputbox);
}

// With a failing mail client the document is still written. Two dialogs follow the click: the
// solution question, then the e-mail problems message naming the edition.
TEST_F(PlayScreenPrint, AMailClientThatFailsGivesTheEmailProblemsMessage) {
    game::PlayScreen& play = OpenNewEasyClassic();
    fixture.mail.SetResult(platform::MailResult::Failed);
    const std::size_t messagesBefore = fixture.dialogs.messages().size();
    ClickAnswering(play.emailbutton, MessageAnswer::No);

    EXPECT_TRUE(fs::exists(Document()));
    ASSERT_EQ(fixture.dialogs.messages().size(), messagesBefore + 2);
    EXPECT_EQ(fixture.dialogs.messages().back().title, game::EMAIL_PROBLEMS_TITLE);
    EXPECT_NE(fixture.dialogs.messages().back().text.find("Quorrin."), std::string::npos);
}

} // namespace
