// The print command: the control made on first use, the document written and checked, problems
// told, and the document opened.

#include "game/print/puzzle_printer.h"

#include "game/print/document_check.h"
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
        std::string refusal;
        pdfwindow_ = PdfControl::Create(store_, &refusal);
        if (!pdfwindow_) {
            // Without its registered writer the game cannot print at all; say what is missing,
            // and which file was not trusted when that was why.
            const std::string why = refusal.empty() ? std::string() : ": " + refusal;
            tree_.problems().Inform(PRINT_PROBLEMS_TITLE,
                                    tree_.ProductName() + " could not start its PDF writer (" +
                                        folivex::CONTROL_PROG_ID + ")" + why + ". Please install " +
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
        // A folder that takes no file is told as such; otherwise the file is taken to be held by
        // another program. Untitled messages carry the product name, as the desktop titled them
        // with the program's.
        const std::string reason = WriteFailureReason(path.parent_path());
        if (!reason.empty()) {
            ReportNotWritten(path, reason);
        } else {
            tree_.problems().Inform(tree_.ProductName(), "Could open PDF file : " + path.string() +
                                                             " file may already be open");
        }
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
    return WriteDocument(request) == Written::Whole;
}

PuzzlePrinter::Written PuzzlePrinter::WriteDocument(const PrintRequest& request) {
    bool withSolution = tree_.problems().AskYesNo(SOLUTION_QUESTION_TITLE, SOLUTION_QUESTION);
    auto datPath = request.puzzlePath;
    datPath += ".dat";
    std::optional<PrintData> data = ReadPrintData(tree_, datPath);
    if (!data) {
        return Written::Nothing;
    }
    std::string levelHeading = LevelHeading(request.listRowValue);
    PdfControl* pdf = Control();
    if (!pdf || !OpenDocument(*pdf, DocumentPath(request.puzzlePath), request.screenFontName)) {
        return Written::Nothing;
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
    // The writer keeps no result of its own: a document cut short (a full disk) is seen on disk.
    const std::filesystem::path document = DocumentPath(request.puzzlePath);
    if (!DocumentComplete(document)) {
        // Asked before the remains go, as removing them frees the space they took.
        const std::string reason = WriteFailureReason(document.parent_path());
        std::error_code error;
        std::filesystem::remove(document, error);
        ReportNotWritten(document, reason);
        return Written::CutShort;
    }
    return Written::Whole;
}

void PuzzlePrinter::ReportNotWritten(const std::filesystem::path& document,
                                     const std::string& reason) {
    tree_.problems().Inform(PRINT_PROBLEMS_TITLE,
                            "The PDF document " + document.string() + " could not be written" +
                                (reason.empty() ? std::string(".") : ": " + reason + "."));
}

void PuzzlePrinter::PrintCommand(const PrintRequest& request) {
    // An earlier document still there is opened when this one could not be made; a document cut
    // short never is.
    if (WriteDocument(request) != Written::CutShort) {
        tree_.OpenDocument(DocumentPath(request.puzzlePath));
    }
}

} // namespace gridlark
