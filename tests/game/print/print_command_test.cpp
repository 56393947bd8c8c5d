#include "tests/game/print/print_rig.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace game::inline print::test {
namespace {

using platform::MessageAnswer;

TEST(PrintCommand, OpensTheDocumentInTheViewer) {
    PrintRig rig("Quorrin", "Book2");
    rig.content.dialogs.QueueAnswer(MessageAnswer::No);
    rig.printer.PrintCommand(rig.Request());
    EXPECT_EQ(rig.content.shell.opened(), std::vector<std::string>{rig.Document().string()});
    EXPECT_EQ(rig.content.dialogs.messages().size(), 1u);
}

TEST(PrintCommand, WithoutAViewerThePlayerIsToldToInstallOne) {
    PrintRig rig("Tallomar", "Book2");
    rig.content.shell.SetResult(platform::ShellOpenResult::NoAssociation);
    rig.content.dialogs.QueueAnswer(MessageAnswer::No);
    rig.printer.PrintCommand(rig.Request());
    ASSERT_EQ(rig.content.dialogs.messages().size(), 2u);
    EXPECT_EQ(rig.content.dialogs.messages()[1].title, "Please install Adobe Acrobat Reader");
}

// A folder or a FIFO in the document's place: the player is told what is there before anything is
// made, nothing waits for a reader of the FIFO, and nothing is handed to the viewer.
TEST(PrintCommand, ADocumentThatCannotBeOpenedIsReported) {
    const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>>
        plants = {
            {"a folder", [](const auto& p) { std::filesystem::create_directories(p); }},
            {"a FIFO", [](const auto& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        };
    for (const auto& [what, plant] : plants) {
        PrintRig rig("Quorrin", "Book3");
        plant(rig.Document());
        rig.content.dialogs.QueueAnswer(MessageAnswer::Yes);
        rig.printer.PrintCommand(rig.Request());
        const auto& messages = rig.content.dialogs.messages();
        ASSERT_EQ(messages.size(), 2u) << what;
        EXPECT_EQ(messages[1].text, "Could not open PDF file : " + rig.Document().string() +
                                        " (it is " + std::string(what) + ")")
            << what;
        EXPECT_EQ(messages[1].buttons, platform::MessageButtons::Ok);
        EXPECT_TRUE(rig.content.shell.opened().empty()) << what;
    }
}

struct FontCase {
    const char* label;
    const char* screenFont;
    const char* expectedFont; // part of the font name pdffonts lists
};

void PrintTo(const FontCase& c, std::ostream* out) {
    *out << c.label;
}

class FontFallback : public ::testing::TestWithParam<FontCase> {};

// Eurostile is not on this desktop: the play screen's font is used, or else Times New Roman, which
// fontconfig serves with a metric-compatible face.
TEST_P(FontFallback, UsesTheFirstFontTheSystemHas) {
    PrintRig rig("Quorrin", "Book4");
    rig.content.dialogs.QueueAnswer(MessageAnswer::No);
    game::PrintRequest request = rig.Request();
    request.screenFontName = GetParam().screenFont;
    ASSERT_TRUE(rig.printer.MakeDocument(request));
    ToolResult fonts = RunTool("pdffonts", {rig.Document().string()});
    EXPECT_NE(fonts.output.find(GetParam().expectedFont), std::string::npos) << fonts.output;
    EXPECT_EQ(fonts.output.find("Eurostile"), std::string::npos);
    EXPECT_NE(RunTool("pdftotext", {rig.Document().string(), "-"}).output.find("Sudoku Junior"),
              std::string::npos);
}

const FontCase FONT_CASES[] = {
    {"ScreenFont", "DejaVu Sans", "DejaVu Sans"},
    {"NoScreenFont", "No Such Face", "Times"},
};

INSTANTIATE_TEST_SUITE_P(Cases, FontFallback, ::testing::ValuesIn(FONT_CASES),
                         [](const auto& info) { return std::string(info.param.label); });

// With no fonts at all the player is told, and nothing is printed.
TEST(FontFallback, NoFontAtAllIsReported) {
    tests::support::TempDir fonts;
    tests::support::WriteFile(fonts / "fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig/>\n");
    setenv("FONTCONFIG_FILE", (fonts / "fonts.conf").c_str(), 1);
    PrintRig rig("Quorrin", "Book4");
    rig.content.dialogs.QueueAnswer(MessageAnswer::No);
    EXPECT_FALSE(rig.printer.MakeDocument(rig.Request()));
    unsetenv("FONTCONFIG_FILE");
    const auto& messages = rig.content.dialogs.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text, "Font Init problem, please contact product support");
    // The control was closed on an empty page: nothing of the puzzle is in the file.
    EXPECT_EQ(RunTool("pdftotext", {rig.Document().string(), "-"}).output.find("Sudoku"),
              std::string::npos);
}

} // namespace
} // namespace game::inline print::test
