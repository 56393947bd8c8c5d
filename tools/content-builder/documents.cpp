// Text flowed down the pages of the two documents, with headings, bullets and a band on each
// page, written through the game's PDF writer.

#include "tools/content-builder/documents.h"

#include "pdfwriter/writer/document_writer.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace tools::inline content_builder {

namespace {

// Coordinates are PDF points with y counting up from the page bottom, so the flow moves down a
// page by lowering `y_`.
constexpr float PAGE_WIDTH = 595; // A4 in points
constexpr float PAGE_HEIGHT = 842;
constexpr float MARGIN = 56;
// `BAND` is the height of the dark strip across the top of each page that carries the title and
// logo.
constexpr float BAND = 96;

// Channels run from 0 to 1, the form `SetFillColor` takes.
struct Rgb {
    float r, g, b;
};
// The palette of the pictures, as PDF colours.
constexpr Rgb INK{0x1F / 255.f, 0x2A / 255.f, 0x44 / 255.f};
constexpr Rgb INK_SOFT{0x3D / 255.f, 0x4B / 255.f, 0x6B / 255.f};
constexpr Rgb PAPER{0xF7 / 255.f, 0xF1 / 255.f, 0xE3 / 255.f};
constexpr Rgb TEAL{0x2A / 255.f, 0x9D / 255.f, 0x8F / 255.f};
constexpr Rgb SAFFRON{0xE9 / 255.f, 0xC4 / 255.f, 0x6A / 255.f};

// Text flowed down the pages of a document: headings, paragraphs and bullets, word-wrapped to the
// margins, with a new page (and its band) whenever the column is full.
class Flow {
  public:
    // Both fonts are registered before the first page starts, because `StartPage` already writes
    // text with them.
    Flow(pdfwriter::DocumentWriter& pdf, std::string title, std::filesystem::path logo)
        : pdf_(pdf), title_(std::move(title)), logo_(std::move(logo)) {
        sans_ = pdf_.AddFont("DejaVu Sans", true);
        serif_ = pdf_.AddFont("DejaVu Serif", true);
        StartPage();
    }
    // The destructor ends the page still open. The flow must therefore be destroyed before the
    // document is closed, which is why both writers scope it in its own block.
    ~Flow() { pdf_.EndPage(); }

    void Heading(const std::string& text) {
        // Asking for 60 points keeps a heading from being left at the foot of a page with no text
        // under it.
        Room(60);
        y_ -= 14;
        Color(TEAL);
        // A teal bar 4 points wide and 20 tall marks the heading, starting 4 points below its
        // baseline.
        pdf_.Rectangle(MARGIN, y_ - 4, 4, 20);
        pdf_.Fill();
        pdf_.SelectFont(serif_, 15);
        pdf_.SelectStyle(true, 0);
        Color(INK);
        pdf_.TextOutXY(MARGIN + 12, y_, text);
        // Bold is switched off again so the text that follows is regular.
        pdf_.SelectStyle(false, 0);
        y_ -= 24;
    }

    // `indent` shifts the text right and narrows the wrap width by the same amount: 595 - 112 =
    // 483 points with no indent, and 465 for a bullet's 18.
    void Paragraph(const std::string& text, float indent = 0) {
        // The font is selected before `Wrap` measures the lines with `StringWidth`.
        pdf_.SelectFont(sans_, 10.5f);
        Color(INK_SOFT);
        for (const std::string& line : Wrap(text, PAGE_WIDTH - 2 * MARGIN - indent)) {
            // Each line checks for room on its own, so a paragraph can carry over to a new page
            // part way through. Lines sit 15 points apart, and a paragraph ends with 6 points
            // more.
            Room(16);
            pdf_.TextOutXY(MARGIN + indent, y_, line);
            y_ -= 15;
        }
        y_ -= 6;
    }

    void Bullet(const std::string& text) {
        // Checking room here keeps the square and the first line of its text on one page, since
        // the first check in `Paragraph` then finds the same room.
        Room(16);
        Color(SAFFRON);
        // A 5-point saffron square sits beside the first line, 2 points above its baseline.
        pdf_.Rectangle(MARGIN + 4, y_ + 2, 5, 5);
        pdf_.Fill();
        Paragraph(text, 18);
        // This gives back 3 of the paragraph's 6-point gap, so bullets sit closer together than
        // paragraphs.
        y_ += 3;
    }

  private:
    // Text is painted in the fill colour too, so this sets the colour of the text and shapes that
    // follow.
    void Color(const Rgb& c) { pdf_.SetFillColor(c.r, c.g, c.b); }

