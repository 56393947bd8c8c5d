// The play screen: one puzzle or solver grid laid out as cell labels, edited, timed and left for
// the menu.

#pragma once

#include "game/content/content_tree.h"
#include "game/content/profiles.h"
#include "game/content/puzzle_file.h"
#include "game/content/puzzle_records.h"
#include "game/engine/grid_shape.h"
#include "game/engine/grid_state.h"
#include "game/engine/hints/hint.h"
#include "game/menu/play_screen_opener.h"
#include "game/play/aided_cell_view.h"
#include "game/play/cell_shading.h"
#include "game/play/cursor_moves.h"
#include "game/play/hint_overlay.h"
#include "game/play/label_cell_view.h"
#include "game/play/label_layout.h"
#include "game/play/menu_port.h"
#include "game/play/play_flow.h"
#include "game/play/play_geometry.h"
#include "game/play/play_screen_port.h"
#include "game/play/puzzle_engine.h"
#include "game/play/undo_steps.h"
#include "game/print/puzzle_mailer.h"
#include "game/print/puzzle_printer.h"
#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "platform/system/dialog_service.h"
#include "platform/system/key_store.h"
#include "platform/system/mail_service.h"
#include "platform/system/settings_file.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game::inline play {

// The services and shared game state the play screen works with; all outlive it.
struct PlayContext {
    ContentTree& content;
    CurrentPlayer& player;
    platform::forms::Screen& screen;
    platform::DialogService& dialogs;
    GridState& grid;
    CurrentPuzzle& current;
    // Where the PDF writer control is registered and the messaging profile is kept.
    const platform::KeyStore& keys;
    platform::MailService& mail;
    // The options remembered for the user between runs.
    platform::SettingsFile& settings;
};

// The play screen: one puzzle (or a solver grid) laid out as a raster of cell labels, edited from
// the keyboard and the mouse, timed by a 100 ms clock, and left for the menu by its commands or on
// completion. It is laid out afresh for every puzzle and lives for the whole run.
class PlayScreen : public PlayScreenOpener, private PlayScreenPort, private PuzzleRecords {
    // Declared first: the control references below are made from the form.
    PlayContext context_;
    MenuPort& menu_;
    platform::forms::Form form_;
    // The hint's chain over the grid; its controls are added with the grid's labels.
    HintOverlay hintOverlay_;

  public:
    PlayScreen(PlayContext context, MenuPort& menu);

    platform::forms::Form& form() { return form_; }

    // Opening from the menu. `current` and `grid` hold the puzzle LoadPuzzle has just read.
    void OpenPuzzle(game::CurrentPuzzle& current, GridState& grid) override;
    // An empty grid of `shape`.
    void OpenSolver(GridShape shape) override;
    bool OpenClipboardPuzzle() override;
    // The program ends: the play screen goes without asking and without showing the menu again.
    void Unload() override;

    // The clock, in tenths of a second.
    std::int32_t elapsedTime() const { return elapsed_; }
    bool clockRunning() const { return running_; }
    const PlayGeometry& geometry() const { return geometry_; }
    const HintOverlay& hintOverlay() const { return hintOverlay_; }
    // Which label is what, and the cursor's label.
    LabelState& labels() { return labels_; }

    // Event procedures.
    void Form_Load();
    void Form_Activate();
    void Form_Click();
    void Form_KeyDown(int& keyCode, int shift);
    void Form_QueryUnload(int& cancel);
    void Form_Unload();
    void clockTimer_Timer();
    void inputbox_GotFocus();
    void inputbox_KeyPress(int& keyAscii);
    void inputbox_KeyDown(int& keyCode, int shift);
    void cellLabels_Click(int index);
    void symbolLabels_Click(int index);
    void cellLabels_DblClick(int index);
    void symbolLabels_DblClick(int index);
    void cellLabels_MouseDown(int index, int button);
    void symbolLabels_MouseDown(int index, int button);
    void numbutton_Click();
    void letbutton_Click();
    void pencilbutton_Click();
    void clearpencilbutton_Click();
    void revealbutton_Click();
    void undobutton_Click();
    void redobutton_Click();
    void startclockbutton_Click();
    void pauseclockbutton_Click();
    void newpuzzlebutton_Click();
    void resetbutton_Click();
    void helpbutton_Click();
    void errorson_Click();
    void errorsoff_Click();
    void clearnotes_Click();
    void copypuzzle_Click();
    void pastepuzzle_Click();
    void showhint_Click();
    void walkhint_Click();
    void solutionbutton_Click();
    void printbutton_Click();
    void emailbutton_Click();
    // Asks whether to leave for the menu, saving the progress; 1 when the player left, else 0.
    int chooseanewpuzzle_Click();

