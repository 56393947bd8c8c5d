/*
 * Tests the PuzzleMailer over a recording mail service. The tests set up a mail session from the
 * stored default profile, compose a message with the printed document attached, report failures,
 * and make attachment paths absolute. MailRig builds a PrintRig for Book1 and a mailer over its
 * content tree, key store and printer. Tests call SetUp before EmailCommand, and EmailCommand
 * first asks the solution question, so an answer is queued beforehand. Session properties are read
 * back through Invoke on the mailer's session.
 */
#include "game/print/puzzle_mailer.h"
#include "platform/com/mapi_controls.h"
#include "platform/headless/recording_mail.h"
#include "tests/game/print/print_rig.h"

#include <gtest/gtest.h>

namespace game::inline print::test {
namespace {

using platform::MailResult;
using platform::MessageAnswer;
using platform::com::Variant;

// The text each reported failure expects for the default edition; the edition name closes the
// sentence.
const char* const EMAIL_PROBLEMS_QUORRIN =
    "Problems sending email, your system may not be compatible with the email functionality of "
    "Quorrin.";

// A printed puzzle with the play screen's mail controls over a recording mail service.
struct MailRig {
    // Members are built in declaration order, rig, then mail, then mailer, because the mailer
    // takes rig's tree, store and printer and the mail service. The version defaults to the
    // running system's text; MailSetUp passes "NT" or "Windows 98" instead.
    explicit MailRig(const std::string& edition = "Quorrin",
                     std::string version = game::SystemVersionText())
        : rig(edition, "Book1"),
          mailer(rig.content.tree, rig.store, mail, rig.printer, std::move(version)) {}

    // Reads one property by dispatch id with PropertyGet and no arguments. A failing call is
    // recorded, and the default Variant is returned.
    Variant SessionProperty(platform::com::DispId id) {
        Variant value;
        EXPECT_EQ(mailer.session().Invoke(id, platform::com::PropertyGet, {}, &value, nullptr),
                  platform::com::S_OK);
        return value;
    }
    const std::vector<platform::RecordingDialogs::Message>& messages() {
        return rig.content.dialogs.messages();
    }

    PrintRig rig;
    platform::RecordingMail mail;
    game::PuzzleMailer mailer;
};

// A version string, an optional stored default profile (text or number), and the user name the
// session should then show.
struct ProfileCase {
    const char* label;
    const char* version;
    std::optional<platform::KeyValue> storedProfile;
    const char* userName;
};

void PrintTo(const ProfileCase& c, std::ostream* out) {
    *out << c.label;
}

class MailSetUp : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(MailSetUp, SignsOnWithTheDefaultProfileOfTheNtFamily) {
    const ProfileCase& c = GetParam();
    MailRig mail("Quorrin", c.version);
    // Without a stored profile the value is never written, so the key is absent for that case.
    if (c.storedProfile) {
        ASSERT_TRUE(mail.rig.store.SetValue(platform::Hive::CurrentUser,
                                            game::MESSAGING_PROFILES_KEY, "DefaultProfile",
                                            *c.storedProfile));
    }
    // Saved so the test can check that SetUp leaves the working folder as it found it.
    auto folder = std::filesystem::current_path();

    EXPECT_TRUE(mail.mailer.SetUp());

