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
#include "platform/system/shell_service.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace gridlark {

// The services and shared game state the menu screen works with; all outlive it.
struct MenuContext {
    ContentTree& content;
    CurrentPlayer& player;
    forms::Screen& screen;
    platform::DialogService& dialogs;
    platform::ShellService& shell;
    Random& random;
    PuzzleGenerator& generator;
    CurrentPuzzle& current;
    GridState& grid;
    // The program's folder, holding directoryname.txt.
    std::filesystem::path workingDirectory;
};

// Profile states of the menu.
enum ProfileState { PROFILE_NONE = 0, PROFILE_LIST = 1, PROFILE_NAMING = 2 };

// The menu screen: a full-screen picture whose hot areas are the menu, the list panel for puzzles,
// solver sizes, profiles and high scores, and the start-up countdown to the profile screen. It
// lives for the whole run; unloading it ends the program.
class MasterPage {
    // Declared first: the control references below are made from the form.
    MenuContext context_;
    PlayScreenOpener& play_;
    forms::Form form_;

  public:
    MasterPage(MenuContext context, PlayScreenOpener& play);

    forms::Form& form() { return form_; }
    ContentTree& content() { return content_; }
    const CurrentPlayer& player() const { return player_; }

    // Event procedures.
    void Form_Load();
    void Form_Unload();
    void Form_KeyDown(int& keyCode, int shift);
    void Timer1_Timer();
    void backpicture_Click();
    void backpicture_AreaClick(int area);
    void loadbutton_Click();
    void cancelbutton_Click();
    void deletebutton_Click();
    void List1_Click();
    void List1_DblClick();
    void List1_KeyDown(int& keyCode);
    void inputbox_KeyPress(int& keyAscii);

    void ShowPuzzleSelection(bool show);
    // The high-score table; completion shows it on the way back from a puzzle.
    void ShowHighScoresTable();
    // The play screen is staying: the menu screen is hidden and disabled.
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
    forms::PictureBox& backpicture;
    forms::PictureBox& logopicture;
    forms::PictureBox& publisherpicture;
    forms::Label& Label3;
    forms::Label& Label5;
    forms::Label& Label6;
    forms::Label& Label4;
    forms::Label& puzzletypename;
    forms::Label& chooseapuzzlelabel;
    forms::Label& puzzleheading;
    forms::Label& completedlabel;
    forms::ListBox& List1;
    forms::PictureBox& loadbutton;
    forms::PictureBox& cancelbutton;
    forms::PictureBox& deletebutton;
    forms::TextBox& inputbox;
    forms::Timer& Timer1;
    forms::Label& Label1;
    forms::Label& Label2;
    std::array<forms::Line*, 4> frameLines;

  private:
    // Layout, in pixels converted to twips.
    void PlaceControls();
    void PlaceLabel(forms::VisualControl& control, int left, int top, int width, int height);
    int TwipsX(int pixels) const;
    int TwipsY(int pixels) const;
    std::string GraphicsPath(const std::string& file) const;
    // A button's picture and the name a screen reader says for it.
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

    // The icon menu. HitTest shows and remembers the icon, or the help picture's area, under the
    // pointer; HitTestAt, at a point of the picture in its pixels.
    void HitTest();
    void HitTestAt(int x, int y);
    // What a click on the picture does with the area HitTest found.
    void ActOnHitArea();
    // Gives the picture's icons, or the help picture's buttons, to the keyboard.
    void ShowHotAreas();
    void ShowHelpPicture();
    void LeaveHelpPicture();
    void ShowTypeList(int typeNumber);
    // Reads the type's list afresh into List1, first row selected; false when it cannot be read.
    bool FillPuzzleList(const PuzzleType& type);
    void ShowListingRows();
    void ShowSolverList();
    void AskQuit();
    void OpenDocument(const char* name);
    void UpdateDeleteButton();
    void OpenSelectedPuzzle();
    void OpenSelectedSolver();
    // Ctrl+V: the puzzle on the clipboard played as a new puzzle of its type.
    void OpenClipboardPuzzle();

    // Profiles.
    void OpenProfileScreen();
    void ChooseProfile();
    void FinishNaming();
    void ClearProfile();
    void ShowPlayerLabel();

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

} // namespace gridlark
