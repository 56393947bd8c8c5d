// The print and e-mail commands: both hand the current puzzle to the print module.

#include "game/play/play_screen.h"

namespace game::inline play {
namespace {

// The font the play screen's captions are drawn in; printing falls back on it when the page font
// is missing.
constexpr const char* SCREEN_FONT_NAME = "DejaVu Sans";

} // namespace

PrintRequest PlayScreen::MakePrintRequest() const {
    return {context_.current.path, menu_.OpenedRowValue(), grid_.NumbersMode, SCREEN_FONT_NAME};
}

void PlayScreen::printbutton_Click() {
    printer_.PrintCommand(MakePrintRequest());
    FocusInput();
}

void PlayScreen::emailbutton_Click() {
    mailer_.EmailCommand(MakePrintRequest());
    FocusInput();
}

} // namespace game::inline play
