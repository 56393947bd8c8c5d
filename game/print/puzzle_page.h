// Where a printed page puts its grids, heading and footer, and the calls that draw them.

#pragma once

#include "game/print/edition_texts.h"
#include "game/print/pdf_control.h"
#include "game/print/print_data.h"

#include <string>

namespace game::inline print {

// Where a printed page puts things, in points from the bottom-left corner of an A4 page.
inline constexpr float GRID_WIDTH = 225;   // every grid size is drawn about this wide
inline constexpr float BOX_GAP_POINTS = 3; // between neighbouring boxes
inline constexpr float PROBLEM_ORIGINS[4][2] = {{40, 475}, {330, 475}, {40, 175}, {330, 175}};
inline constexpr float SOLUTION_ORIGIN[2] = {185, 325};

// 225 / size rounded to the nearest whole point, halves to even (9: 25, 8: 28, 6: 38, 4: 56).
int CellSize(int size);

// The text printed for a stored cell character: '*' is blank; in letters mode the digits 1 to 9
// become A to I and every other character prints nothing.
std::string PrintedSymbol(char cell, bool numbersMode);

// Draws one grid with its lower-left corner at (x, y): row 0 on top, a gap between boxes.
void DrawGrid(PdfControl& pdf, const PrintData& data, bool solution, bool numbersMode, float x,
              float y);
// Name, level heading and serial number across the top of the page.
void DrawHeading(PdfControl& pdf, const PrintData& data, const std::string& levelHeading);
// The edition's two lines and its logo (`logoPath`) at the foot of the page.
void DrawFooter(PdfControl& pdf, const EditionTexts& texts, const std::string& logoPath);

} // namespace game::inline print
