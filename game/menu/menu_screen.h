// The menu screen: the menu picture with its hot areas, the list panel, the profiles and high
// scores, and the services it works with.

#pragma once

#include "game/content/content_tree.h"
#include "game/content/profiles.h"
#include "game/content/puzzle_file.h"
#include "game/content/puzzle_list.h"
#include "game/engine/grid_state.h"
#include "game/engine/puzzle_generator.h"
#include "game/engine/puzzle_types.h"
#include "game/engine/random.h"
#include "game/menu/play_screen_opener.h"
#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "platform/system/dialog_service.h"
#include "platform/system/settings_file.h"
#include "platform/system/shell_service.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace game::inline menu {

// The services and shared game state the menu screen works with; all outlive it.
struct MenuContext {
    ContentTree& content;
    CurrentPlayer& player;
    platform::forms::Screen& screen;
    platform::DialogService& dialogs;
    platform::ShellService& shell;
    Random& random;
    PuzzleGenerator& generator;
    CurrentPuzzle& current;
    GridState& grid;
    // The player's options; the menu keeps each player's last puzzle there.
    platform::SettingsFile& settings;
    // The program's folder, holding directoryname.txt.
    std::filesystem::path workingDirectory;
};

// Profile states of the menu.
enum ProfileState { PROFILE_NONE = 0, PROFILE_LIST = 1, PROFILE_NAMING = 2 };

// The menu screen: a full-screen picture whose hot areas are the menu, the list panel for puzzles,
// solver sizes, profiles and high scores, and the start-up countdown to the profile screen. It
// lives for the whole run; unloading it ends the program.
class MenuScreen {
    // Declared first: the control references below are made from the form.
    MenuContext context_;
    PlayScreenOpener& play_;
    platform::forms::Form form_;

  public:
    MenuScreen(MenuContext context, PlayScreenOpener& play);

    platform::forms::Form& form() { return form_; }
    ContentTree& content() { return content_; }
    const CurrentPlayer& player() const { return player_; }

    // Event procedures, in the file of the part they belong to.
    void Form_Load();                           // menu_screen.cpp
    void Form_Unload();                         // menu_screen.cpp
    void Form_KeyDown(int& keyCode, int shift); // menu_screen.cpp
    void Timer1_Timer();                        // menu_timer.cpp
    void backpicture_Click();                   // icon_menu.cpp
    void backpicture_AreaClick(int area);       // icon_menu.cpp
    void loadbutton_Click();                    // list_panel.cpp
    void cancelbutton_Click();                  // list_panel.cpp
    void deletebutton_Click();                  // list_panel.cpp
    void List1_Click();                         // list_panel.cpp
    void List1_DblClick();                      // list_panel.cpp
    void List1_KeyDown(int& keyCode);           // list_panel.cpp
    void inputbox_KeyPress(int& keyAscii);      // profile_screen.cpp

    // The list panel shown or hidden (list_panel.cpp).
    void ShowPuzzleSelection(bool show);
    // The high-score table; completion shows it on the way back from a puzzle (profile_screen.cpp).
    void ShowHighScoresTable();
    // Going to and coming back from play (menu_screen.cpp). The play screen is staying: the menu
    // screen is hidden and disabled.
    void HideMenu();
    // The play screen is done: the menu comes back, enabled, with a puzzle list on show read
    // afresh (new puzzles and times appear) or the high-score table on request.
    void ReturnFromPlay(bool showHighScores);

    // Set by F1 on either screen; the timer stops maximising the window while it is set.
    bool minimisedByKey = false;

    // Menu state, for the play screen and for tests.
    int profileState() const { return profileState_; }
    bool helpShown() const { return helpShown_; }
    std::int32_t countdown() const { return countdown_; }
    const std::string& menuAction() const { return menuAction_; }
    int chosenIcon() const { return chosenIcon_; }
    // The value stored with the list row the play screen's puzzle came from (a "New" row's level
    // letter or a puzzle name), kept from the opening since the list is rebuilt while it is played.
    const std::string& openedRowValue() const { return openedRowValue_; }

