// A puzzle pasted from the clipboard on the menu, played as a new puzzle of its type: its clues
// given and locked, the clock running, saved in the type's folder, but never scored.

#include "game/play/form1.h"
#include "game/play/pasted_puzzle.h"

namespace gridlark {

bool Form1::OpenClipboardPuzzle() {
    const PastedPuzzle pasted = ReadPastedPuzzle(context_.screen.ClipboardText());
    if (!pasted.problem.empty()) {
        Inform("New puzzle from the clipboard", pasted.problem);
        return false;
    }
    gridlark::CurrentPuzzle& current = context_.current;
    PastedPuzzleGenerator generator(pasted);
    if (!CreatePuzzle(context_.content, PASTED_LEVEL, pasted.type->folder, generator, grid_,
                      current)) {
        return false;
    }
    current.iconIndex = pasted.type->number;
    if (!LoadPuzzle(context_.content, current.DatPath(), current, grid_)) {
        return false;
    }
    grid_.PlayState = PLAYING;
    OpenPuzzle(current, grid_);
    return true;
}

} // namespace gridlark
