/*
 * Supports the print tests with a rig and with helpers around the qpdf, pdftotext and pdfinfo
 * command-line tools. A PrintRig registers the Folivex control in a key store under its own
 * temporary config folder, opens installed content, and makes and loads one puzzle from a fixed
 * generator, so its printer works on a known grid. RunTool runs a program and keeps its output;
 * PdfWords and PdfInfo parse what pdftotext -bbox and pdfinfo print.
 */
#include "tests/game/print/print_rig.h"

#include "platform/com/inproc_server.h"
#include "platform/system/process.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace game::inline print::test {

// The variable is set before the library registers itself and before KeyStore::Default is called,
// so the store returned is the one the registration wrote to.
platform::KeyStore RegisterControl(const std::filesystem::path& configHome) {
    setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
    auto library = platform::com::ServerLibrary::Load(FOLIVEX_LIBRARY);
    EXPECT_TRUE(library.has_value()) << FOLIVEX_LIBRARY;
    // A failed load records a test failure but still returns the store, so the rig is built either
    // way.
    if (library) {
        EXPECT_EQ(library->RegisterServer(), platform::com::S_OK);
    }
    return platform::KeyStore::Default();
}

// Members are built in header order. config comes before store, so its folder exists when
// RegisterControl runs, and store comes before printer, which takes it.
PrintRig::PrintRig(const std::string& edition, const std::string& folder, char level)
    : content(edition), store(RegisterControl(config.path())), printer(content.tree, store) {
    EXPECT_TRUE(content.Open());
    game::content::test::FixedGenerator generator;
    // The puzzle is made from the folder's template at `level` and then loaded back from its .dat
    // file, so grid and current hold what is on disk.
    EXPECT_TRUE(game::CreatePuzzle(content.tree, level, folder, generator, grid, current));
    EXPECT_TRUE(game::LoadPuzzle(content.tree, current.DatPath(), current, grid));
}

PrintRig::~PrintRig() {
    unsetenv("XDG_CONFIG_HOME");
}

game::PrintRequest PrintRig::Request(const std::string& listRowValue, bool numbersMode) const {
    return {current.path, listRowValue, numbersMode, "DejaVu Sans"};
}

int PrintRig::Value(int row, int column) const {
    return game::content::test::FixedGenerator::Value(grid, row, column);
}

bool PrintRig::IsClue(int row, int column) const {
    return game::content::test::FixedGenerator::IsClue(row, column);
}

// A program that cannot start gives exit code -1 and empty output, so callers' comparisons fail
// instead of reading an empty optional.
ToolResult RunTool(const std::string& program, const std::vector<std::string>& args) {
    auto result = platform::RunProcess(program, args);
    EXPECT_TRUE(result.has_value()) << program << " could not be started";
    return result ? ToolResult{result->exitCode, result->output} : ToolResult{-1, {}};
}

namespace {
// The number in attribute `name="..."` of the tag starting at `tag`.
double Attribute(const std::string& html, std::size_t tag, const std::string& name) {
    // Finds the first `name="` at or after the tag; stod stops at the closing quote, so
    // `xMin="56.000000"` gives 56.
    std::size_t at = html.find(name + "=\"", tag);
    return std::stod(html.substr(at + name.size() + 2));
}
} // namespace

std::vector<Word> PdfWords(const std::filesystem::path& pdf) {
    ToolResult html = RunTool("pdftotext", {"-bbox", pdf.string(), "-"});
    EXPECT_EQ(html.exitCode, 0);
    const std::string& text = html.output;
    std::vector<Word> words;
    int page = 0;
    // Visits every '<'. The page counter rises on each <page tag, so words carry 1-based page
    // numbers.
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        if (text.compare(at, 6, "<page ") == 0) {
            ++page;
        } else if (text.compare(at, 6, "<word ") == 0) {
            // The word's text lies between the end of its opening tag and "</word>".
            std::size_t start = text.find('>', at) + 1;
            std::size_t end = text.find("</word>", start);
            words.push_back({page, Attribute(text, at, "xMin"), Attribute(text, at, "yMin"),
                             Attribute(text, at, "xMax"), Attribute(text, at, "yMax"),
                             text.substr(start, end - start)});
        }
    }
    return words;
}

std::string PdfInfo(const std::filesystem::path& pdf, const std::string& field) {
    // The leading newline lets the first line match "\n" + field + ":" too, and keeps a label that
    // merely ends in the field name from matching.
    std::string info = "\n" + RunTool("pdfinfo", {pdf.string()}).output;
    std::size_t at = info.find("\n" + field + ":");
    if (at == std::string::npos) {
        return {};
    }
    // `at` is the newline, so at + size + 2 is just past the colon. For "\nPages:     2\n" with
    // field "Pages", the leading spaces are skipped and the result is "2".
    std::size_t value = info.find_first_not_of(' ', at + field.size() + 2);
    return info.substr(value, info.find('\n', value) - value);
}

} // namespace game::inline print::test
