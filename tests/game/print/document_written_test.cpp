// A document the disk could not take whole is never opened or mailed, and the player is told why.
// The disk runs out for real: under a file-size limit of the test's own process, and on a tiny
// file system (where the machine lets the test mount one).

#include "game/print/puzzle_mailer.h"
#include "platform/headless/recording_mail.h"
#include "tests/game/print/print_rig.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tiny_file_system.h"

#include <gtest/gtest.h>

namespace game::inline print::test {
namespace {

namespace fs = std::filesystem;
using platform::MessageAnswer;
using tests::support::TinyFileSystem;

struct Rig {
    Rig() : mailer(rig.content.tree, rig.store, mail, rig.printer) {}

    // The rig's puzzle moved into `folder`, as the request for it.
    game::PrintRequest MovedTo(const fs::path& folder) {
        const fs::path dat = folder / "sk4E000001.dat";
        fs::copy_file(rig.current.DatPath(), dat);
        game::PrintRequest request = rig.Request();
        request.puzzlePath = folder / "sk4E000001";
        return request;
    }
    // The message that `document` could not be written, for `reason`.
    static std::string NotWritten(const fs::path& document, const std::string& reason) {
        return "Print Problems: The PDF document " + document.string() +
               " could not be written: " + reason + ".";
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& message : rig.content.dialogs.messages()) {
            texts.push_back(message.title + ": " + message.text);
        }
        return texts;
    }

    PrintRig rig{"Quorrin", "Book4"};
    platform::RecordingMail mail;
    game::PuzzleMailer mailer;
};

TEST(DocumentWritten, ADocumentCutShortBySizeLimitIsNeitherOpenedNorMailed) {
    Rig r;
    {
        // Far below any printed page, which carries a font program and a logo picture.
        tests::support::FileSizeLimit limit(2000);
        r.rig.content.dialogs.QueueAnswer(MessageAnswer::No);
        r.rig.printer.PrintCommand(r.rig.Request());
        r.rig.content.dialogs.QueueAnswer(MessageAnswer::No);
        r.mailer.EmailCommand(r.rig.Request());
    }
    const std::string told = Rig::NotWritten(r.rig.Document(), "File too large");
    EXPECT_EQ(r.Texts(), (std::vector<std::string>{"Solution?: Show the solution?", told,
                                                   "Solution?: Show the solution?", told}));
    EXPECT_TRUE(r.rig.content.shell.opened().empty());
    EXPECT_TRUE(r.mail.composed().empty());
    EXPECT_FALSE(fs::exists(r.rig.Document())); // the remains are not left for a viewer
}

// An earlier printout of the puzzle, whole, stays where it is when the new one cannot be written:
// the writer's result tells the two apart, so the earlier one is kept but neither shown nor mailed
// as the one asked for.
TEST(DocumentWritten, AnEarlierPrintoutIsKeptButNeverPassesForTheNewOne) {
    Rig r;
    r.rig.content.dialogs.QueueAnswer(MessageAnswer::No);
    ASSERT_TRUE(r.rig.printer.MakeDocument(r.rig.Request()));
    const std::string earlier = tests::support::ReadFile(r.rig.Document());
    {
        tests::support::FileSizeLimit limit(2000);
        r.rig.content.dialogs.QueueAnswer(MessageAnswer::Yes);
        r.rig.printer.PrintCommand(r.rig.Request());
        r.rig.content.dialogs.QueueAnswer(MessageAnswer::Yes);
        r.mailer.EmailCommand(r.rig.Request());
    }
    const std::string told = Rig::NotWritten(r.rig.Document(), "File too large");
    EXPECT_EQ(r.Texts(), (std::vector<std::string>{"Solution?: Show the solution?",
                                                   "Solution?: Show the solution?", told,
                                                   "Solution?: Show the solution?", told}));
    EXPECT_TRUE(r.rig.content.shell.opened().empty());
    EXPECT_TRUE(r.mail.composed().empty());
    EXPECT_EQ(tests::support::ReadFile(r.rig.Document()), earlier);
}

// The puzzle moved to a folder on a small file system of its own; skipped where the machine lets
// no test mount one.
class DocumentWrittenOnTinyDisk : public testing::Test {
  protected:
    void SetUp() override {
        if (!disk.mounted()) {
            GTEST_SKIP() << "this machine does not let the test mount a file system";
        }
        request = r.MovedTo(folder);
    }

    Rig r;
    const fs::path folder = r.rig.content.temp / "tiny";
    TinyFileSystem disk{folder};
    game::PrintRequest request;
};

TEST_F(DocumentWrittenOnTinyDisk, OnAFullDiskThePlayerIsToldTheDiskIsFull) {
    disk.Fill();
    r.rig.content.dialogs.QueueAnswer(MessageAnswer::Yes);
    r.rig.printer.PrintCommand(request);
    r.rig.content.dialogs.QueueAnswer(MessageAnswer::Yes);
    r.mailer.EmailCommand(request);

    const std::string told = Rig::NotWritten(folder / "sk4E000001.pdf", "the disk is full");
    EXPECT_EQ(r.Texts(), (std::vector<std::string>{"Solution?: Show the solution?", told,
                                                   "Solution?: Show the solution?", told}));
    EXPECT_TRUE(r.rig.content.shell.opened().empty());
    EXPECT_TRUE(r.mail.composed().empty());
}

TEST_F(DocumentWrittenOnTinyDisk, AFolderThatTakesNoFileIsNamed) {
    ASSERT_TRUE(disk.MakeReadOnly());
    r.rig.content.dialogs.QueueAnswer(MessageAnswer::No);
    r.mailer.EmailCommand(request);

    EXPECT_EQ(r.Texts(), (std::vector<std::string>{
                             "Solution?: Show the solution?",
                             Rig::NotWritten(folder / "sk4E000001.pdf", "the disk is read-only")}));
    EXPECT_TRUE(r.mail.composed().empty());
}

} // namespace
} // namespace game::inline print::test
