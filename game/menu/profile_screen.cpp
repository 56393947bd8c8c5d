#include "game/menu/master_page.h"
#include "game/menu/profile_records.h"
#include "platform/forms/keys.h"

#include <algorithm>

namespace gridlark {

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

std::string WithoutTrailingSpaces(const std::string& text) {
    std::size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

} // namespace

void MasterPage::OpenProfileScreen() {
    profileState_ = PROFILE_LIST;
    for (forms::VisualControl* control :
         std::initializer_list<forms::VisualControl*>{&Label5, &logopicture, &publisherpicture}) {
        control->Visible = false;
        control->Enabled = false;
    }
    completedlabel.Caption = "";
    completedlabel.Left = List1.Left();
    puzzletypename.Caption = content_.GetMessage("#PLAYERPROFILESMESS");
    chooseapuzzlelabel.Caption = content_.GetMessage("#CHOOSEPROFILEMESS");
    puzzleheading.Caption = "";
    ShowFrame(false);
    SetButtonFaces("playbutton.bmp", "clearbutton.bmp");
    chosenIcon_ = hoveredIcon_;

    if (!LoadProfiles(content_, profiles_)) {
        return; // reported; the program is ending
    }
    ProfileRecords records(profiles_);
    List1.Clear();
    for (int slot = 0; slot < PROFILE_SLOTS; ++slot) {
        List1.AddItem(records.Name(slot));
    }
    List1.TopIndex = 0;
    List1.ListIndex = 0;
    ShowPuzzleSelection(true);
    deletebutton.Visible = false;
    deletebutton.Enabled = false;
}

void MasterPage::ChooseProfile() {
    const int row = List1.ListIndex();
    if (row < 0 || row >= PROFILE_SLOTS) {
        return;
    }
    if (List1.List(row) != EMPTY_PROFILE) {
        ProfileRecords records(profiles_);
        playerIndex_ = row;
        playerScore_ = records.Score(row);
        profileState_ = PROFILE_NONE;
        playerName_ = WithoutTrailingSpaces(List1.List(row));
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

void MasterPage::inputbox_KeyPress(int& keyAscii) {
    const int key = keyAscii;
    keyAscii = 0; // the box stays empty: the name lives in the heading
    inputbox.Text = "";
    if (profileState_ != PROFILE_NAMING) {
        return;
    }
    std::string typed = TypedPart(puzzleheading.Caption());
    if (key == forms::KeyReturn) {
        FinishNaming();
        return;
    }
    if (key == forms::KeyBack) {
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

void MasterPage::FinishNaming() {
    ShowFrame(false);
    std::string caption = puzzleheading.Caption();
    if (caption.find_first_not_of("- ") == std::string::npos) {
        caption = PadWithHyphens("Player " + std::to_string(namingSlot_ + 1));
    }
    profileState_ = PROFILE_NONE;
    std::string stored = caption;
    for (char& c : stored) {
        if (c == '-') {
            c = ' ';
        }
    }
    ProfileRecords records(profiles_);
    records.SetName(namingSlot_, stored);
    records.Write(content_);
    playerIndex_ = namingSlot_;
    playerScore_ = records.Score(namingSlot_);
    playerName_ = WithoutTrailingSpaces(TypedPart(caption));
    ShowPlayerLabel();
    ShowPuzzleSelection(false);
}

void MasterPage::ClearProfile() {
    context_.dialogs.Beep(platform::BeepSound::Question);
    auto answer = context_.dialogs.ShowMessage(
        "Clear Profile", "Are you sure you want to clear this profile?",
        platform::MessageButtons::YesNo, platform::MessageAnswer::No);
    if (answer != platform::MessageAnswer::Yes) {
        return;
    }
    const int row = profileState_ == PROFILE_NAMING ? namingSlot_ : List1.ListIndex();
    ProfileRecords records(profiles_);
    if (records.SetName(row, EMPTY_PROFILE) && records.SetScore(row, 0)) {
        records.Write(content_);
        // The player whose profile went keeps playing, but from an empty total.
        if (row == playerIndex_) {
            playerScore_ = 0;
        }
    }
    OpenProfileScreen();
}

bool MasterPage::WriteTotalScore(int slot, std::int32_t total) {
    TextBuffer buffer;
    if (!LoadProfiles(content_, buffer)) {
        return false;
    }
    ProfileRecords records(buffer);
    return records.SetScore(slot, std::clamp<std::int32_t>(total, 0, 99999999)) &&
           records.Write(content_);
}

void MasterPage::ShowPlayerLabel() {
    const int originX = (context_.screen.WidthPixels() - 1024) / 2;
    const int originY = (context_.screen.HeightPixels() - 768) / 2;
    PlaceLabel(Label5, originX + content_.Control().boxX - 120,
               originY + content_.Control().boxY + 260, 240, 24);
    Label5.Caption = content_.GetMessage("#PLAYER:MESS") + playerName_;
    Label5.Visible = true;
    Label5.Enabled = true;
}

void MasterPage::ShowHighScoresTable() {
    highScoresTable_ = true;
    puzzletypename.Caption = content_.GetMessage("#HIGHSCORESTABLEMESS");
    puzzleheading.Caption = "Score";
    completedlabel.Caption = "Player";
    ShowFrame(false);
    // Over the name column: eight digits' worth of padding and seven spaces into the row.
    completedlabel.Left = List1.Left() + 90 * context_.screen.TwipsPerPixelX();
    SetButtonFaces("viewbutton.bmp", "cancelbutton.bmp");
    chosenIcon_ = hoveredIcon_;

    TextBuffer buffer;
    if (!LoadProfiles(content_, buffer)) {
        return;
    }
    ProfileRecords records(buffer);
    List1.Clear();
    for (int slot = 0; slot < PROFILE_SLOTS; ++slot) {
        const std::string name = records.Name(slot);
        const std::int32_t score = records.Score(slot);
        std::string row;
        for (std::int32_t limit = 10000000; limit >= 10; limit /= 10) {
            if (score < limit) {
                row += "  ";
            }
        }
        row += std::to_string(score) + "       " + name;
        List1.AddItem(row);
    }
    List1.TopIndex = 0;
    ShowPuzzleSelection(true);
    deletebutton.Visible = false;
    deletebutton.Enabled = false;
    loadbutton.Visible = false;
    loadbutton.Enabled = false;
}

} // namespace gridlark
