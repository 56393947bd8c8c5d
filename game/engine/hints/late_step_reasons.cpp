// The reasons of the steps that rest on the puzzle having one answer (unique rectangle, BUG+1) and
// of the search of a branch.
#include "game/engine/hints/hint_words.h"
#include "game/engine/hints/step_reasons.h"

#include <bit>

namespace gridlark {

// The cell named as the one that must not hold either value is the first elimination's cell, so
// eliminations must not be empty. The sentence ends with NamedRemoval's phrase.
std::string UniqueRectangleReason(const ReasonInput& input) {
    const Step& step = input.step;
    const std::string odd = CellName(input.board.geometry(), step.eliminations.front().cell);
    // The step's value bits name the rectangle's two values. The lowest set bit gives the low one:
    // for bits of 3 and 7, countr_zero is 2, giving 3. Counting from the top likewise gives 7.
    const std::string low = SymbolName(std::countr_zero(step.values) + 1, input.numbersMode);
    const std::string high = SymbolName(16 - std::countl_zero(step.values), input.numbersMode);
    return Capitalised(CellList(input.board.geometry(), step.baseCells)) + " can only hold " + low +
           " and " + high + "; if " + odd + " held " + low + " or " + high +
           " too, the four corners of this two-box rectangle could swap them, giving two "
           "answers, so " +
           NamedRemoval(input);
}

// Built only from the placed cell and value. There is no removal phrase, since this step places a
// value instead of removing candidates.
std::string BugPlusOneReason(const ReasonInput& input) {
    const Step& step = input.step;
    return Capitalised(CellName(input.board.geometry(), step.placedCell)) + " must be " +
           SymbolName(step.placedValue, input.numbersMode) +
           ": were it not, every empty cell would have two candidates and every symbol two places "
           "in each row, column and box, a pattern with no answer or with two, and this puzzle has "
           "only one";
}

std::string BranchSearchReason(const ReasonInput& input) {
    // The chain's first link is the supposed placement, so step.chain must hold at least one link.
    const ChainLink& supposition = input.step.chain.front();
    return "If " + CellName(input.board.geometry(), supposition.cell) + " were " +
           SymbolName(supposition.value, input.numbersMode) +
           ", a search through every way of filling the other cells would find none that works, "
           "so " +
           NamedRemoval(input);
}

} // namespace gridlark
