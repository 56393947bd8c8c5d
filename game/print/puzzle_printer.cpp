#include "game/print/puzzle_printer.h"

#include "game/print/puzzle_page.h"
#include "pdfwriter/control/folivex_ids.h"

namespace gridlark {

std::filesystem::path DocumentPath(const std::filesystem::path& puzzlePath) {
    auto document = puzzlePath;
    document += ".pdf";
    return document;
}

PuzzlePrinter::PuzzlePrinter(ContentTree& tree, const platform::KeyStore& store)
    : tree_(tree), store_(store) {}

PdfControl* PuzzlePrinter::Control() {
    if (!pdfwindow_) {
        pdfwindow_ = PdfControl::Create(store_);
        if (!pdfwindow_) {
            // Without its registered writer the game cannot print at all; say what is missing.
            tree_.problems().Inform("Print Problems",
                                    tree_.ProductName() + " could not start its PDF writer (" +
                                        folivex::kControlProgId + "). Please install " +
                                        tree_.ProductName() + " again.");
            return nullptr;
        }
    }
    return &*pdfwindow_;
}

bool PuzzlePrinter::OpenDocument(PdfControl& pdf, const std::filesystem::path& path,
                                 const std::string& screenFontName) {
    // The document is made anew beside the puzzle: a link found in its place is removed, never
    // written through.
    std::error_code error;
    if (std::filesystem::is_symlink(path, error)) {
        std::filesystem::remove(path, error);
    }
    if (pdf.Open(path.string()) < 0) {
        // Untitled messages carry the product name, as the desktop titled them with the program's.
        tree_.problems().Inform(tree_.ProductName(), "Could open PDF file : " + path.string() +
                                                         " file may already be open");
        return false;
    }
    pdf.SetTitle("Sudoku");
    pdf.NewPage();
    std::int32_t font = -1;
    for (const std::string& name :
         {std::string("Eurostile"), screenFontName, std::string("Times New Roman")}) {
        font = pdf.InitFont(name);
        if (font >= 0) {
            break;
        }
    }
    if (font < 0) {
        tree_.problems().Inform(tree_.ProductName(), FONT_PROBLEM);
        pdf.Close();
        return false;
    }
    pdf.SetTextColor(0);
    pdf.SetFontID(font);
    return true;
}

bool PuzzlePrinter::MakeDocument(const PrintRequest& request) {
    bool withSolution = tree_.problems().AskYesNo(SOLUTION_QUESTION_TITLE, SOLUTION_QUESTION);
    auto datPath = request.puzzlePath;
    datPath += ".dat";
    std::optional<PrintData> data = ReadPrintData(tree_, datPath);
    if (!data) {
        return false;
    }
    std::string levelHeading = LevelHeading(request.listRowValue);
    PdfControl* pdf = Control();
    if (!pdf || !OpenDocument(*pdf, DocumentPath(request.puzzlePath), request.screenFontName)) {
        return false;
    }
    const EditionTexts& texts = TextsOfEdition(tree_.IsEndlessEdition());
    const std::string logoPath = tree_.Path(texts.logoFile).string();

    DrawHeading(*pdf, *data, levelHeading);
    for (const auto& origin : PROBLEM_ORIGINS) {
        DrawGrid(*pdf, *data, false, request.numbersMode, origin[0], origin[1]);
    }
    DrawFooter(*pdf, texts, logoPath);
    if (withSolution) {
        pdf->EndPage();
        pdf->NewPage();
        DrawHeading(*pdf, *data, levelHeading);
        DrawGrid(*pdf, *data, true, request.numbersMode, SOLUTION_ORIGIN[0], SOLUTION_ORIGIN[1]);
        pdf->TextOutXY(SOLUTION_ORIGIN[0], SOLUTION_ORIGIN[1] - 25, "Solution");
        DrawFooter(*pdf, texts, logoPath);
    }
    pdf->EndPage();
    pdf->Close();
    return true;
}

void PuzzlePrinter::PrintCommand(const PrintRequest& request) {
    MakeDocument(request);
    tree_.OpenDocument(DocumentPath(request.puzzlePath));
}

} // namespace gridlark