    // Whether a symbol entered in a cell is struck from the notes of its row, column and box; on
    // unless the player turns it off, which is remembered for the next start. The Options menu
    // shows it checked while on.
    bool RemoveNotesOnEntry() const { return removeNotesOnEntry_; }
    void SetRemoveNotesOnEntry(bool on);

    // The form's controls.
    platform::forms::PictureBox& newpuzzlebutton;
    platform::forms::PictureBox& resetbutton;
    platform::forms::PictureBox& printbutton;
    platform::forms::PictureBox& undobutton;
    platform::forms::PictureBox& redobutton;
    platform::forms::PictureBox& numbutton;
    platform::forms::PictureBox& letbutton;
    platform::forms::PictureBox& pencilbutton;
    platform::forms::PictureBox& clearpencilbutton;
    platform::forms::PictureBox& solutionbutton;
    platform::forms::PictureBox& revealbutton;
    platform::forms::PictureBox& helpbutton;
    platform::forms::PictureBox& emailbutton;
    platform::forms::PictureBox& startclockbutton;
    platform::forms::PictureBox& pauseclockbutton;
    // The controls "Label1" and "Label2" of every layout position: the cell (its background,
    // pencil marks and the panel's counts) and the symbol inside it.
    LabelCellView::Labels cellLabels{};
    LabelCellView::Labels symbolLabels{};
    platform::forms::Label& timetext;
    platform::forms::Label& Puzzletitle;
    platform::forms::Label& SerialNumberLabel;
    platform::forms::PictureBox& puzzlecomplete;
    platform::forms::PictureBox& publisherlogo1;
    platform::forms::PictureBox& logopicture;
    platform::forms::TextBox& inputbox;
    // The control "Timer1": the clock's tick.
    platform::forms::Timer& clockTimer;
    platform::forms::Menu& options;
    platform::forms::Menu& errorson;
    platform::forms::Menu& errorsoff;
    platform::forms::Menu& removenotes;
    platform::forms::Menu& shadeunits;
    platform::forms::Menu& shadesymbols;
    platform::forms::Menu& showhint;
    // The sentence of the hint on show, below the grid.
    platform::forms::Label& hintlabel;
    // New puzzles made by search rather than from the stored seeds (read where puzzles are made).
    platform::forms::Menu& freshpuzzles;
    // Empties the player's own notes, leaving the computed marks; asks first, one undo step.
    platform::forms::Menu& clearnotes;
    // While on, a paused clock hides the grid behind `pausedpanel` and the grid takes no edits.
    platform::forms::Menu& hidepaused;
    // The puzzle to and from the clipboard in the one-line form; pasting fills a solver grid only.
    platform::forms::Menu& copypuzzle;
    platform::forms::Menu& pastepuzzle;
    // The grid drawn in colours on which every digit and mark reads at 4.5:1 or more.
    platform::forms::Menu& highcontrast;
    // Whether Ctrl+H gives the whole step at once, without saying first where to look; on until
    // the player turns it off.
    platform::forms::Menu& fullhints;
    // The link by link walk of the chain of the hint on show.
    platform::forms::Menu& walkhint;
    // "Paused", over the whole grid; made after the cell labels so it lies over them.
    platform::forms::Label& pausedpanel;

  private:
    // Construction: every cell and symbol label, then the pause panel over them; returns the panel.
    platform::forms::Label& CreateGridLabels();
    void AttachEvents();
    // Keys (play_keys.cpp): each command's shortcut shown beside it.
    void AttachShortcuts();

    // Options (play_options.cpp). An on/off option of the Options menu remembered in the settings
    // file under `key`.
    struct RememberedOption {
        const char* key;
        platform::forms::Menu* menu;
        bool* state;
        bool fallback;
    };
    // Reads each option's remembered state and lets its menu command switch it.
    void RememberOptions();
    void ToggleOption(const RememberedOption& option);
    // Stores an option's state; an option that cannot be stored still holds for this run.
    void StoreOption(const char* key, bool on);
    // Error highlighting on or off, shown by the check mark of one of its two commands.
    void SetErrorHighlight(bool on);

    // Layout (play_layout.cpp).
    void ComputeGeometry();
    void PlaceCells(bool showEntries);
    void LayOut();
    void PlaceButtons(int gridTop);
    void PlaceClock(int gridTop);
    void SetToolTips();
    void PlaceHeadings();
    void PlaceLogos();
    void PlaceFrame();
    void PlaceSymbolRow();
    void PlaceHintLabel();
    void PlacePausedPanel();
    void ShowSymbolRowCaptions(bool numbers);
    void HideSolverCommands();
    void Place(platform::forms::VisualControl& control, int left, int top, int width,
               int height) const;
    std::string GraphicsPath(const char* file);
    void ShowForm();
    void ClearCellToolTips();

