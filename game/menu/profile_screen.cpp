// The profile screen on the menu: choosing, naming and clearing a profile, the player's label and
// the high score table.

#include "game/content/profiles.h"
#include "game/menu/menu_screen.h"
#include "platform/forms/design_area.h"
#include "platform/forms/keys.h"

#include <algorithm>

namespace game::inline menu {

namespace {

constexpr const char* NAME_PLACEHOLDER = "--------------------";

bool IsNameCharacter(int key) {
    return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z') || (key >= '0' && key <= '9') ||
           key == ' ';
}

// The typed part of the name being entered: the caption without its trailing hyphens.
std::string TypedPart(const std::string& caption) {
    std::size_t last = caption.find_last_not_of('-');
    return last == std::string::npos ? std::string() : caption.substr(0, last + 1);
}

std::string PadWithHyphens(std::string typed) {
    typed.resize(PROFILE_NAME_LENGTH, '-');
    return typed;
}

} // namespace

void MenuScreen::OpenProfileScreen() {
    profileState_ = PROFILE_LIST;
    for (platform::forms::VisualControl* control :
         std::initializer_list<platform::forms::VisualControl*>{
             &Label5, &logopicture, &publisherpicture, &continuelabel}) {
        control->Visible = false;
        control->Enabled = false;
    }
    completedlabel.Caption = "";
    completedlabel.Left = List1.Left();
    puzzletypename.Caption = content_.GetMessage("#PLAYERPROFILESMESS");
    chooseapuzzlelabel.Caption = content_.GetMessage("#CHOOSEPROFILEMESS");
    puzzleheading.Caption = "";
    ShowFrame(false);
    SetButtonFaces(PLAY_FACE, CLEAR_FACE);
    chosenIcon_ = hoveredIcon_;

    if (!profiles_.Load()) {
        return; // reported; the program is ending
    }
    List1.Clear();
    for (const auto& record : profiles_.Records()) {
        List1.AddItem(record.name);
    }
    List1.TopIndex = 0;
    List1.ListIndex = 0;
    ShowPuzzleSelection(true);
    deletebutton.Visible = false;
    deletebutton.Enabled = false;
}

void MenuScreen::ChooseProfile() {
    const int row = List1.ListIndex();
    if (row < 0 || row >= PROFILE_SLOTS) {
        return;
    }
    if (auto record = profiles_.Choose(row)) {
        player_ = {row, DisplayProfileName(record->name), record->score};
        profileState_ = PROFILE_NONE;
        ShowPlayerLabel();
        ShowPuzzleSelection(false);
        return;
    }
    // The slot is remembered now: the player may click another row while typing.
    namingSlot_ = row;
    profileState_ = PROFILE_NAMING;
    chooseapuzzlelabel.Caption = content_.GetMessage("#TYPEYOURNAMEMESS");
    puzzleheading.Caption = NAME_PLACEHOLDER;
    ShowFrame(true);
    inputbox.SetFocus();
}

void MenuScreen::inputbox_KeyPress(int& keyAscii) {
    const int key = keyAscii;
    keyAscii = 0; // the box stays empty: the name lives in the heading
    inputbox.Text = "";
    if (profileState_ != PROFILE_NAMING) {
        return;
    }
    std::string typed = TypedPart(puzzleheading.Caption());
    if (key == platform::forms::KEY_RETURN) {
        FinishNaming();
        return;
    }
    if (key == platform::forms::KEY_BACK) {
        if (!typed.empty()) {
            typed.pop_back();
        }
    } else if (IsNameCharacter(key)) {
        if (typed.size() < PROFILE_NAME_LENGTH) {
            typed += static_cast<char>(key);
        }
    } else {
        return;
    }
    puzzleheading.Caption = PadWithHyphens(typed);
}

void MenuScreen::FinishNaming() {
    ShowFrame(false);
    const std::string stored = StoredProfileName(puzzleheading.Caption(), namingSlot_);
    profileState_ = PROFILE_NONE;
    if (!profiles_.StoreName(namingSlot_, stored)) {
        // The player was told the name was not saved: a slot the file still calls "Empty" would
        // take their scores under no name, so they choose again.
        OpenProfileScreen();
        return;
    }
    player_ = {namingSlot_, DisplayProfileName(stored),
               profiles_.Records()[static_cast<std::size_t>(namingSlot_)].score};
    ShowPlayerLabel();
    ShowPuzzleSelection(false);
}

void MenuScreen::ClearProfile() {
    const int row = profileState_ == PROFILE_NAMING ? namingSlot_ : List1.ListIndex();
    if (!profiles_.ClearProfile(row)) {
        return;
    }
    // The player whose profile went keeps playing, but from an empty total.
    if (row == player_.slot) {
        player_.total = 0;
    }
    OpenProfileScreen();
}

void MenuScreen::ShowPlayerLabel() {
    const int originX = (context_.screen.WidthPixels() - platform::forms::DESIGN_WIDTH) / 2;
    const int originY = (context_.screen.HeightPixels() - platform::forms::DESIGN_HEIGHT) / 2;
    PlaceLabel(Label5, originX + content_.Control().boxX - 120,
               originY + content_.Control().boxY + 260, 240, 24);
    Label5.Caption = content_.GetMessage("#PLAYER:MESS") + player_.name;
    Label5.Visible = true;
    Label5.Enabled = true;
    ShowContinueOffer();
}

void MenuScreen::ShowHighScoresTable() {
    highScoresTable_ = true;
    puzzletypename.Caption = content_.GetMessage("#HIGHSCORESTABLEMESS");
    puzzleheading.Caption = "Score";
    completedlabel.Caption = "Player";
    ShowFrame(false);
    // Over the name column: eight digits' worth of padding and seven spaces into the row.
    completedlabel.Left = List1.Left() + 90 * context_.screen.TwipsPerPixelX();
    SetButtonFaces(VIEW_FACE, CANCEL_FACE);
    chosenIcon_ = hoveredIcon_;

    auto rows = HighScoreRows(content_);
    if (!rows) {
        return; // reported; the program is ending
    }
    List1.Clear();
    for (const auto& row : *rows) {
        List1.AddItem(row);
    }
    List1.TopIndex = 0;
    ShowPuzzleSelection(true);
    deletebutton.Visible = false;
    deletebutton.Enabled = false;
    loadbutton.Visible = false;
    loadbutton.Enabled = false;
}

} // namespace game::inline menu