    void StartPage() {
        // Each page is painted in this order: paper ground, ink band across the top, a 4-point
        // saffron rule under it, the logo and title on the band, then the page number below the
        // bottom margin.
        pdf_.NewPage(PAGE_WIDTH, PAGE_HEIGHT);
        ++page_;
        Color(PAPER);
        pdf_.Rectangle(0, 0, PAGE_WIDTH, PAGE_HEIGHT);
        pdf_.Fill();
        Color(INK);
        pdf_.Rectangle(0, PAGE_HEIGHT - BAND, PAGE_WIDTH, BAND);
        pdf_.Fill();
        Color(SAFFRON);
        pdf_.Rectangle(0, PAGE_HEIGHT - BAND - 4, PAGE_WIDTH, 4);
        pdf_.Fill();
        // The logo is 200 x 100 pixels: at 0.6 points a pixel it sits inside the band.
        pdf_.ImageOut(PAGE_WIDTH - MARGIN - 120, PAGE_HEIGHT - BAND + 18, logo_, 0.6f, 0.6f);
        // The title's baseline is 58 points below the top edge, inside the 96-point band, in paper
        // colour against the ink.
        pdf_.SelectFont(serif_, 26);
        pdf_.SelectStyle(true, 0);
        Color(PAPER);
        pdf_.TextOutXY(MARGIN, PAGE_HEIGHT - 58, title_);
        pdf_.SelectStyle(false, 0);
        pdf_.SelectFont(sans_, 9);
        Color(INK_SOFT);
        // The page number sits at y 30, below the 56-point margin that flowed text never passes.
        pdf_.TextOutXY(MARGIN, 30, "Page " + std::to_string(page_));
        // The first line of every page starts 40 points under the band: 842 - 96 - 40 = 706.
        y_ = PAGE_HEIGHT - BAND - 40;
    }

    // A new page when fewer than `height` points remain above the foot.
    void Room(float height) {
        // For example, `y_` at 70 with a request of 16 leaves 54, under the 56-point margin. The
        // page ends and the next one starts with `y_` at 706.
        if (y_ - height < MARGIN) {
            pdf_.EndPage();
            StartPage();
        }
    }

