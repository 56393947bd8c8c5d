// Laying out the play screen for a puzzle or a solver grid: every position is worked out in pixels
// of the design area centred on the screen and converted to twips per axis.

#include "game/engine/grid_geometry.h"
#include "game/engine/palette.h"
#include "game/engine/symbols.h"
#include "game/engine/time_text.h"
#include "game/play/play_screen.h"

#include <algorithm>

namespace game::inline play {
namespace {

// Dark grey for the target-time caption under the clock, set apart from the screen's usual text
// colour.
constexpr Color TARGET_TEXT = 0x404040;

// The command buttons stand in two columns, one row every 42 pixels down from the grid's top.
constexpr int LEFT_COLUMN = 780;
// With RIGHT_COLUMN 70 pixels right of LEFT_COLUMN and buttons 64 wide, paired buttons stand 6
// pixels apart; rows 42 apart with buttons 38 high leave 4 pixels between rows.
constexpr int RIGHT_COLUMN = 850;
constexpr int ROW_PITCH = 42;
constexpr int BUTTON_WIDTH = 64;
constexpr int BUTTON_HEIGHT = 38;
// The completion picture's size, placed at the design area's top-left corner.
constexpr int COMPLETE_WIDTH = 240;
constexpr int COMPLETE_HEIGHT = 76;

// The used-symbol row: at most 32 pixels a symbol, centred in 240.
constexpr int SYMBOL_ROW_WIDTH = 240;
// Worked: a 6-symbol grid gets min(240/6 = 40, 32) = 32 pixels a box and an indent of (240 - 192)
// / 2 = 24; a 9-symbol grid gets 240/9 = 26 pixels and no indent, filling from the left.
constexpr int SYMBOL_BOX_MAX = 32;
constexpr int SYMBOL_BOX_HEIGHT = 20;

// Indices into the label arrays of labels that are not grid cells: the target time and the symbol
// row's caption in symbolLabels, and the first frame bars in cellLabels.
constexpr int TARGET_LABEL = 833;
constexpr int SYMBOL_CAPTION_LABEL = 832;
constexpr int FIRST_HORIZONTAL_BAR = 728;
constexpr int FIRST_VERTICAL_BAR = 756;
// Cell labels 0 to 783 carry the pencil-mark hint.
constexpr int HINTED_LABELS = 784;
constexpr const char* CELL_HINT = "Right click to reveal pencil marks";

// The hint's sentence: under the grid, from the grid's left edge to short of the logo.
constexpr int HINT_LEFT = 76;
constexpr int HINT_WIDTH = 640;
constexpr int HINT_GAP = 10;

// Hiding also disables, so a hidden command takes neither clicks nor its shortcut, as the key
// handler raises a click only on a control that is both visible and enabled.
void Show(platform::forms::Control& control, bool show) {
    control.Visible = show;
    control.Enabled = show;
}

} // namespace

// Takes pixels of the screen, already offset by x0 or top where the caller needs the design area,
// and converts each axis with its own twips-per-pixel.
void PlayScreen::Place(platform::forms::VisualControl& control, int left, int top, int width,
                       int height) const {
    control.Move(geometry_.TwipsX(left), geometry_.TwipsY(top), geometry_.TwipsX(width),
                 geometry_.TwipsY(height));
}

// Resolves a picture file under the content's graphics folder.
std::string PlayScreen::GraphicsPath(const char* file) {
    return context_.content.Path(std::string("graphics/") + file).string();
}

// PlaceCells, LayOut and the Place helpers all read geometry_, so this must run for the current
// screen and grid shape before any of them.
void PlayScreen::ComputeGeometry() {
    const platform::forms::Screen& screen = context_.screen;
    geometry_ = ComputePlayGeometry(screen.WidthPixels(), screen.HeightPixels(),
                                    screen.TwipsPerPixelX(), screen.TwipsPerPixelY(), grid_.Shape);
}

// Cells are moved in twips directly rather than through Place, since CellOffset works in twips.
// Worked at 15 twips a pixel for a 9-cell grid with 3-wide boxes: extent min(9600, 8000) = 8000,
// gaps 4*15*2 = 120, pitch round(7880/9) = 876.
void PlayScreen::PlaceCells(bool showEntries) {
    const int pitch = geometry_.pitch;
    const int gapX = geometry_.TwipsX(BOX_GAP_PIXELS);
    const int gapY = geometry_.TwipsY(BOX_GAP_PIXELS);
    const GridGeometry& grid = GeometryOf(grid_.Shape);
    for (int r = 0; r < grid.size(); ++r) {
        for (int c = 0; c < grid.size(); ++c) {
            // Two indexings meet here: LayoutIndex picks the cell's label, while cellAt picks the
            // grid's own cell for its text and ink.
            const int i = LayoutIndex(r, c);
            const int left = geometry_.gridLeft + CellOffset(c, grid.boxWidth(), pitch, gapX);
            const int top = geometry_.gridTop + CellOffset(r, grid.boxHeight(), pitch, gapY);
            labels_.CellRoles[i] = CellRole::Cell;
            // A click selects the cell whose square holds it: the cell's label less the overlap
            // its neighbours lie on, and the symbol's only within that square, as the symbol
            // reaches past its cell into the next.
            const platform::forms::Area square{left, top, pitch, pitch};
            platform::forms::Label& cell = *cellLabels[i];
            cell.Move(left, top, pitch + CELL_OVERLAP, pitch + CELL_OVERLAP);
            cell.PointerArea = square;
            cell.BorderStyle = platform::forms::BorderStyle::Single;
            cell.BackStyle = platform::forms::BackStyle::Opaque;
            // Both font sizes follow the pitch: at pitch 876 the pencil marks get about 10.9
            // points and the symbol about 25.6.
            cell.FontSize = pitch * 6 / 480.0;
            // The pencil marks stand in rows as wide as a box, so they never run edge to edge.
            cell.WordColumns = grid.boxWidth();
            cell.Caption = "";
            Show(cell, true);
            platform::forms::Label& symbol = *symbolLabels[i];
            symbol.Move(left + pitch / 3, top + pitch / 5, 3 * pitch / 4, 3 * pitch / 4);
            symbol.PointerArea = square;
            symbol.FontSize = pitch * 14 / 480.0;
            const int at = grid.cellAt(r, c);
            // With showEntries false the symbol is blank and black, so the grid can be laid out
            // without revealing what was typed.
            symbol.Caption = showEntries ? grid_.CellText[at] : std::string();
            aidedView_.SetSymbolColour(i, showEntries ? InkColour(grid_.CellInk[at]) : BLACK);
            Show(symbol, true);
        }
    }
}

// Positions everything else on the screen from geometry_; the clock is reset to zero and running
// as part of it.
void PlayScreen::LayOut() {
    const int gridTop = geometry_.GridTopPixels();
    PlaceButtons(gridTop);
    PlaceClock(gridTop);
    SetToolTips();
    Place(puzzlecomplete, geometry_.x0, geometry_.top, COMPLETE_WIDTH, COMPLETE_HEIGHT);
    puzzlecomplete.Picture = GraphicsPath("puzzlecomplete.bmp");
    PlaceHeadings();
    PlaceLogos();
    PlaceFrame();
    PlaceSymbolRow();
    PlaceHintLabel();
    PlacePausedPanel();
    // The key box is kept on the form to take keystrokes, but moved off screen with no size and
    // coloured like the screen so it is never seen.
    inputbox.BackColor = SCREEN_BACK;
    inputbox.ForeColor = SCREEN_BACK;
    inputbox.Move(-100, 0, 0, 0);
    // These are the controls HideSolverCommands hides; showing them again lets a puzzle laid out
    // after a solver grid get its clock and reveal command back.
    for (platform::forms::Control* control :
         {static_cast<platform::forms::Control*>(&timetext),
          static_cast<platform::forms::Control*>(&startclockbutton),
          static_cast<platform::forms::Control*>(&pauseclockbutton),
          static_cast<platform::forms::Control*>(&revealbutton)}) {
        Show(*control, true);
    }
}

// Each slot names its button, its row counted down from the grid's top and its column; row 9, for
// example, stands at gridTop + 378 pixels.
void PlayScreen::PlaceButtons(int gridTop) {
    struct Slot {
        platform::forms::PictureBox& button;
        int row;
        int column;
        const char* picture;
    };
    const Slot slots[] = {
        {newpuzzlebutton, 0, LEFT_COLUMN, "newpuzzlebutton.bmp"},
        {resetbutton, 1, LEFT_COLUMN, "resetbutton.bmp"},
        {printbutton, 2, LEFT_COLUMN, "printbutton.bmp"},
        {undobutton, 3, LEFT_COLUMN, "undobutton.bmp"},
        {redobutton, 3, RIGHT_COLUMN, "redobutton.bmp"},
        {numbutton, 4, LEFT_COLUMN, "numbutton.bmp"},
        {letbutton, 4, RIGHT_COLUMN, "letbutton.bmp"},
        {pencilbutton, 5, LEFT_COLUMN, "pencilbutton.bmp"},
        {clearpencilbutton, 5, RIGHT_COLUMN, "clearpencilbutton.bmp"},
        {solutionbutton, 6, LEFT_COLUMN, "solutionbutton.bmp"},
        {revealbutton, 6, RIGHT_COLUMN, "revealbutton.bmp"},
        {helpbutton, 7, LEFT_COLUMN, "helpbutton.bmp"},
        {emailbutton, 8, LEFT_COLUMN, "emailbutton.bmp"},
        {startclockbutton, 9, LEFT_COLUMN, "startclockbutton.bmp"},
        {pauseclockbutton, 9, RIGHT_COLUMN, "pauseclockbutton.bmp"},
    };
    for (const Slot& slot : slots) {
        Place(slot.button, geometry_.x0 + slot.column, gridTop + ROW_PITCH * slot.row, BUTTON_WIDTH,
              BUTTON_HEIGHT);
        slot.button.Picture = GraphicsPath(slot.picture);
    }
    // Only these four are shown here; the other buttons keep the visibility they already have.
    Show(newpuzzlebutton, true);
    Show(resetbutton, true);
    Show(printbutton, true);
    Show(emailbutton, true);
}

void PlayScreen::PlaceClock(int gridTop) {
    // The clock takes row 10, gridTop + 420, below the last button row.
    Place(timetext, geometry_.x0 + LEFT_COLUMN, gridTop + ROW_PITCH * 10, 128, 24);
    timetext.FontSize = 14;
    timetext.Caption = "0";
    elapsed_ = 0;
    running_ = true;

    platform::forms::Label& target = *symbolLabels[TARGET_LABEL];
    // The target caption sits 22 pixels under the clock's row, 26 pixels left of the column and
    // 180 wide, so its centred text lies under the button pair.
    Place(target, geometry_.x0 + LEFT_COLUMN - 26, gridTop + 420 + 22, 180, 20);
    target.FontSize = 10;
    target.ForeColor = TARGET_TEXT;
    target.Alignment = platform::forms::Alignment::Center;
    target.Caption = "Target time:" + game::ClockCaption(context_.current.targetTime);
    Show(target, true);
}

// Cell labels 0 to 783 get the right-click hint on both their cell and symbol labels;
// ClearCellToolTips takes it off the same range.
void PlayScreen::SetToolTips() {
    newpuzzlebutton.ToolTipText = "Select a New Puzzle";
    printbutton.ToolTipText = "Print Puzzle";
    solutionbutton.ToolTipText = "Display Complete Solution";
    revealbutton.ToolTipText = "Reveal the highlighted square's answer";
    resetbutton.ToolTipText = "Reset Puzzle";
    helpbutton.ToolTipText = "Help";
    undobutton.ToolTipText = "Undo";
    redobutton.ToolTipText = "Redo";
    numbutton.ToolTipText = "Use numbers in the grid";
    letbutton.ToolTipText = "Use letters in the grid";
    clearpencilbutton.ToolTipText = "Clear pencil marks";
    pencilbutton.ToolTipText = "Generate pencil marks automatically";
    pauseclockbutton.ToolTipText = "Pause clock";
    startclockbutton.ToolTipText = "Start clock";
    emailbutton.ToolTipText = "Email puzzle";
    for (int i = 0; i < HINTED_LABELS; ++i) {
        cellLabels[i]->ToolTipText = CELL_HINT;
        symbolLabels[i]->ToolTipText = CELL_HINT;
    }
}

void PlayScreen::ClearCellToolTips() {
    for (int i = 0; i < HINTED_LABELS; ++i) {
        cellLabels[i]->ToolTipText = "";
        symbolLabels[i]->ToolTipText = "";
    }
}

void PlayScreen::PlaceHeadings() {
    for (platform::forms::Label* label : {&Puzzletitle, &SerialNumberLabel, &timetext}) {
        label->BackColor = SCREEN_BACK;
        label->ForeColor = SCREEN_TEXT;
    }
    const int width = context_.screen.WidthPixels();
    // The headings run the full screen width from its left edge rather than the design area, so
    // their centred text is centred on the real screen; the serial number sits 4 pixels below the
    // 36-high title.
    Place(Puzzletitle, 0, geometry_.top, width, 36);
    Puzzletitle.FontSize = 20;
    Puzzletitle.Alignment = platform::forms::Alignment::Center;
    Place(SerialNumberLabel, 0, geometry_.top + 40, width, 24);
    SerialNumberLabel.FontSize = 10;
    SerialNumberLabel.Alignment = platform::forms::Alignment::Center;
}

void PlayScreen::PlaceLogos() {
    logopicture.Visible = false;
    publisherlogo1.Picture = GraphicsPath("productlogo.bmp");
    // The logo is drawn on paper with rounded corners; around them the screen's white shows.
    publisherlogo1.MaskCorners = true;
    publisherlogo1.BackColor = SCREEN_BACK;
    // The logo's bottom-right corner sits at (968, 728) of the design area.
    Place(publisherlogo1, geometry_.x0 + 968 - 239, geometry_.top + 728 - 124, 239, 124);
}

// One bar above every band of boxes and one more below the last, and likewise for stacks, all in
// twips. Worked for 3 bands of 3-high boxes at pitch 876 and 60-twip gaps: bars step 3*876 + 60 =
// 2688 down and are 4*60 + 9*876 = 8124 long.
void PlayScreen::PlaceFrame() {
    const int pitch = geometry_.pitch;
    const int gapX = geometry_.TwipsX(BOX_GAP_PIXELS);
    const int gapY = geometry_.TwipsY(BOX_GAP_PIXELS);
    const GridGeometry& grid = GeometryOf(grid_.Shape);
    const int bands = grid.bands();
    const int stacks = grid.stacks();
    for (int k = 0; k <= bands; ++k) {
        labels_.CellRoles[FIRST_HORIZONTAL_BAR + k] = CellRole::Bar;
        platform::forms::Label& bar = *cellLabels[FIRST_HORIZONTAL_BAR + k];
        bar.Move(geometry_.gridLeft - gapX,
                 geometry_.gridTop - gapY + k * (grid.boxHeight() * pitch + gapY),
                 (stacks + 1) * gapX + grid.size() * pitch, gapY);
        bar.BackColor = BLACK;
        bar.BackStyle = platform::forms::BackStyle::Opaque;
        Show(bar, true);
    }
    for (int k = 0; k <= stacks; ++k) {
        labels_.CellRoles[FIRST_VERTICAL_BAR + k] = CellRole::Bar;
        platform::forms::Label& bar = *cellLabels[FIRST_VERTICAL_BAR + k];
        bar.Move(geometry_.gridLeft - gapX + k * (grid.boxWidth() * pitch + gapX),
                 geometry_.gridTop - gapY, gapX, (bands + 1) * gapY + grid.size() * pitch);
        bar.BackColor = BLACK;
        bar.BackStyle = platform::forms::BackStyle::Opaque;
        Show(bar, true);
    }
}

void PlayScreen::PlaceSymbolRow() {
    const int xsize = grid_.Shape.size;
    // Counts and symbols share one column per value, the symbol 16 pixels above its count and the
    // caption 32 above.
    const int width = std::min(SYMBOL_ROW_WIDTH / xsize, SYMBOL_BOX_MAX);
    const int indent =
        width == SYMBOL_BOX_MAX ? (SYMBOL_ROW_WIDTH - SYMBOL_BOX_MAX * xsize) / 2 : 0;
    const int top = geometry_.top + 580;
    for (int i = 0; i < xsize; ++i) {
        const int left = geometry_.x0 + 729 + indent + i * width;
        labels_.CellRoles[PanelIndex(i + 1)] = CellRole::Panel;
        platform::forms::Label& count = *cellLabels[PanelIndex(i + 1)];
        Place(count, left, top, width, SYMBOL_BOX_HEIGHT);
        count.BorderStyle = platform::forms::BorderStyle::Single;
        count.BackStyle = platform::forms::BackStyle::Opaque;
        platform::forms::Label& symbol = *symbolLabels[PanelIndex(i + 1)];
        Place(symbol, left, top - 16, width, SYMBOL_BOX_HEIGHT);
        // Both labels start with the digit; ShowSymbolRowCaptions below then puts the mode's
        // symbols on the symbol labels and the caption's text.
        for (platform::forms::Label* label : {&count, &symbol}) {
            label->FontSize = 8;
            label->ForeColor = BLACK;
            label->Alignment = platform::forms::Alignment::Center;
            label->Caption = std::to_string(i + 1);
            Show(*label, true);
        }
    }
    platform::forms::Label& caption = *symbolLabels[SYMBOL_CAPTION_LABEL];
    Place(caption, geometry_.x0 + 729, top - 32, 239, SYMBOL_BOX_HEIGHT);
    caption.FontSize = 8;
    caption.ForeColor = BLACK;
    caption.Alignment = platform::forms::Alignment::Center;
    Show(caption, true);
    ShowSymbolRowCaptions(grid_.NumbersMode);
}

void PlayScreen::PlaceHintLabel() {
    // Below the grid's bottom bar, as wide as the grid's column of the design area and short of
    // the logo beside it, down to the design area's foot.
    const GridGeometry& grid = GeometryOf(grid_.Shape);
    // The top of the bottom bar in twips, divided back into pixels. Worked with top 0 at 15 twips:
    // gridTop 1200 + 3*2688 = 9264 twips, 617 pixels, so the hint starts at 627.
    const int gridBottom = geometry_.gridTop + grid.bands() * (grid.boxHeight() * geometry_.pitch +
                                                               geometry_.TwipsY(BOX_GAP_PIXELS));
    const int top = gridBottom / geometry_.twipsY + HINT_GAP;
    // HINT_LEFT of 76 is the frame's left edge, 4 pixels of bar left of the grid at 80. The height
    // is clamped at zero when the grid reaches the design area's foot.
    Place(hintlabel, geometry_.x0 + HINT_LEFT, top, HINT_WIDTH,
          std::max(0, geometry_.top + DESIGN_HEIGHT - HINT_GAP - top));
    hintlabel.FontSize = 11;
    hintlabel.ForeColor = SCREEN_TEXT;
    hintlabel.BackStyle = platform::forms::BackStyle::Transparent;
    Show(hintlabel, true);
}

void PlayScreen::PlacePausedPanel() {
    // Over the grid and its frame, the word centred in it.
    const GridGeometry& grid = GeometryOf(grid_.Shape);
    const int gapX = geometry_.TwipsX(BOX_GAP_PIXELS);
    const int gapY = geometry_.TwipsY(BOX_GAP_PIXELS);
    // The same rectangle the frame bars enclose, so the panel covers every cell and bar.
    pausedpanel.Move(geometry_.gridLeft - gapX, geometry_.gridTop - gapY,
                     (grid.stacks() + 1) * gapX + grid.size() * geometry_.pitch,
                     (grid.bands() + 1) * gapY + grid.size() * geometry_.pitch);
    pausedpanel.BackColor = SCREEN_BACK;
    pausedpanel.BackStyle = platform::forms::BackStyle::Opaque;
    pausedpanel.ForeColor = SCREEN_TEXT;
    pausedpanel.BorderStyle = platform::forms::BorderStyle::Single;
    pausedpanel.FontSize = 28;
    pausedpanel.FontBold = true;
    pausedpanel.WordColumns = 1;
    pausedpanel.Alignment = platform::forms::Alignment::Center;
}

// Sets the row's caption and puts each value's symbol, 1 to the grid's size, on its panel label
// for the chosen mode.
void PlayScreen::ShowSymbolRowCaptions(bool numbers) {
    symbolLabels[SYMBOL_CAPTION_LABEL]->Caption = numbers ? "Numbers used" : "Letters used";
    for (int v = 1; v <= grid_.Shape.size; ++v) {
        symbolLabels[PanelIndex(v)]->Caption = std::string(1, SymbolOf(v, numbers));
    }
}

// Hides the clock, target, reveal, email and print commands for a solver grid.
void PlayScreen::HideSolverCommands() {
    for (platform::forms::Control* control :
         {static_cast<platform::forms::Control*>(&timetext),
          static_cast<platform::forms::Control*>(&startclockbutton),
          static_cast<platform::forms::Control*>(&pauseclockbutton),
          static_cast<platform::forms::Control*>(&revealbutton),
          static_cast<platform::forms::Control*>(&emailbutton),
          static_cast<platform::forms::Control*>(symbolLabels[TARGET_LABEL]),
          static_cast<platform::forms::Control*>(&printbutton)}) {
        Show(*control, false);
    }
    // The new-puzzle and reset buttons each move one row down, into the rows left empty.
    newpuzzlebutton.Top = resetbutton.Top();
    resetbutton.Top = printbutton.Top();
}

void PlayScreen::ShowForm() {
    // A fixed caption stands in when the content names no product.
    form_.Caption =
        context_.content.ProductName().empty() ? "Gridlark" : context_.content.ProductName();
    form_.Enabled = true;
    form_.WindowState = platform::forms::WindowState::Maximized;
    form_.Show();
}

} // namespace game::inline play
