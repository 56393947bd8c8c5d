// The menu picture's hot areas: what lies under the pointer, what a click on it does, and the help
// picture.

#include "game/engine/puzzle_types.h"
#include "game/menu/menu_screen.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace game::inline menu {

namespace {

// The help picture's two buttons, in its pixels.
const MenuIcon HELP_BUTTONS[] = {
    {.actionName = "Print Instructions",
     .title = "Print Instructions",
     .description = "Opens instructions for printing and mailing puzzles.",
     .helpText = {},
     .left = 852,
     .right = 990,
     .top = 656,
     .bottom = 698},
    {.actionName = "Back",
     .title = "Back",
     .description = "Goes back to the menu.",
     .helpText = {},
     .left = 852,
     .right = 990,
     .top = 704,
     .bottom = 746},
};

} // namespace

void MenuScreen::HitTest() {
    const platform::forms::Point pointer = context_.screen.PointerPosition();
    HitTestAt(pointer.x - backpicture.Left() / context_.screen.TwipsPerPixelX(),
              pointer.y - backpicture.Top() / context_.screen.TwipsPerPixelY());
}

void MenuScreen::HitTestAt(int x, int y) {
    std::string description = content_.GetMessage("#SELECTAPUZZLETYPEMESS");
    std::string title;
    std::string action;
    bool overIcon = false;
    // The help picture shows none of the icons, so only its two buttons are live on it.
    if (!helpShown_) {
        const auto& icons = content_.Control().icons;
        for (std::size_t i = 0; i < icons.size(); ++i) {
            if (icons[i].Contains(x, y)) { // later icons win where areas overlap
                action = icons[i].actionName;
                title = icons[i].title;
                description = icons[i].description;
                hoveredIcon_ = static_cast<int>(i);
                overIcon = true;
            }
        }
    }

    if (!helpShown_ && !puzzletypename.Visible()) {
        // Away from the pointer, the icon the keyboard is on is described; only shown, since a
        // click goes where the pointer is.
        const auto& areas = backpicture.HotAreas();
        const int focused = backpicture.FocusedArea();
        if (!overIcon && focused >= 0 && focused < static_cast<int>(areas.size())) {
            puzzletypename.Caption = areas[static_cast<std::size_t>(focused)].name;
            Label3.Caption = areas[static_cast<std::size_t>(focused)].description;
        } else {
            puzzletypename.Caption = title;
            Label3.Caption = description;
        }
    }
    menuAction_ = action;
    hoveredTitle_ = title;

    if (helpShown_) {
        for (const MenuIcon& button : HELP_BUTTONS) {
            if (button.Contains(x, y)) {
                menuAction_ = button.actionName;
            }
        }
    }
}

void MenuScreen::ShowHotAreas() {
    std::vector<const MenuIcon*> shown;
    for (const MenuIcon& icon : helpShown_ ? std::span<const MenuIcon>(HELP_BUTTONS)
                                           : std::span<const MenuIcon>(content_.Control().icons)) {
        // Bounds are exclusive: an icon two pixels wide or high has nothing inside.
        if (icon.right - icon.left > 1 && icon.bottom - icon.top > 1) {
            shown.push_back(&icon);
        }
    }
    // Tab visits them as they are read: row by row, left to right.
    std::stable_sort(shown.begin(), shown.end(), [](const MenuIcon* a, const MenuIcon* b) {
        return std::pair(a->top, a->left) < std::pair(b->top, b->left);
    });
    std::vector<platform::forms::HotArea> areas;
    for (const MenuIcon* icon : shown) {
        areas.push_back({TwipsX(icon->left + 1), TwipsY(icon->top + 1),
                         TwipsX(icon->right - icon->left - 1), TwipsY(icon->bottom - icon->top - 1),
                         icon->title.empty() ? icon->actionName : icon->title, icon->description});
    }
    backpicture.HotAreas = areas;
}

void MenuScreen::backpicture_Click() {
    // The timer's last look at the pointer may be a tick old, over another icon: the click acts on
    // what lies under the pointer as it clicks.
    HitTest();
    ActOnHitArea();
}

void MenuScreen::backpicture_AreaClick(int area) {
    // Chosen from the keyboard: the area acts as a click at its centre would.
    const platform::forms::HotArea& chosen = backpicture.HotAreas()[static_cast<std::size_t>(area)];
    HitTestAt((chosen.left + chosen.width / 2) / context_.screen.TwipsPerPixelX(),
              (chosen.top + chosen.height / 2) / context_.screen.TwipsPerPixelY());
    ActOnHitArea();
}

void MenuScreen::ActOnHitArea() {
    if (helpShown_) {
        if (menuAction_ == "Back") {
            LeaveHelpPicture();
        } else if (menuAction_ == "Print Instructions") {
            OpenDocument("print instructions.pdf");
        }
        return;
    }
    const std::string action = menuAction_;
    if (profileState_ == PROFILE_NONE) {
        puzzletypename.Caption = hoveredTitle_;
        const std::string highScores = content_.GetMessage("#HIGHSCORESTABLEMESS");
        if (action == "Help") {
            ShowHelpPicture();
        } else if (action == "Hints and Tips") {
            OpenDocument("hintsandtips.pdf");
        } else if (countdown_ > 0) {
            countdown_ = 0;
            OpenProfileScreen();
        } else if (action == "Print Instructions") {
            OpenDocument("print instructions.pdf");
        } else if (action == "Profile") {
            solverList_ = false;
            highScoresTable_ = false;
            OpenProfileScreen();
        } else if (!action.empty() && action == highScores) {
            solverList_ = false;
            highScoresTable_ = false;
            ShowHighScoresTable();
        } else if (action == "Solver") {
            ShowSolverList();
        } else {
            const PuzzleType* type = nullptr;
            for (const PuzzleType& candidate : PuzzleTypes()) {
                if (action == candidate.menuAction) {
                    type = &candidate;
                }
            }
            if (type) {
                ShowTypeList(type->number);
            } else {
                cancelbutton_Click();
            }
        }
    }
    // Quit is asked after everything else has run, so its icon also gets the fall-back above.
    if (action == "Quit" && form_.loaded()) {
        AskQuit();
    }
}

void MenuScreen::ShowHelpPicture() {
    backpicture.Picture = GraphicsPath("helpscreen.bmp");
    puzzletypename.Caption = "";
    Label3.Caption = "";
    helpShown_ = true;
    ShowHotAreas();
    ShowPuzzleSelection(false);
}

void MenuScreen::LeaveHelpPicture() {
    backpicture.Picture = GraphicsPath("frontend.bmp");
    helpShown_ = false;
    ShowHotAreas();
    ShowPuzzleSelection(false);
}

void MenuScreen::OpenDocument(const char* name) {
    content_.OpenDocument(content_.Path(name));
}

void MenuScreen::AskQuit() {
    context_.dialogs.Beep(platform::BeepSound::Question);
    auto answer = context_.dialogs.ShowMessage(
        "Quit", "Are you sure you want to quit " + content_.ProductName() + "?",
        platform::MessageButtons::YesNo, platform::MessageAnswer::No);
    if (answer == platform::MessageAnswer::Yes) {
        form_.Unload();
    }
}

} // namespace game::inline menu
