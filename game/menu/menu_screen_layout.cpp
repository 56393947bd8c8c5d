// Laying out the menu screen: the picture centred, the list panel hung from the control file's
// box point.

#include "game/engine/palette.h"
#include "game/menu/menu_screen.h"
#include "platform/forms/design_area.h"

namespace game::inline menu {

// Sizes of the list panel, in pixels. The panel hangs from the control file's box point; the
// picture and everything on it are centred on the screen.
namespace {
// The menu picture fills the design area.
constexpr int PICTURE_WIDTH = platform::forms::DESIGN_WIDTH;
constexpr int PICTURE_HEIGHT = platform::forms::DESIGN_HEIGHT;
constexpr int PANEL_WIDTH = 384;
constexpr int LIST_HEIGHT = 230;
constexpr int BUTTON_WIDTH = 100;
constexpr int BUTTON_HEIGHT = 36;
constexpr int BUTTON_GAP = 12;
constexpr int LOGO_WIDTH = 194;
constexpr int LOGO_HEIGHT = 83;
constexpr int PUBLISHER_LOGO_HEIGHT = 48;
} // namespace

int MenuScreen::TwipsX(int pixels) const {
    return pixels * context_.screen.TwipsPerPixelX();
}

int MenuScreen::TwipsY(int pixels) const {
    return pixels * context_.screen.TwipsPerPixelY();
}

void MenuScreen::PlaceLabel(platform::forms::VisualControl& control, int left, int top, int width,
                            int height) {
    control.Move(TwipsX(left), TwipsY(top), TwipsX(width), TwipsY(height));
}

// The box point is taken within the centred picture, so the panel stays beside the icons on
// screens larger than the picture.
void MenuScreen::PlaceControls() {
    const int originX = (context_.screen.WidthPixels() - PICTURE_WIDTH) / 2;
    const int originY = (context_.screen.HeightPixels() - PICTURE_HEIGHT) / 2;
    const int boxX = originX + content_.Control().boxX;
    const int boxY = originY + content_.Control().boxY;
    const int panelLeft = boxX - 192;

    PlaceLabel(backpicture, originX, originY, PICTURE_WIDTH, PICTURE_HEIGHT);
    PlaceLabel(logopicture, boxX - LOGO_WIDTH / 2, boxY + 64, LOGO_WIDTH, LOGO_HEIGHT);
    PlaceLabel(publisherpicture, boxX - LOGO_WIDTH / 2, boxY + 186, LOGO_WIDTH,
               PUBLISHER_LOGO_HEIGHT);

    PlaceLabel(Label3, panelLeft, boxY, PANEL_WIDTH, 56);
    Label3.FontSize = 10;
    PlaceLabel(Label5, panelLeft, boxY + 160, PANEL_WIDTH, 22);
    Label5.Alignment = platform::forms::Alignment::Center;
    PlaceLabel(Label6, panelLeft, boxY + 240, PANEL_WIDTH, 18);
    Label6.Alignment = platform::forms::Alignment::Center;

    // Beside Quit, below the panel.
    PlaceLabel(continuelabel, originX + 416, originY + 618, 596, 36);
    continuelabel.Alignment = platform::forms::Alignment::Center;
    continuelabel.ForeColor = SCREEN_TEXT;
    continuelabel.BackColor = SCREEN_BACK;
    continuelabel.BackStyle = platform::forms::BackStyle::Opaque;
    continuelabel.FontSize = 12;
    continuelabel.FontBold = true;

    PlaceLabel(puzzletypename, boxX - 180, boxY - 20, PANEL_WIDTH - 12, 30);
    puzzletypename.FontSize = 16;
    puzzletypename.FontBold = true;
    PlaceLabel(chooseapuzzlelabel, panelLeft, boxY + 28, PANEL_WIDTH, 26);
    PlaceLabel(puzzleheading, panelLeft, boxY + 54, 200, 18);
    puzzleheading.FontBold = true;
    PlaceLabel(completedlabel, panelLeft + PANEL_WIDTH - 110, boxY + 54, 110, 18);
    completedlabel.FontBold = true;
    PlaceLabel(List1, panelLeft, boxY + 72, PANEL_WIDTH, LIST_HEIGHT);
    List1.FontSize = 10;

    const int buttonTop = boxY + 72 + LIST_HEIGHT + BUTTON_GAP;
    platform::forms::PictureBox* buttons[] = {&loadbutton, &cancelbutton, &deletebutton};
    for (int i = 0; i < 3; ++i) {
        PlaceLabel(*buttons[i], panelLeft + i * (BUTTON_WIDTH + BUTTON_GAP), buttonTop,
                   BUTTON_WIDTH, BUTTON_HEIGHT);
    }

    // The frame drawn around the name being typed.
    const int left = TwipsX(panelLeft - 4);
    const int right = TwipsX(panelLeft + 200);
    const int top = TwipsY(boxY + 52);
    const int bottom = TwipsY(boxY + 72);
    const int corners[4][4] = {{left, top, right, top},
                               {right, top, right, bottom},
                               {right, bottom, left, bottom},
                               {left, bottom, left, top}};
    for (int i = 0; i < 4; ++i) {
        frameLines[i]->X1 = corners[i][0];
        frameLines[i]->Y1 = corners[i][1];
        frameLines[i]->X2 = corners[i][2];
        frameLines[i]->Y2 = corners[i][3];
        frameLines[i]->BorderColor = SCREEN_TEXT;
    }

    Label4.Move(TwipsX(20), TwipsY(20), TwipsX(std::max(200, context_.screen.WidthPixels() - 40)),
                TwipsY(std::max(200, context_.screen.HeightPixels() - 40)));
    Label4.FontSize = 14;
}

} // namespace game::inline menu
