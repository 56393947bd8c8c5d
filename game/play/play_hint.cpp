// The hint in steps: where to look first (unless the player asked for full hints at once), then
// the whole step with its chain drawn, and a chain's links one at a time on request.

#include "game/engine/grid_geometry.h"
#include "game/engine/hints/hint.h"
#include "game/engine/hints/words/hint_sentences.h"
#include "game/play/play_screen.h"

namespace game::inline play {

void PlayScreen::ShowHintNudge() {
    hintStage_ = HintStage::Nudge;
    aids_.hintTargets = hint_.NudgeCells;
    aids_.hintArea.clear();
    hintlabel.Caption = hint_.Nudge + AgainForTheStep(showhint.ShortcutText());
    display_.RefreshGrid();
    FocusInput();
}

void PlayScreen::ShowWholeHint() {
    hintStage_ = HintStage::Whole;
    walkedLinks_ = 0;
    // What the step changes stands out from the area its reasoning rests on.
    aids_.hintArea = hint_.Cells;
    aids_.hintTargets.clear();
    for (const CellChange& change : hint_.Changes) {
        aids_.hintTargets.push_back(change.Cell);
    }
    if (hint_.Changes.empty()) {
        aids_.hintTargets = hint_.Cells;
    }
    // A hint that removes candidates changes nothing the next hint sees until the player writes
    // it down; asking again writes it.
    hintlabel.Caption = hint_.NotesToWrite.empty()
                            ? hint_.Sentence
                            : hint_.Sentence + AgainToWrite(showhint.ShortcutText());
    hintOverlay_.Show(hint_, 0, GeometryOf(grid_.Shape), cellLabels, grid_.NumbersMode);
    display_.RefreshGrid();
    FocusInput();
}

void PlayScreen::walkhint_Click() {
    if (GridHidden() || hintStage_ != HintStage::Whole || hint_.Walk.empty()) {
        return;
    }
    // Link by link, then the conclusion, then the whole step again.
    walkedLinks_ = (walkedLinks_ + 1) % (static_cast<int>(hint_.Walk.size()) + 1);
    if (walkedLinks_ == 0) {
        ShowWholeHint();
        return;
    }
    ShowWalkedLink();
}

void PlayScreen::ShowWalkedLink() {
    hintlabel.Caption = hint_.Walk[walkedLinks_ - 1];
    // The conclusion draws the whole chain again.
    const int links = static_cast<int>(hint_.Walk.size()) - 1;
    hintOverlay_.Show(hint_, walkedLinks_ > links ? 0 : walkedLinks_, GeometryOf(grid_.Shape),
                      cellLabels, grid_.NumbersMode);
    FocusInput();
}

void PlayScreen::showhint_Click() {
    if (GridHidden()) {
        return;
    }
    if (hintStage_ == HintStage::Nudge) {
        ShowWholeHint();
        return;
    }
    if (hintStage_ == HintStage::Whole && !hint_.NotesToWrite.empty()) {
        WriteHintIntoNotes();
        return;
    }
    // Finding a hint changes nothing: no score, no clock, no undo step.
    hint_ = NextHint(grid_);
    if (fullHintsAtOnce_ || hint_.Nudge.empty()) {
        ShowWholeHint();
    } else {
        ShowHintNudge();
    }
}

void PlayScreen::WriteHintIntoNotes() {
    undo_.DropRedoSteps();
    undo_.SaveUndo();
    for (const NoteWrite& write : hint_.NotesToWrite) {
        if (grid_.CellText[write.Cell].empty()) {
            grid_.Notes[write.Cell] = write.Notes;
        }
    }
    ForgetHint();
    hintlabel.Caption = WRITTEN_SENTENCE;
    display_.RefreshGrid();
    FocusInput();
}

bool PlayScreen::CloseHintOnShow() {
    if (hintStage_ == HintStage::None) {
        return false;
    }
    // A walk goes back to the whole step; the step, or a nudge, goes.
    if (walkedLinks_ > 0) {
        ShowWholeHint();
        return true;
    }
    ForgetHint();
    display_.RefreshGrid();
    FocusInput();
    return true;
}

void PlayScreen::ForgetHint() {
    aids_.hintTargets.clear();
    aids_.hintArea.clear();
    hint_ = {};
    hintStage_ = HintStage::None;
    walkedLinks_ = 0;
    hintOverlay_.Hide();
    hintlabel.Caption = "";
}

} // namespace game::inline play
