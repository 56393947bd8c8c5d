// The print command: the control made on first use, the document written, the writer's result
// and its reason told, and a document written whole opened.

#include "game/print/puzzle_printer.h"

#include "game/print/puzzle_page.h"
#include "pdfwriter/control/folivex_ids.h"
#include "platform/system/file_entry.h"

namespace game::inline print {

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
                                        pdfwriter::control::CONTROL_PROG_ID + ")" + why +
                                        ". Please install " + tree_.ProductName() + " again.");
            return nullptr;
        }
    }
    return &*pdfwindow_;
}

namespace {

// The reason in the writer's "cannot write <file>: <reason>", which names the file the player is
// told of already.
std::string WriterReason(const std::string& lastError, const std::filesystem::path& path) {
    const std::string named = "cannot write " + path.string() + ": ";
    return lastError.starts_with(named) ? lastError.substr(named.size()) : lastError;
}

} // namespace

bool PuzzlePrinter::OpenDocument(PdfControl& pdf, const std::filesystem::path& path,
                                 const std::string& screenFontName) {
    // The document is made anew beside the puzzle: a link found in its place is removed, never
    // written through.
    std::error_code error;
    if (std::filesystem::is_symlink(path, error)) {
        std::filesystem::remove(path, error);
    }
    // A folder, FIFO or device in the document's place is told before anything is made: nothing
    // is opened there, so nothing can block or be handed to the viewer. Untitled messages carry
    // the product name, as the desktop titled them with the program's.
    if (std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        if (const std::string what = platform::EntryProblem(path); !what.empty()) {
            tree_.problems().Inform(tree_.ProductName(), "Could not open PDF file : " +
                                                             path.string() + " (" + what + ")");
            return false;
        }
    }
    if (pdf.Open(path.string()) < 0) {
        ReportNotWritten(path, WriterReason(pdf.LastError(), path));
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
    // The writer's result is the document's: on a failed write the file keeps what it held (an
    // earlier printout among them), which must not pass for this one.
    if (pdf->Close() < 0) {
        const std::filesystem::path document = DocumentPath(request.puzzlePath);
        ReportNotWritten(document, WriterReason(pdf->LastError(), document));
        return false;
    }
    return true;
}

void PuzzlePrinter::ReportNotWritten(const std::filesystem::path& document,
                                     const std::string& reason) {
    tree_.problems().Inform(PRINT_PROBLEMS_TITLE, "The PDF document " + document.string() +
                                                      " could not be written: " + reason + ".");
}

void PuzzlePrinter::PrintCommand(const PrintRequest& request) {
    // Only the document just written is shown: after a failure (told) an earlier printout of the
    // puzzle may still be there, and the player asked for this one.
    if (MakeDocument(request)) {
        tree_.OpenDocument(DocumentPath(request.puzzlePath));
    }
}

} // namespace game::inline print