    // The stored profile becomes UserName. The number 42 reads back as "42", and without a
    // profile, or on a non-NT version, the name is empty.
    EXPECT_EQ(mail.SessionProperty(platform::com::DISPID_MAPISession_UserName).bstr(), c.userName);
    EXPECT_FALSE(mail.SessionProperty(platform::com::DISPID_MAPISession_DownloadMail).boolean());
    EXPECT_FALSE(mail.SessionProperty(platform::com::DISPID_MAPISession_LogonUI).boolean());
    // A nonzero session id shows the session signed on.
    EXPECT_NE(mail.SessionProperty(platform::com::DISPID_MAPISession_SessionID).i4(), 0);
    EXPECT_EQ(std::filesystem::current_path(), folder);
}

// NotNtFamily stores a profile yet expects an empty name: for "Windows 98" the profile is not
// used.
const ProfileCase PROFILE_CASES[] = {
    {"TextProfile", "NT", platform::KeyValue(std::string("Family mail")), "Family mail"},
    {"NumberProfile", "NT", platform::KeyValue(std::uint32_t{42}), "42"},
    {"NoProfile", "NT", std::nullopt, ""},
    {"NotNtFamily", "Windows 98", platform::KeyValue(std::string("Family mail")), ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, MailSetUp, ::testing::ValuesIn(PROFILE_CASES),
                         [](const auto& info) { return std::string(info.param.label); });

// With the mail service unavailable, SetUp fails without a session, leaves the working folder
// alone, and shows no dialog.
TEST(MailSetUpWithoutClient, EndsTheSetUpWithoutASession) {
    MailRig mail;
    mail.mail.SetAvailable(false);
    auto folder = std::filesystem::current_path();
    EXPECT_FALSE(mail.mailer.SetUp());
    EXPECT_EQ(mail.SessionProperty(platform::com::DISPID_MAPISession_SessionID).i4(), 0);
    EXPECT_EQ(std::filesystem::current_path(), folder);
    EXPECT_TRUE(mail.messages().empty());

    // The e-mail command then reports the problem, after the document was written.
    mail.rig.content.dialogs.QueueAnswer(MessageAnswer::No);
    // Even without a session the document is written first. Nothing is composed, and the second
    // dialog, after the solution question, is the problems message.
    mail.mailer.EmailCommand(mail.rig.Request());
    EXPECT_TRUE(std::filesystem::exists(mail.rig.Document()));
    EXPECT_TRUE(mail.mail.composed().empty());
    ASSERT_EQ(mail.messages().size(), 2u);
    EXPECT_EQ(mail.messages()[1].title, "Email Problems");
    EXPECT_EQ(mail.messages()[1].text, EMAIL_PROBLEMS_QUORRIN);
}

struct EditionCase {
    const char* edition;
    const char* text;
};

class EmailCommand : public ::testing::TestWithParam<EditionCase> {};

TEST_P(EmailCommand, ComposesSubjectTextAndTheDocumentAsAttachment) {
    MailRig mail(GetParam().edition);
    ASSERT_TRUE(mail.mailer.SetUp());
    mail.rig.content.dialogs.QueueAnswer(MessageAnswer::Yes);

    mail.mailer.EmailCommand(mail.rig.Request());

    // The streamed text shows the last dialog when more than the solution question appeared.
    ASSERT_EQ(mail.messages().size(), 1u) << mail.messages().back().text;
    EXPECT_EQ(mail.messages()[0].text, "Show the solution?");
    ASSERT_EQ(mail.mail.composed().size(), 1u);
    const platform::MailMessage& message = mail.mail.composed()[0];
    EXPECT_EQ(message.subject, "Have a go at this sudoku.");
    EXPECT_EQ(message.body, GetParam().text);
    ASSERT_EQ(message.attachments.size(), 1u);
    std::filesystem::path attachment = message.attachments[0];
    EXPECT_TRUE(attachment.is_absolute());
    // equivalent compares the files on disk; the is_absolute check above is what covers the path's
    // form. Yes gives the two-page document.
    EXPECT_TRUE(std::filesystem::equivalent(attachment, mail.rig.Document()));
    EXPECT_EQ(PdfInfo(attachment, "Pages"), "2");
}

// Body lines end in CRLF. The editions differ in the product name, the supply sentence and the web
// site.
const EditionCase EDITION_CASES[] = {
    {"Quorrin",
     "Hi, \r\n"
     "I made this Sudoku using Quorrin, which is a fantastic cd-rom\r\n"
     "offering an endless supply of these puzzles with lots of extra features.\r\n"
     "It is published by Larkspur Puzzle House, home of puzzles at www.larkspur.example, and "
     "is\r\n"
     "available in shops and on the internet at www.quorrin.example"},
    {"Tallomar",
     "Hi, \r\n"
     "I made this Sudoku using Tallomar, which is a fantastic cd-rom\r\n"
     "offering 25000 of these puzzles with lots of extra features.\r\n"
     "It is published by Larkspur Puzzle House, home of puzzles at www.larkspur.example, and "
     "is\r\n"
     "available in shops and on the internet at www.tallomar.example"},
};

INSTANTIATE_TEST_SUITE_P(Editions, EmailCommand, ::testing::ValuesIn(EDITION_CASES),
                         [](const auto& info) { return std::string(info.param.edition); });

struct FailureCase {
    const char* label;
    MailResult result;
    bool reported;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.label;
}

class EmailFailure : public ::testing::TestWithParam<FailureCase> {};

// Cancelled is the only result not reported. In every case the message was composed and the
// document written first.
TEST_P(EmailFailure, ReportsEverythingButACancel) {
    MailRig mail;
    ASSERT_TRUE(mail.mailer.SetUp());
    mail.mail.SetResult(GetParam().result);
    mail.rig.content.dialogs.QueueAnswer(MessageAnswer::No);

    mail.mailer.EmailCommand(mail.rig.Request());

    EXPECT_EQ(mail.mail.composed().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(mail.rig.Document()));
    if (GetParam().reported) {
        ASSERT_EQ(mail.messages().size(), 2u);
        EXPECT_EQ(mail.messages()[1].title, "Email Problems");
        EXPECT_EQ(mail.messages()[1].text, EMAIL_PROBLEMS_QUORRIN);
        EXPECT_EQ(mail.messages()[1].buttons, platform::MessageButtons::Ok);
    } else {
        EXPECT_EQ(mail.messages().size(), 1u);
    }
}

// reported is false only for Cancelled; both other results expect the Email Problems dialog with
// an Ok button.
const FailureCase FAILURE_CASES[] = {
    {"Cancelled", MailResult::Cancelled, false},
    {"NoMailClient", MailResult::NoMailClient, true},
    {"Failed", MailResult::Failed, true},
};

INSTANTIATE_TEST_SUITE_P(Results, EmailFailure, ::testing::ValuesIn(FAILURE_CASES),
                         [](const auto& info) { return std::string(info.param.label); });

// The game runs in its code folder with content paths relative to it; the attachment must still
// name the document wherever the mail client runs.
TEST(AttachmentPath, IsTheAbsolutePathOfTheDocumentBesideThePuzzle) {
    // A temporary install with a code folder. The working folder moves into it only for the call
    // and is restored before any check, so later tests run where they began.
    tests::support::TempDir install;
    std::filesystem::create_directories(install / "code");
    auto previous = std::filesystem::current_path();
    std::filesystem::current_path(install / "code");
    // A path relative to code, without extension: the ".." is resolved against the working folder
    // and ".pdf" is added.
    auto attachment = game::AttachmentPath("../content/Quorrin/Book1/sk9E000003");
    std::filesystem::current_path(previous);

    // canonical resolves any link in the temporary folder's path, matching a path built from the
    // resolved working folder.
    auto expected = std::filesystem::canonical(install.path()) / "content" / "Quorrin" / "Book1" /
                    "sk9E000003.pdf";
    EXPECT_EQ(attachment, expected);
}

TEST(EmailCommandWithoutDocument, SendsNothingWhenTheDocumentCannotBeWritten) {
    MailRig mail;
    ASSERT_TRUE(mail.mailer.SetUp());
    // A folder at the document's path keeps the file from being written.
    std::filesystem::create_directories(mail.rig.Document()); // in the way of the file
    mail.rig.content.dialogs.QueueAnswer(MessageAnswer::No);

    mail.mailer.EmailCommand(mail.rig.Request());

    EXPECT_TRUE(mail.mail.composed().empty());
    ASSERT_EQ(mail.messages().size(), 2u);
    // The second dialog is the printer's open error, and no message is composed without a
    // document.
    EXPECT_EQ(mail.messages()[1].text,
              "Could not open PDF file : " + mail.rig.Document().string() + " (it is a folder)");
}

} // namespace
} // namespace game::inline print::test