    // The hint's steps (play_hint.cpp): where to look, with that area shaded; the whole step, with
    // its cells shaded and its chain drawn; one link of the chain, `walkedLinks_` of them drawn.
    void ShowHintNudge();
    void ShowWholeHint();
    void ShowWalkedLink();
    // The hint on show goes with the next move or change of the grid.
    void ForgetHint();
    // Escape over a hint: a chain's walk goes back to the whole step, a step or nudge goes.
    // Whether there was a hint on show to close.
    bool CloseHintOnShow();
    // The hint on show removes candidates: its eliminations become the notes of its cells, as
    // one undo step.
    void WriteHintIntoNotes();

    // Editing (play_editing.cpp).
    void MoveTo(int index);
    void ShowCellPencilMarks(int index);
    void SwitchMode(bool numbers);
    // The grid cell under the cursor, or -1 when the cursor's label shows none.
    int CursorCell() const;
    bool CellAcceptsEntry(int cell) const;
    void RefreshAndCheck();
    void FocusInput();
    bool AskYesNo(const std::string& title, const std::string& text);
    void Inform(const std::string& title, const std::string& text);

    // Pausing (play_pause.cpp). The grid is hidden while the player paused the clock with the
    // option on; edits are ignored until the clock runs again.
    bool GridHidden() const { return paused_ && hideGridWhenPaused_; }
    void SetPaused(bool paused);
    void ShowPausedPanel();

    // Notes (play_notes.cpp).
    void ToggleNoteKey(int cell, int keyCode);
    void NoteEntry(int cell, char symbol);
    void ClearAllNotes();

    // Printing and e-mailing (play_print.cpp).
    PrintRequest MakePrintRequest() const;

    // Leaving and saving (play_commands.cpp).
    bool SolverMode() const;
    // Checks the grid and saves the answers and clock; false (the player told) when that failed.
    bool SaveProgress();

    // PlayScreenPort: what checking, completing and solving ask of the play screen.
    void ShowCompletionPicture(bool visible) override;
    void StopClock() override;
    void RestartClock() override;
    std::int32_t ElapsedTime() const override { return elapsed_; }
    std::string ClockCaption() const override { return timetext.Caption(); }
    void FocusKeyInput() override { FocusInput(); }
    PuzzleFacts CurrentPuzzle() const override;
    std::string PlayerName() const override { return context_.player.name; }
    int PlayerSlot() const override { return context_.player.slot; }
    std::int32_t TotalScore() const override { return context_.player.total; }
    void SetTotalScore(std::int32_t total) override { context_.player.total = total; }
    void ReturnToHighScores() override;

    // PuzzleRecords: a completion is recorded in the content tree, with the finishing time as the
    // clock to resume from and, when it is the best so far, the best time.
    void SavePuzzle() override;
    bool WriteTotalScore(int slot, std::int64_t total) override;
    bool RecordPuzzleTime(const std::string& serialNumber, std::int32_t elapsed) override;

    GridState& grid_;
    LabelState labels_;
    LabelCellView view_;
    VisualAids aids_;
    AidedCellView aidedView_;
    std::vector<RememberedOption> remembered_;
    bool optionsUnsavedTold_ = false; // a settings file that takes no options is told of once
    ContentPuzzleRecords records_;
    PuzzleEngine engine_;
    GridDisplay& display_;
    PlayFlow flow_;
    UndoSteps undo_;
    PuzzlePrinter printer_;
    PuzzleMailer mailer_;

    PlayGeometry geometry_;
    std::int32_t elapsed_ = 0;
    bool running_ = false;
    bool ending_ = false;
    bool removeNotesOnEntry_ = true;
    // The player paused the clock (a clock stopped by completion or never started is not paused).
    bool paused_ = false;
    bool hideGridWhenPaused_ = false;
    // The hint on show and how far the player has taken it; asking again takes it a step on.
    enum class HintStage { None, Nudge, Whole };
    Hint hint_;
    HintStage hintStage_ = HintStage::None;
    // The chain's links drawn while the player walks it, 0 for the whole chain.
    int walkedLinks_ = 0;
    bool fullHintsAtOnce_ = true;
    // Only shown here: the game's generator reads the option from the settings file.
    bool freshPuzzles_ = false;
};

} // namespace game::inline play
