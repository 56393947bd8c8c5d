// Draws a printed page's grids, heading and footer through the PDF writer.

#include "game/print/puzzle_page.h"

#include "game/engine/grid_geometry.h"
#include "game/engine/rounding.h"
#include "game/engine/symbols.h"

namespace game::inline print {

int CellSize(int size) {
    return static_cast<int>(RoundHalfEven(GRID_WIDTH / static_cast<double>(size)));
}

std::string PrintedSymbol(char cell, bool numbersMode) {
    if (cell == '*') {
        return " ";
    }
    if (numbersMode) {
        return std::string(1, cell);
    }
    // When the conversion leaves the character unchanged, it has no letter, so an empty string is
    // returned and DrawGrid draws no text for that cell.
    const char letter = InMode(cell, false);
    return letter == cell ? std::string() : std::string(1, letter);
}

// Each cell is stroked as its own square with the font set again for every cell. Columns and boxes
// are spaced by CellSize plus BOX_GAP_POINTS for each box boundary crossed.
void DrawGrid(PdfControl& pdf, const PrintData& data, bool solution, bool numbersMode, float x,
              float y) {
    const int size = data.shape.size;
    const float cell = static_cast<float>(CellSize(size));
    const GridGeometry& geometry = GeometryOf(data.shape);
    for (int column = 0; column < size; ++column) {
        for (int row = 0; row < size; ++row) {
            char symbol = solution ? data.SolutionAt(row, column) : data.ProblemAt(row, column);
            float left =
                x + cell * column + BOX_GAP_POINTS * static_cast<float>(geometry.stackOf(column));
            // Row 0 lies at the top, at y + cell*(size-1). Each later row is one cell lower, less
            // a gap per band. For example, with size 9 and cell 25, row 8 with bandOf giving 2
            // sits at y + 200 - 200 - 6, that is y - 6.
            float bottom = y + cell * static_cast<float>(size - 1) - cell * row -
                           BOX_GAP_POINTS * static_cast<float>(geometry.bandOf(row));
            pdf.SetRect(left, bottom, cell, cell);
            pdf.SetStrokeColor(0);
            pdf.Stroke();
            pdf.SetFillColor(0);
            pdf.SetFontSize(16);
            std::string text = PrintedSymbol(symbol, numbersMode);
            if (!text.empty()) {
                // The text is offset 4 points right and 3 up from the cell's lower-left corner.
                pdf.TextOutXY(left + 4, bottom + 3, text);
            }
        }
    }
}

// Points run from the bottom, so y = 800 lies near the top of an A4 page, which is 842 points
// high.
void DrawHeading(PdfControl& pdf, const PrintData& data, const std::string& levelHeading) {
    pdf.SetFontSize(20);
    pdf.TextOutXY(40, 800, data.name);
    pdf.SetFontSize(16);
    pdf.TextOutXY(230, 800, levelHeading);
    pdf.SetFontSize(14);
    pdf.TextOutXY(470, 800, data.serial);
}

// The second line, at 46, prints above the first, at 30, and the logo sits above both from 60 up.
void DrawFooter(PdfControl& pdf, const EditionTexts& texts, const std::string& logoPath) {
    pdf.SetFontSize(12);
    pdf.TextOutXY(40, 30, texts.footerLine1);
    pdf.TextOutXY(40, 46, texts.footerLine2);
    pdf.ImageOut(40, 60, logoPath);
}

} // namespace game::inline print
