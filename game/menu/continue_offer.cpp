// The offer to continue the player's last puzzle: one click or Ctrl+R from the menu back into the
// puzzle as it was saved, its clock and notes with it.

#include "game/menu/last_puzzle.h"
#include "game/menu/menu_screen.h"

namespace game::inline menu {
namespace {

constexpr const char* CONTINUE_CAPTION = "Continue your last puzzle, ";
constexpr const char* CONTINUE_KEY = " (Ctrl+R)";
// The word of a player with nothing to continue.
constexpr const char* NO_LAST_PUZZLE = "none";

} // namespace

std::string MenuScreen::LastPuzzleKey() const {
    return LastPuzzleOption(content_.ProductName(), player_.slot);
}

void MenuScreen::RememberLastPuzzle() {
    // A failure to store it costs only the offer; the puzzle itself is saved as ever.
    context_.settings.SetWord(
        LastPuzzleKey(), LastPuzzleWord({context_.current.folder, context_.current.serialNumber}));
}

void MenuScreen::ForgetFinishedPuzzle() {
    const std::optional<LastPuzzle> last = ParseLastPuzzle(context_.settings.Word(LastPuzzleKey()));
    if (last && context_.grid.PlayState == COMPLETED && context_.current.folder == last->folder &&
        context_.current.serialNumber == last->name) {
        context_.settings.SetWord(LastPuzzleKey(), NO_LAST_PUZZLE);
    }
}

void MenuScreen::ShowContinueOffer() {
    const std::optional<LastPuzzle> last =
        player_.name.empty() ? std::nullopt
                             : ParseLastPuzzle(context_.settings.Word(LastPuzzleKey()));
    const bool offered = last && profileState_ == PROFILE_NONE;
    continuelabel.Caption = offered ? CONTINUE_CAPTION + last->name + CONTINUE_KEY : "";
    continuelabel.Visible = offered;
    continuelabel.Enabled = offered;
}

void MenuScreen::ContinueLastPuzzle() {
    if (!continuelabel.Visible() || !form_.Enabled()) {
        return;
    }
    const std::optional<LastPuzzle> last = ParseLastPuzzle(context_.settings.Word(LastPuzzleKey()));
    const PuzzleType& type = PuzzleTypeOfFolder(last ? last->folder : "");
    if (!last || type.folder != last->folder) {
        return;
    }
    ShowTypeList(type.number);
    chosenIcon_ = type.number;
    if (listing_) {
        for (std::size_t row = listing_->newRows; row < listing_->rows.size(); ++row) {
            if (listing_->rows[row].name == last->name) {
                List1.ListIndex = static_cast<int>(row);
                OpenSelectedPuzzle();
                return;
            }
        }
    }
    // Gone from its list (deleted): the list stays on show to choose from.
    context_.settings.SetWord(LastPuzzleKey(), NO_LAST_PUZZLE);
    ShowContinueOffer();
}

} // namespace game::inline menu