    // The form's controls.
    platform::forms::PictureBox& backpicture;
    platform::forms::PictureBox& logopicture;
    platform::forms::PictureBox& publisherpicture;
    platform::forms::Label& Label3;
    platform::forms::Label& Label5;
    platform::forms::Label& Label6;
    platform::forms::Label& Label4;
    platform::forms::Label& puzzletypename;
    platform::forms::Label& chooseapuzzlelabel;
    platform::forms::Label& puzzleheading;
    platform::forms::Label& completedlabel;
    platform::forms::ListBox& List1;
    platform::forms::PictureBox& loadbutton;
    platform::forms::PictureBox& cancelbutton;
    platform::forms::PictureBox& deletebutton;
    platform::forms::TextBox& inputbox;
    platform::forms::Timer& Timer1;
    platform::forms::Label& Label1;
    platform::forms::Label& Label2;
    // The offer to continue the player's last puzzle, clicked or taken with Ctrl+R.
    platform::forms::Label& continuelabel;
    std::array<platform::forms::Line*, 4> frameLines;

  private:
    // Layout, in pixels converted to twips (menu_screen_layout.cpp).
    void PlaceControls();
    void PlaceLabel(platform::forms::VisualControl& control, int left, int top, int width,
                    int height);
    int TwipsX(int pixels) const;
    int TwipsY(int pixels) const;
    // The path of a picture of the content's graphics folder (menu_screen.cpp).
    std::string GraphicsPath(const std::string& file) const;

    // The icon menu (icon_menu.cpp). HitTest shows and remembers the icon, or the help picture's
    // area, under the pointer; HitTestAt, at a point of the picture in its pixels.
    void HitTest();
    void HitTestAt(int x, int y);
    // What a click on the picture does with the area HitTest found.
    void ActOnHitArea();
    // Gives the picture's icons, or the help picture's buttons, to the keyboard.
    void ShowHotAreas();
    void ShowHelpPicture();
    void LeaveHelpPicture();
    void AskQuit();
    void OpenDocument(const char* name);

    // The list panel (list_panel.cpp). A button's picture and the name a screen reader says for
    // it.
    struct ButtonFace {
        const char* picture;
        const char* name;
    };
    static constexpr ButtonFace VIEW_FACE{"viewbutton.bmp", "View"};
    static constexpr ButtonFace PLAY_FACE{"playbutton.bmp", "Play"};
    static constexpr ButtonFace CANCEL_FACE{"cancelbutton.bmp", "Cancel"};
    static constexpr ButtonFace CLEAR_FACE{"clearbutton.bmp", "Clear"};
    void SetButtonFaces(const ButtonFace& load, const ButtonFace& cancel);
    void ShowFrame(bool show);
    void ShowViewedCount();
    void ShowTypeList(int typeNumber);
    // Reads the type's list afresh into List1, first row selected; false when it cannot be read.
    bool FillPuzzleList(const PuzzleType& type);
    void ShowListingRows();
    void ShowSolverList();
    void UpdateDeleteButton();
    void OpenSelectedPuzzle();
    void OpenSelectedSolver();
    // Ctrl+V: the puzzle on the clipboard played as a new puzzle of its type.
    void OpenClipboardPuzzle();

    // Profiles (profile_screen.cpp).
    void OpenProfileScreen();
    void ChooseProfile();
    void FinishNaming();
    void ClearProfile();
    void ShowPlayerLabel();

    // The player's last puzzle (continue_offer.cpp): remembered when opened from a list, offered
    // while the player is on the menu and not yet finished, and opened again as it was left.
    std::string LastPuzzleKey() const;
    void RememberLastPuzzle();
    // A puzzle finished is no longer offered.
    void ForgetFinishedPuzzle();
    void ShowContinueOffer();
    void ContinueLastPuzzle();

    ContentTree& content_;
    CurrentPlayer& player_;
    // highscores.txt as loaded when the profile screen opened.
    ProfileFile profiles_;

    bool helpShown_ = false;
    int profileState_ = PROFILE_NONE;
    bool solverList_ = false;
    bool highScoresTable_ = false;
    std::int32_t countdown_ = 0;
    bool logoFlag_ = false;
    // The screen is below the 1024 x 768 design size: the resolution message stands alone.
    bool screenTooSmall_ = false;
    std::string menuAction_;
    std::string hoveredTitle_;
    int hoveredIcon_ = 0;
    int chosenIcon_ = 0;
    std::optional<PuzzleListing> listing_;
    std::string openedRowValue_;

    int namingSlot_ = 0;
};

} // namespace game::inline menu