    // Wrapping is greedy: words join the line until the measured width would pass `width`, then
    // the line is pushed and the word starts the next one. Runs of whitespace collapse to one
    // space. A word wider than `width` still takes a line of its own, since the check is skipped
    // while the line is empty. Empty text gives no lines.
    std::vector<std::string> Wrap(const std::string& text, float width) const {
        std::vector<std::string> lines;
        std::istringstream words(text);
        std::string line;
        for (std::string word; words >> word;) {
            std::string longer = line.empty() ? word : line + " " + word;
            if (!line.empty() && pdf_.StringWidth(longer) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
        }
        if (!line.empty()) {
            lines.push_back(line);
        }
        return lines;
    }

    pdfwriter::DocumentWriter& pdf_;
    std::string title_;
    std::filesystem::path logo_;
    // Font handles stay -1 until the constructor registers the fonts.
    int sans_ = -1;
    int serif_ = -1;
    // Counts the pages started, for the footer number.
    int page_ = 0;
    // Baseline of the next line, in points from the page bottom.
    float y_ = 0;
};

// Closing writes the document, and success means a non-empty file. On error, `file_size` returns
// the largest unsigned value, so the error check is what rejects a missing file.
bool Finish(std::unique_ptr<pdfwriter::DocumentWriter>& pdf, const std::filesystem::path& file) {
    pdf->Close();
    std::error_code error;
    return std::filesystem::file_size(file, error) > 0 && !error;
}

} // namespace

bool WriteHintsAndTips(const std::filesystem::path& file, const std::string& productName,
                       const std::filesystem::path& logo, platform::FontService& fonts) {
    // When the writer cannot be opened, the whole call returns false.
    auto pdf = pdfwriter::DocumentWriter::Open(file, fonts);
    if (!pdf) {
        return false;
    }
    pdf->SetInfo(pdfwriter::InfoEntry::Title, productName + " - Hints and Tips");
    pdf->SetInfo(pdfwriter::InfoEntry::Author, "The Gridlark developers");
    {
        // The block destroys the flow, ending the last page, before `Finish` closes the document.
        Flow flow(*pdf, "Hints and Tips", logo);
        flow.Paragraph("Every puzzle in " + productName +
                       " has exactly one solution, and every one of them can be reached by "
                       "reasoning alone: you never need to guess. These pages show the handful "
                       "of ideas that solve almost every grid, from the first Easy puzzle to the "
                       "last Devilish one.");
        flow.Heading("Start with the busiest places");
        flow.Paragraph("Look for the rows, columns and boxes that already hold many symbols. The "
                       "fewer gaps a group has, the fewer choices each gap can take, and the "
                       "sooner something must give.");
        flow.Heading("Only one place for a symbol");
        flow.Paragraph("Pick a symbol, say 7, and a box that does not have it yet. Cross off every "
                       "square of the box whose row or column already holds a 7. When a single "
                       "square is left, the 7 goes there. Sweeping each symbol through each box "
                       "solves most Easy puzzles on its own.");
        flow.Heading("Only one symbol for a place");
        flow.Paragraph("Now turn it round: pick an empty square and list the symbols its row, "
                       "column and box already use. When all but one are taken, the square is "
                       "yours.");
        flow.Heading("Pencil marks");
        flow.Paragraph("Right-click a square to see which symbols can still go in it, or switch on "
                       "automatic pencil marks to see them in every empty square. They are "
                       "worked out afresh after every move, so they are always right.");
        flow.Bullet("A square with a single pencil mark can be filled at once.");
        flow.Bullet("A symbol that appears in the pencil marks of only one square of a row, a "
                    "column or a box belongs in that square.");
        flow.Heading("Pairs and triples");
        flow.Paragraph("When two squares of a group can hold only the same two symbols, those "
                       "symbols are spoken for: no other square of the group can take them. The "
                       "same holds for three squares sharing three symbols. Removing such "
                       "symbols from the other squares often uncovers a single.");
        flow.Heading("Boxes and lines");
        flow.Paragraph("If, inside a box, a symbol can only go in one row, then that row's "
                       "squares outside the box cannot hold it. The same is true of columns, "
                       "and the other way round: a symbol confined to one box within a line is "
                       "barred from the rest of that box.");
        flow.Heading("When you are stuck");
        flow.Bullet("Turn on error highlighting to see clashing symbols in colour.");
        flow.Bullet("Undo steps back through your moves; Redo goes forward again.");
        flow.Bullet("Reveal shows the answer of the highlighted square only, so the rest of the "
                    "puzzle stays yours to finish.");
        flow.Heading("Scoring well");
        flow.Paragraph("A finished puzzle scores by its level, its size and how quickly you solved "
                       "it against the target time shown beside the grid. Puzzles whose solution "
                       "you displayed, and puzzles you had already finished, do not score again.");
    }
    // True only when the closed file exists and is not empty.
    return Finish(pdf, file);
}

bool WritePrintInstructions(const std::filesystem::path& file, const std::string& productName,
                            const std::filesystem::path& logo, platform::FontService& fonts) {
    auto pdf = pdfwriter::DocumentWriter::Open(file, fonts);
    if (!pdf) {
        return false;
    }
    pdf->SetInfo(pdfwriter::InfoEntry::Title, productName + " - Printing and Mailing");
    pdf->SetInfo(pdfwriter::InfoEntry::Author, "The Gridlark developers");
    {
        // Same pattern as the hints document: open, info entries, a scoped flow, then `Finish`
        // after the flow's last page has ended.
        Flow flow(*pdf, "Printing and Mailing Puzzles", logo);
        flow.Paragraph(productName + " prints a puzzle as a PDF document, which opens in your PDF "
                                     "viewer ready to print or to keep. You need a PDF viewer "
                                     "installed; most desktops come with one.");
        flow.Heading("Printing a puzzle");
        flow.Bullet("Open the puzzle you want to print from the menu.");
        flow.Bullet("Click the Print button beside the grid. You will be asked whether to add a "
                    "page with the solution.");
        flow.Bullet("The page shows four copies of the puzzle, so one sheet serves a whole "
                    "table of players.");
        flow.Bullet("The document opens in your PDF viewer; choose Print there to send it to "
                    "your printer.");
        flow.Paragraph("The document is saved next to the puzzle in the game's content folder, so "
                       "printing the same puzzle again replaces it.");
        flow.Heading("E-mailing a puzzle");
        flow.Bullet("Click the Email button beside the grid.");
        flow.Bullet("The puzzle is printed as above, and a new message opens in your mail "
                    "program with the document attached.");
        flow.Bullet("Add the address of a friend and send it.");
        flow.Heading("Solving on paper");
        flow.Paragraph("A soft pencil and an eraser are a solver's best friends: write small "
                       "candidates in the corners of a square, and the final symbol large in its "
                       "middle. Your progress on paper does not change the puzzle in the game.");
        flow.Heading("If nothing opens");
        flow.Paragraph("When no PDF viewer is installed, " + productName +
                       " tells you so. Install a viewer and try again; the document is "
                       "already written and waiting next to the puzzle.");
    }
    return Finish(pdf, file);
}

} // namespace tools::inline content_builder
