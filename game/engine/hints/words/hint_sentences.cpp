// The sentences about the grid and the prompts around a hint.
#include "game/engine/hints/words/hint_sentences.h"

#include "game/engine/hints/words/hint_words.h"

namespace game::inline engine::inline hints::inline words {

// The char becomes a one-character string, and `foreign` only picks the closing clause: "Row 1,
// column 1 holds 7, which is not its answer."
std::string WrongEntrySentence(const GridGeometry& geometry, int cell, char symbol, bool foreign) {
    return Capitalised(CellName(geometry, cell)) + " holds " + std::string(1, symbol) +
           (foreign ? ", which no cell of this grid can hold." : ", which is not its answer.");
}

std::string RepeatSentence(const GridGeometry& geometry, int cell, int peer, int value,
                           bool numbersMode) {
    // The unit named is the one geometry.sharedUnit returns for the pair; only the first CellName
    // is capitalised, since it opens the sentence.
    return Capitalised(CellName(geometry, cell)) + " and " + CellName(geometry, peer) +
           " both hold " + SymbolName(value, numbersMode) + ", which " +
           UnitName(geometry, geometry.sharedUnit(cell, peer)) + " can hold only once.";
}

std::string DeadEndSentence(const GridGeometry& geometry, int cell) {
    // The sentence opens with "No", so unlike the others it needs no Capitalised.
    return "No symbol fits " + CellName(geometry, cell) +
           ": its row, column and box already hold every symbol.";
}

std::string SeveralAnswersSentence(const GridGeometry& geometry, int cell, int low, int high,
                                   bool numbersMode) {
    return "This grid has more than one answer: " + CellName(geometry, cell) + " can be " +
           SymbolName(low, numbersMode) + " or " + SymbolName(high, numbersMode) + ".";
}

// Both prompts begin with a space so they can be appended straight after a hint's sentence.
std::string AgainForTheStep(const std::string& shortcut) {
    return " Press " + shortcut + " again for the step.";
}

std::string AgainToWrite(const std::string& shortcut) {
    return " Press " + shortcut + " again to write it into your notes.";
}

} // namespace game::inline engine::inline hints::inline words
