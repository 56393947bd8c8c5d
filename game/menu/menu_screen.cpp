// The menu screen's controls, its loading and unloading, its keys, and its return from play.

#include "game/menu/menu_screen.h"

#include "game/engine/palette.h"
#include "platform/forms/design_area.h"
#include "platform/forms/keys.h"

namespace game::inline menu {

namespace {

// The ground the menu picture is drawn on, RGB(247, 241, 227): the form's own background, so that
// where a wider screen leaves room beside the picture the room continues it.
constexpr Color MENU_GROUND = 0xE3F1F7;

// Shown in Label4 only when Form_Load finds the screen below the design size, with the picture,
// logos and their labels hidden.
constexpr const char* RESOLUTION_MESSAGE =
    "Please set your screen resolution to at least 1024x768 before using this application.   To "
    "do this, first exit this aplication by clicking on the X at the top right of the window.   "
    "Next, select START, then SETTINGS, and select the CONTROL PANEL (START then CONTROL PANEL if "
    "using Windows XP).   Double click on DISPLAY to view the display properties.   Click on the "
    "SETTINGS tab on the display box.   Check that the SCREEN AREA slider is set to at least "
    "1024x768.   Click on OK and reboot if required.   The software should then work properly.";

} // namespace

// Members are initialised in declaration order, so context_ is moved in before the control
// references are taken from form_. content_ and player_ are bound to the services context_ names,
// and profiles_ is built from content_.
MenuScreen::MenuScreen(MenuContext context, PlayScreenOpener& play)
    // Creation order is drawing order: the picture lies under everything else.
    : context_(std::move(context)), play_(play), form_("MasterPage"),
      backpicture(form_.Add<platform::forms::PictureBox>("backpicture")),
      logopicture(form_.Add<platform::forms::PictureBox>("logopicture")),
      publisherpicture(form_.Add<platform::forms::PictureBox>("publisherpicture")),
      Label3(form_.Add<platform::forms::Label>("Label3")),
      Label5(form_.Add<platform::forms::Label>("Label5")),
      Label6(form_.Add<platform::forms::Label>("Label6")),
      Label4(form_.Add<platform::forms::Label>("Label4")),
      puzzletypename(form_.Add<platform::forms::Label>("puzzletypename")),
      chooseapuzzlelabel(form_.Add<platform::forms::Label>("chooseapuzzlelabel")),
      puzzleheading(form_.Add<platform::forms::Label>("puzzleheading")),
      completedlabel(form_.Add<platform::forms::Label>("completedlabel")),
      List1(form_.Add<platform::forms::ListBox>("List1")),
      loadbutton(form_.Add<platform::forms::PictureBox>("loadbutton")),
      cancelbutton(form_.Add<platform::forms::PictureBox>("cancelbutton")),
      deletebutton(form_.Add<platform::forms::PictureBox>("deletebutton")),
      inputbox(form_.Add<platform::forms::TextBox>("inputbox")),
      Timer1(form_.Add<platform::forms::Timer>("Timer1")),
      Label1(form_.Add<platform::forms::Label>("Label1")),
      Label2(form_.Add<platform::forms::Label>("Label2")),
      continuelabel(form_.Add<platform::forms::Label>("continuelabel")),
      frameLines{
          &form_.Add<platform::forms::Line>("Line1"), &form_.Add<platform::forms::Line>("Line2"),
          &form_.Add<platform::forms::Line>("Line3"), &form_.Add<platform::forms::Line>("Line4")},
      content_(context_.content), player_(context_.player), profiles_(content_) {
    form_.Caption = "Gridlark";
    form_.BackColor = MENU_GROUND;
    // Each event is forwarded to the member procedure of the same name through a lambda that
    // captures this.
    form_.on.Load = [this] { Form_Load(); };
    form_.on.Unload = [this] { Form_Unload(); };
    form_.on.KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
    Timer1.on.Timer = [this] { Timer1_Timer(); };
    backpicture.on.Click = [this] { backpicture_Click(); };
    backpicture.on.AreaClick = [this](int area) { backpicture_AreaClick(area); };
    loadbutton.on.Click = [this] { loadbutton_Click(); };
    cancelbutton.on.Click = [this] { cancelbutton_Click(); };
    deletebutton.on.Click = [this] { deletebutton_Click(); };
    List1.on.Click = [this] { List1_Click(); };
    // Focus and scrolling also run List1_Click, so the Delete button follows the selection however
    // the list changes.
    List1.on.GotFocus = [this] { List1_Click(); };
    List1.on.Scroll = [this] { List1_Click(); };
    List1.on.DblClick = [this] { List1_DblClick(); };
    List1.on.KeyDown = [this](int& keyCode, int) { List1_KeyDown(keyCode); };
    inputbox.on.KeyPress = [this](int& keyAscii) { inputbox_KeyPress(keyAscii); };
    continuelabel.on.Click = [this] { ContinueLastPuzzle(); };
    continuelabel.Visible = false;
    // Label4 stays hidden unless Form_Load finds the screen too small.
    Label1.Visible = false;
    Label2.Visible = false;
    Label4.Visible = false;
}

void MenuScreen::Form_Load() {
    ShowFrame(false);
    // The input box is moved off the form at x = -100 with no size, and its text and background
    // share one colour, so typing into it is never seen.
    inputbox.Move(-100, 0, 0, 0);
    inputbox.BackColor = SCREEN_BACK;
    inputbox.ForeColor = SCREEN_BACK;
    // The grid defaults are set before the content is opened, so they hold even when opening
    // fails.
    context_.grid.AutoPencil = false;
    context_.grid.NumbersMode = true;

    // On failure nothing below runs, and no path or message is read from content that did not
    // open.
    if (!content_.Open(context_.workingDirectory)) {
        return; // reported; the form is unloading
    }
    form_.Caption = content_.ProductName();
    form_.Icon = GraphicsPath("productlogo.bmp");
    helpShown_ = false;
    backpicture.Picture = GraphicsPath("frontend.bmp");

    // The timer ticks every 100 ms; countdown_ starts at 5000 below.
    Timer1.Interval = 100;
    for (platform::forms::Label* label : {&Label3, &Label5, &Label6, &Label4, &puzzletypename,
                                          &chooseapuzzlelabel, &puzzleheading, &completedlabel}) {
        label->ForeColor = SCREEN_TEXT;
        label->BackColor = SCREEN_BACK;
    }
    List1.ForeColor = SCREEN_TEXT;
    countdown_ = 5000;
    logoFlag_ = true;

    logopicture.Picture = GraphicsPath("developerlogo.bmp");
    publisherpicture.Picture = GraphicsPath("publisherlogo.bmp");
    Label3.Caption = content_.GetMessage("#COPYRIGHTMESS");
    Label5.Caption = content_.GetMessage("#PUBLISHEDBYMESS");
    ShowViewedCount();
    Label6.Visible = !content_.IsEndlessEdition();

    PlaceControls();
    ShowHotAreas();
    SetButtonFaces(VIEW_FACE, CANCEL_FACE);
    deletebutton.Picture = GraphicsPath("deletebutton.bmp");
    deletebutton.AccessibleName = "Delete";
    ShowPuzzleSelection(false);

    // Either side being short is enough: 1280 x 720 counts as too small, because 720 is below the
    // design height.
    screenTooSmall_ = context_.screen.WidthPixels() < platform::forms::DESIGN_WIDTH ||
                      context_.screen.HeightPixels() < platform::forms::DESIGN_HEIGHT;
    if (screenTooSmall_) {
        // Clearing logoFlag_ with the other controls hidden leaves the resolution message alone on
        // the form.
        logoFlag_ = false;
        for (platform::forms::VisualControl* control :
             std::initializer_list<platform::forms::VisualControl*>{
                 &backpicture, &logopicture, &publisherpicture, &Label3, &Label5, &Label6}) {
            control->Visible = false;
        }
        Label4.Caption = RESOLUTION_MESSAGE;
        Label4.Visible = true;
    }
}

void MenuScreen::Form_Unload() {
    // The timer is stopped first, so no tick reaches Timer1_Timer while the play screen is
    // unloaded.
    Timer1.Enabled = false;
    play_.Unload();
}

void MenuScreen::Form_KeyDown(int& keyCode, int shift) {
    if (keyCode == platform::forms::KEY_F1) {
        form_.WindowState = platform::forms::WindowState::Minimized;
        // keyCode is left unchanged, and minimisedByKey stays set for the timer to see.
        minimisedByKey = true;
    }
    // Both the Ctrl and Alt bits are compared, so Ctrl+V and Ctrl+Shift+V act but Ctrl+Alt+V does
    // not. Zeroing keyCode consumes the key.
    if (keyCode == 'V' && (shift & (platform::forms::CTRL_MASK | platform::forms::ALT_MASK)) ==
                              platform::forms::CTRL_MASK) {
        keyCode = 0;
        OpenClipboardPuzzle();
    }
    // Uses the same modifier test as Ctrl+V and likewise consumes the key.
    if (keyCode == 'R' && (shift & (platform::forms::CTRL_MASK | platform::forms::ALT_MASK)) ==
                              platform::forms::CTRL_MASK) {
        keyCode = 0;
        ContinueLastPuzzle();
    }
}

std::string MenuScreen::GraphicsPath(const std::string& file) const {
    // The result is a path inside the content's graphics folder, returned as a string for the
    // controls' Picture properties.
    return content_.Path("graphics/" + file).string();
}

void MenuScreen::HideMenu() {
    // The form is disabled as well as hidden. OpenClipboardPuzzle checks form_.Enabled(), so
    // Ctrl+V does nothing while a puzzle is being played.
    form_.Enabled = false;
    form_.Hide();
}

void MenuScreen::ReturnFromPlay(bool showHighScores) {
    // The form is re-enabled before it is shown, so it takes input as soon as it appears.
    form_.Enabled = true;
    form_.Show();
    // The list is rebuilt only if a puzzle list was on show when play began. This way new puzzles
    // and finishing times appear, while a solver list, profile list or score table is left as it
    // was.
    const bool puzzleList = profileState_ == PROFILE_NONE && !solverList_ && !highScoresTable_ &&
                            listing_ && listing_->type && List1.Visible();
    if (puzzleList && !showHighScores) {
        FillPuzzleList(*listing_->type);
        UpdateDeleteButton();
    }
    // A requested score table replaces whatever was on show, and profile and solver state are
    // cleared first.
    if (showHighScores) {
        profileState_ = PROFILE_NONE;
        solverList_ = false;
        ShowHighScoresTable();
    }
    ForgetFinishedPuzzle();
    ShowContinueOffer();
}

} // namespace game::inline menu
