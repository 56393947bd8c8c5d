#pragma once

#include "game/content/puzzle_file.h"
#include "game/print/puzzle_printer.h"
#include "platform/system/key_store.h"
#include "tests/game/content/content_fixture.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game::inline print::test {

// An installed game in a temporary folder, with the Folivex control registered in a key store of
// its own ($XDG_CONFIG_HOME points there for the test's process) and one puzzle made from the
// shipped template of `folder` with a known grid.
class PrintRig {
  public:
    PrintRig(const std::string& edition, const std::string& folder, char level = 'E');
    ~PrintRig();

    game::PrintRequest Request(const std::string& listRowValue = "E",
                               bool numbersMode = true) const;
    std::filesystem::path Document() const { return game::DocumentPath(current.path); }

    // The solution digit and whether the cell is a given, as the fixed generator made them.
    int Value(int row, int column) const;
    bool IsClue(int row, int column) const;

    tests::support::TempDir config;
    game::content::test::InstalledContent content;
    platform::KeyStore store;
    game::GridState grid;
    game::CurrentPuzzle current;
    game::PuzzlePrinter printer;
};

// Points $XDG_CONFIG_HOME of the test's process at `configHome` and registers the built Folivex
// control there, as the staging registers it; answers the user's store that now holds it.
platform::KeyStore RegisterControl(const std::filesystem::path& configHome);

// One word of `pdftotext -bbox`, in points from the top-left corner of its page.
struct Word {
    int page;
    double xMin, yMin, xMax, yMax;
    std::string text;
};
std::vector<Word> PdfWords(const std::filesystem::path& pdf);

// The output of a program run with arguments, and its exit code.
struct ToolResult {
    int exitCode;
    std::string output;
};
ToolResult RunTool(const std::string& program, const std::vector<std::string>& args);

// A line of `pdfinfo`'s output ("Title", "Pages", "Page size") without its label.
std::string PdfInfo(const std::filesystem::path& pdf, const std::string& field);

} // namespace game::inline print::test
