// Printing a puzzle to a PDF document beside its puzzle file, through the PDF writer control.

#pragma once

#include "game/content/content_tree.h"
#include "game/print/pdf_control.h"
#include "platform/system/key_store.h"

#include <filesystem>
#include <optional>
#include <string>

namespace game::inline print {

// What the play screen knows when the player prints.
struct PrintRequest {
    std::filesystem::path puzzlePath; // the puzzle file without ".dat" (CurrentPuzzle::path)
    std::string listRowValue;         // the value stored with the menu's selected list row
    bool numbersMode = true;          // GridState::NumbersMode
    std::string screenFontName;       // the play screen's own font
};

// The printout of a puzzle file: `<puzzle>.pdf` beside its `<puzzle>.dat`.
std::filesystem::path DocumentPath(const std::filesystem::path& puzzlePath);

inline constexpr const char* SOLUTION_QUESTION_TITLE = "Solution?";
inline constexpr const char* SOLUTION_QUESTION = "Show the solution?";
inline constexpr const char* PRINT_PROBLEMS_TITLE = "Print Problems";
inline constexpr const char* FONT_PROBLEM = "Font Init problem, please contact product support";

// Prints puzzles through the play screen's PDF writer control, made on first use from its
// registration in `store` and kept, as a control placed on the form would be.
class PuzzlePrinter {
  public:
    PuzzlePrinter(ContentTree& tree, const platform::KeyStore& store);

    // Asks whether to add the solution page, then writes the document. Everything that goes wrong
    // is reported here; the answer is the writer's: whether the document was written whole.
    bool MakeDocument(const PrintRequest& request);

    // printbutton_Click: makes the document, then opens it in the desktop's viewer; a document
    // that could not be made is told and nothing is opened.
    void PrintCommand(const PrintRequest& request);

  private:
    PdfControl* Control();
    // Open, title, first page, font; false (reported) when the document cannot be used.
    bool OpenDocument(PdfControl& pdf, const std::filesystem::path& path,
                      const std::string& screenFontName);
    // Tells the player that `document` could not be written, and why.
    void ReportNotWritten(const std::filesystem::path& document, const std::string& reason);

    ContentTree& tree_;
    const platform::KeyStore& store_;
    std::optional<PdfControl> pdfwindow_;
};

} // namespace game::inline print
