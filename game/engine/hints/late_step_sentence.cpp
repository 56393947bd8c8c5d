/*
 * Builds the clause that explains a uniqueness step or a branch search from the board, the step
 * and a ready-made removal phrase. LateStepReason picks the builder by the step's technique. Each
 * builder names cells through the board's geometry and symbols by numbersMode, and appends
 * `removed` wherever the step removes candidates.
 */
#include "game/engine/hints/late_step_sentence.h"

#include "game/engine/hints/chain_links.h"
#include "game/engine/hints/hint_words.h"

#include <bit>

namespace gridlark {
namespace {

std::string Cell(const Board& board, int cell) {
    return CellName(board.geometry(), cell);
}

// "row 3, column 4 is 5", with `verb` in place of "is".
std::string Holding(const Board& board, const ChainLink& link, const std::string& verb,
                    bool numbersMode) {
    // With verb "were", a link at row 3, column 4 for value 5 reads "row 3, column 4 were 5".
    return Cell(board, link.cell) + " " + verb + " " + SymbolName(link.value, numbersMode);
}

std::string UniqueRectangleReason(const Board& board, const Step& step, const std::string& removed,
                                  bool numbersMode) {
    // The first elimination's cell is named as the one that could break the rectangle, so the step
    // needs at least one elimination.
    const int odd = step.eliminations.front().cell;
    // The lowest set value bit plus one gives the low value: bits of 2 and 6 give a countr_zero of
    // 1, so the low value is 2.
    const std::string low = SymbolName(std::countr_zero(step.values) + 1, numbersMode);
    const std::string high = SymbolName(16 - std::countl_zero(step.values), numbersMode);
    return Capitalised(CellList(board.geometry(), step.baseCells)) + " can only hold " + low +
           " and " + high + "; if " + Cell(board, odd) + " held " + low + " or " + high +
           " too, the four corners of this two-box rectangle could swap them, giving two "
           "answers, so " +
           removed;
}

// `removed` is not used because this step places a value.
std::string BugPlusOneReason(const Board& board, const Step& step, bool numbersMode) {
    return Capitalised(Cell(board, step.placedCell)) + " must be " +
           SymbolName(step.placedValue, numbersMode) +
           ": were it not, every empty cell would have two candidates and every symbol two places "
           "in each row, column and box, a pattern with no answer or with two, and this puzzle has "
           "only one";
}

std::string BranchSearchReason(const Board& board, const Step& step, const std::string& removed,
                               bool numbersMode) {
    return "If " + Holding(board, step.chain.front(), "were", numbersMode) +
           ", a search through every way of filling the other cells would find none that works, "
           "so " +
           removed;
}

} // namespace

std::string LateStepReason(const Board& board, const Step& step, const std::string& removed,
                           bool numbersMode) {
    switch (step.technique) {
    case Technique::UniqueRectangle:
        return UniqueRectangleReason(board, step, removed, numbersMode);
    case Technique::BugPlusOne:
        return BugPlusOneReason(board, step, numbersMode);
    // Every technique other than these two gets the branch-search wording, which reads the chain's
    // first link; such a step must therefore carry a non-empty chain.
    default:
        return BranchSearchReason(board, step, removed, numbersMode);
    }
}

} // namespace gridlark
