// The play screen's controls made and their events attached: the raster of grid labels, buttons,
// menus and the clock.

#include "game/play/play_screen.h"

namespace game::inline play {

// Members are built in the order the class declares them, not the order of this list. The controls
// therefore go onto form_ in declaration order. Then pausedpanel's initializer fills cellLabels
// and symbolLabels, which are declared earlier and so already value-initialized; declared after
// pausedpanel, their `{}` would wipe the labels just made. Each helper after it is likewise
// declared after what it is given, e.g. mailer_ after printer_ and display_ after engine_.
PlayScreen::PlayScreen(PlayContext context, MenuPort& menu)
    : context_(context), menu_(menu), form_("Form1"),
      newpuzzlebutton(form_.Add<platform::forms::PictureBox>("newpuzzlebutton")),
      resetbutton(form_.Add<platform::forms::PictureBox>("resetbutton")),
      printbutton(form_.Add<platform::forms::PictureBox>("printbutton")),
      undobutton(form_.Add<platform::forms::PictureBox>("undobutton")),
      redobutton(form_.Add<platform::forms::PictureBox>("redobutton")),
      numbutton(form_.Add<platform::forms::PictureBox>("numbutton")),
      letbutton(form_.Add<platform::forms::PictureBox>("letbutton")),
      pencilbutton(form_.Add<platform::forms::PictureBox>("pencilbutton")),
      clearpencilbutton(form_.Add<platform::forms::PictureBox>("clearpencilbutton")),
      solutionbutton(form_.Add<platform::forms::PictureBox>("solutionbutton")),
      revealbutton(form_.Add<platform::forms::PictureBox>("revealbutton")),
      helpbutton(form_.Add<platform::forms::PictureBox>("helpbutton")),
      emailbutton(form_.Add<platform::forms::PictureBox>("emailbutton")),
      startclockbutton(form_.Add<platform::forms::PictureBox>("startclockbutton")),
      pauseclockbutton(form_.Add<platform::forms::PictureBox>("pauseclockbutton")),
      timetext(form_.Add<platform::forms::Label>("timetext")),
      Puzzletitle(form_.Add<platform::forms::Label>("Puzzletitle")),
      SerialNumberLabel(form_.Add<platform::forms::Label>("SerialNumberLabel")),
      puzzlecomplete(form_.Add<platform::forms::PictureBox>("puzzlecomplete")),
      publisherlogo1(form_.Add<platform::forms::PictureBox>("publisherlogo1")),
      logopicture(form_.Add<platform::forms::PictureBox>("logopicture")),
      inputbox(form_.Add<platform::forms::TextBox>("inputbox")),
      clockTimer(form_.Add<platform::forms::Timer>("Timer1")),
      options(form_.Add<platform::forms::Menu>("options")),
      errorson(form_.Add<platform::forms::Menu>("errorson")),
      errorsoff(form_.Add<platform::forms::Menu>("errorsoff")),
      removenotes(form_.Add<platform::forms::Menu>("removenotes")),
      shadeunits(form_.Add<platform::forms::Menu>("shadeunits")),
      shadesymbols(form_.Add<platform::forms::Menu>("shadesymbols")),
      showhint(form_.Add<platform::forms::Menu>("showhint")),
      hintlabel(form_.Add<platform::forms::Label>("hintlabel")),
      freshpuzzles(form_.Add<platform::forms::Menu>("freshpuzzles")),
      clearnotes(form_.Add<platform::forms::Menu>("clearnotes")),
      hidepaused(form_.Add<platform::forms::Menu>("hidepaused")),
      copypuzzle(form_.Add<platform::forms::Menu>("copypuzzle")),
      pastepuzzle(form_.Add<platform::forms::Menu>("pastepuzzle")),
      highcontrast(form_.Add<platform::forms::Menu>("highcontrast")),
      fullhints(form_.Add<platform::forms::Menu>("fullhints")),
      walkhint(form_.Add<platform::forms::Menu>("walkhint")), pausedpanel(CreateGridLabels()),
      grid_(context_.grid), view_(cellLabels, symbolLabels, Puzzletitle, SerialNumberLabel),
      aidedView_(view_, grid_, labels_, aids_), records_(context_.content, context_.current, grid_),
      engine_(grid_, labels_, aidedView_), display_(engine_.display),
      flow_(grid_, engine_, *this, *this, context_.dialogs), undo_(grid_, labels_, aidedView_),
      printer_(context_.content, context_.keys),
      mailer_(context_.content, context_.keys, context_.mail, printer_) {
    // Every Options command is tied to its menu by the parent's name, "options", rather than by
    // reference.
    form_.Caption = "Gridlark";
    form_.BackColor = 0xFFFFFF;
    options.Caption = "Options";
    // errorson and errorsoff are a pair whose check marks RememberOptions and SetErrorHighlight
    // keep opposite.
    errorson.Caption = "Error highlights on";
    errorson.parent = "options";
    errorsoff.Caption = "Error highlights off";
    errorsoff.parent = "options";
    removenotes.Caption = "Remove notes when a symbol is entered";
    removenotes.parent = "options";
    shadeunits.Caption = "Shade row, column and box";
    shadeunits.parent = "options";
    shadesymbols.Caption = "Shade same symbols";
    shadesymbols.parent = "options";
    showhint.Caption = "Hint";
    showhint.parent = "options";
    freshpuzzles.Caption = "Fresh puzzles";
    freshpuzzles.parent = "options";
    clearnotes.Caption = "Clear my notes";
    clearnotes.parent = "options";
    hidepaused.Caption = "Hide the grid while paused";
    hidepaused.parent = "options";
    copypuzzle.Caption = "Copy puzzle";
    copypuzzle.parent = "options";
    pastepuzzle.Caption = "Paste puzzle";
    pastepuzzle.parent = "options";
    highcontrast.Caption = "High contrast";
    highcontrast.parent = "options";
    fullhints.Caption = "Full hints at once";
    fullhints.parent = "options";
    walkhint.Caption = "Walk the hint's chain";
    walkhint.parent = "options";
    // paused_ starts false, so a hidden panel agrees with GridHidden until ShowPausedPanel next
    // sets it.
    pausedpanel.Caption = "Paused";
    pausedpanel.Visible = false;
    puzzlecomplete.Visible = false;
    logopicture.Visible = false;
    // Order matters: AttachEvents gives the plain commands their clicks, and RememberOptions runs
    // last, reading the settings file, setting check marks and giving the seven remembered option
    // commands their clicks.
    AttachEvents();
    AttachShortcuts();
    RememberOptions();
}

// Runs inside the constructor's member list, before its body, so only form_, hintOverlay_ and the
// label arrays, all declared earlier, may be used here.
platform::forms::Label& PlayScreen::CreateGridLabels() {
    // Every cell label first, then a hint's lines, then every symbol label, so a symbol lies over
    // its cell and over the lines; a hint's tags over them all.
    for (int i = 0; i < LAYOUT_CELLS; ++i) {
        // The index argument makes "Label1" a control array whose element i is layout position i,
        // the same index AttachEvents hands to the click handlers.
        cellLabels[i] = &form_.Add<platform::forms::Label>("Label1", i);
        // Every label starts hidden and disabled, so a position no grid uses is neither seen nor
        // clicked unless something later shows it.
        cellLabels[i]->Visible = false;
        cellLabels[i]->Enabled = false;
    }
    hintOverlay_.AddLinesTo(form_);
    for (int i = 0; i < LAYOUT_CELLS; ++i) {
        symbolLabels[i] = &form_.Add<platform::forms::Label>("Label2", i);
        symbolLabels[i]->Visible = false;
        symbolLabels[i]->Enabled = false;
    }
    hintOverlay_.AddTagsTo(form_);
    // Added after the tags, the panel covers the whole raster, hint included; the returned
    // reference becomes pausedpanel.
    return form_.Add<platform::forms::Label>("pausedpanel");
}

// Each handler captures `this`, so the screen has to stay where it was built for as long as the
// form can raise events.
void PlayScreen::AttachEvents() {
    form_.on.Load = [this] { Form_Load(); };
    form_.on.Activate = [this] { Form_Activate(); };
    form_.on.Click = [this] { Form_Click(); };
    // keyCode and cancel go by reference, so a change the handler makes to them reaches the form.
    form_.on.KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
    form_.on.QueryUnload = [this](int& cancel) { Form_QueryUnload(cancel); };
    form_.on.Unload = [this] { Form_Unload(); };
    clockTimer.on.Timer = [this] { clockTimer_Timer(); };
    inputbox.on.GotFocus = [this] { inputbox_GotFocus(); };
    inputbox.on.KeyPress = [this](int& keyAscii) { inputbox_KeyPress(keyAscii); };
    inputbox.on.KeyDown = [this](int& keyCode, int shift) { inputbox_KeyDown(keyCode, shift); };
    // i is captured by value so each label reports its own position; the mouse handlers keep only
    // the button and drop the other three arguments.
    for (int i = 0; i < LAYOUT_CELLS; ++i) {
        cellLabels[i]->on.Click = [this, i] { cellLabels_Click(i); };
        cellLabels[i]->on.DblClick = [this, i] { cellLabels_DblClick(i); };
        cellLabels[i]->on.MouseDown = [this, i](int button, int, int, int) {
            cellLabels_MouseDown(i, button);
        };
        symbolLabels[i]->on.Click = [this, i] { symbolLabels_Click(i); };
        symbolLabels[i]->on.DblClick = [this, i] { symbolLabels_DblClick(i); };
        symbolLabels[i]->on.MouseDown = [this, i](int button, int, int, int) {
            symbolLabels_MouseDown(i, button);
        };
    }
    // Plain click commands, one member function each. The seven remembered options are absent:
    // RememberOptions, which runs after this, sets their clicks and would replace any set here.
    struct Command {
        platform::forms::Control& control;
        void (PlayScreen::*handler)();
    };
    const Command commands[] = {
        {newpuzzlebutton, &PlayScreen::newpuzzlebutton_Click},
        {resetbutton, &PlayScreen::resetbutton_Click},
        {printbutton, &PlayScreen::printbutton_Click},
        {undobutton, &PlayScreen::undobutton_Click},
        {redobutton, &PlayScreen::redobutton_Click},
        {numbutton, &PlayScreen::numbutton_Click},
        {letbutton, &PlayScreen::letbutton_Click},
        {pencilbutton, &PlayScreen::pencilbutton_Click},
        {clearpencilbutton, &PlayScreen::clearpencilbutton_Click},
        {solutionbutton, &PlayScreen::solutionbutton_Click},
        {revealbutton, &PlayScreen::revealbutton_Click},
        {helpbutton, &PlayScreen::helpbutton_Click},
        {emailbutton, &PlayScreen::emailbutton_Click},
        {startclockbutton, &PlayScreen::startclockbutton_Click},
        {pauseclockbutton, &PlayScreen::pauseclockbutton_Click},
        {errorson, &PlayScreen::errorson_Click},
        {errorsoff, &PlayScreen::errorsoff_Click},
        {clearnotes, &PlayScreen::clearnotes_Click},
        {copypuzzle, &PlayScreen::copypuzzle_Click},
        {pastepuzzle, &PlayScreen::pastepuzzle_Click},
        {showhint, &PlayScreen::showhint_Click},
        {walkhint, &PlayScreen::walkhint_Click},
    };
    for (const Command& command : commands) {
        // handler is copied into the lambda because `command` refers into the local array, which
        // is gone once AttachEvents returns.
        command.control.on.Click = [this, handler = command.handler] { (this->*handler)(); };
    }
}

} // namespace game::inline play
