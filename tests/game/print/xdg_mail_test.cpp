#include "game/print/puzzle_mailer.h"
#include "platform/system/xdg_mail.h"
#include "tests/game/print/print_rig.h"

#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace game::inline print::test {
namespace {

// Stand-ins for the desktop's mail tools, first on PATH: `xdg-mime` names a mailto: handler (or
// none), and `xdg-email` writes each argument it was given to a file, ended by a zero byte.
class FakeMailTools {
  public:
    explicit FakeMailTools(const std::string& mailtoHandler) {
        std::filesystem::create_directories(bin_ / "bin");
        Script("xdg-mime", "#!/bin/sh\nprintf '%s\\n' '" + mailtoHandler + "'\n");
        Script("xdg-email", "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" + Record().string() +
                                ".part'\nmv '" + Record().string() + ".part' '" +
                                Record().string() + "'\n");
        const char* path = std::getenv("PATH");
        oldPath_ = path ? path : "";
        setenv("PATH", ((bin_ / "bin").string() + ":" + oldPath_).c_str(), 1);
    }
    ~FakeMailTools() { setenv("PATH", oldPath_.c_str(), 1); }

    std::filesystem::path Record() const { return bin_ / "xdg-email-arguments"; }

    // The arguments xdg-email received; waits for the started program to write them.
    std::vector<std::string> Arguments() const {
        for (int attempt = 0; attempt < 200 && !std::filesystem::exists(Record()); ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::string bytes = tests::support::ReadFile(Record());
        std::vector<std::string> args;
        for (std::size_t start = 0, end; (end = bytes.find('\0', start)) != std::string::npos;
             start = end + 1) {
            args.push_back(bytes.substr(start, end - start));
        }
        return args;
    }

  private:
    void Script(const std::string& name, const std::string& text) {
        tests::support::WriteFile(bin_ / "bin" / name, text);
        chmod((bin_ / "bin" / name).c_str(), 0755);
    }

    tests::support::TempDir bin_;
    std::string oldPath_;
};

TEST(XdgMail, PassesSubjectBodyAndAttachmentAsSeparateArguments) {
    FakeMailTools tools("mailclient.desktop");
    platform::XdgMail mail;
    // Quotes, a semicolon and line ends would break apart in a shell command line.
    platform::MailMessage message{
        "It's \"a\" test; really", "line 1\r\nline $2 `x`", {"/tmp/some folder/puzzle.pdf"}};
    EXPECT_TRUE(mail.Available());
    EXPECT_EQ(mail.Compose(message), platform::MailResult::Composed);
    // xdg-email makes CR LF of every line feed itself, so the body's line ends reach it bare.
    EXPECT_EQ(tools.Arguments(), (std::vector<std::string>{"--subject", message.subject, "--body",
                                                           "line 1\nline $2 `x`", "--attach",
                                                           "/tmp/some folder/puzzle.pdf"}));
}

TEST(XdgMail, NoMailtoHandlerMeansNoMailClient) {
    FakeMailTools tools("");
    platform::XdgMail mail;
    EXPECT_FALSE(mail.Available());
    EXPECT_EQ(mail.Compose({"s", "b", {}}), platform::MailResult::NoMailClient);
    EXPECT_FALSE(std::filesystem::exists(tools.Record()));
}

// The e-mail command end to end: the printed document reaches xdg-email as an absolute path.
TEST(XdgMail, EmailCommandHandsTheDocumentToXdgEmail) {
    FakeMailTools tools("mailclient.desktop");
    PrintRig rig("Tallomar", "Book4");
    platform::XdgMail mail;
    game::PuzzleMailer mailer(rig.content.tree, rig.store, mail, rig.printer);
    ASSERT_TRUE(mailer.SetUp());
    rig.content.dialogs.QueueAnswer(platform::MessageAnswer::No);

    mailer.EmailCommand(rig.Request());

    std::vector<std::string> args = tools.Arguments();
    ASSERT_EQ(args.size(), 6u);
    EXPECT_EQ(args[0], "--subject");
    EXPECT_EQ(args[1], "Have a go at this sudoku.");
    EXPECT_EQ(args[2], "--body");
    std::string body = game::MailText(false);
    for (auto at = body.find("\r\n"); at != std::string::npos; at = body.find("\r\n", at)) {
        body.erase(at, 1);
    }
    EXPECT_EQ(args[3], body);
    EXPECT_EQ(args[4], "--attach");
    EXPECT_TRUE(std::filesystem::path(args[5]).is_absolute());
    EXPECT_TRUE(std::filesystem::equivalent(args[5], rig.Document()));
    EXPECT_EQ(rig.content.dialogs.messages().size(), 1u);
}

} // namespace
} // namespace game::inline print::test
