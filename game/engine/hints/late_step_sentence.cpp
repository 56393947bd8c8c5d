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
    return Cell(board, link.cell) + " " + verb + " " + SymbolName(link.value, numbersMode);
}

std::string UniqueRectangleReason(const Board& board, const Step& step, const std::string& removed,
                                  bool numbersMode) {
    const int odd = step.eliminations.front().cell;
    const std::string low = SymbolName(std::countr_zero(step.values) + 1, numbersMode);
    const std::string high = SymbolName(16 - std::countl_zero(step.values), numbersMode);
    return Capitalised(CellList(board.geometry(), step.baseCells)) + " can only hold " + low +
           " and " + high + "; with " + Cell(board, odd) +
           " they make a rectangle over two rows, two columns and two boxes, and if " +
           Cell(board, odd) + " held " + low + " or " + high +
           " as well, the two symbols could swap around the rectangle and the puzzle would have "
           "two answers; it has only one, so " +
           removed;
}

std::string BugPlusOneReason(const Board& board, const Step& step, bool numbersMode) {
    return Capitalised(Cell(board, step.placedCell)) + " must be " +
           SymbolName(step.placedValue, numbersMode) +
           ": were it not, every empty cell would have two candidates and every symbol two places "
           "in each row, column and box, a pattern with no answer or with two, and this puzzle has "
           "only one";
}

// Why a chain's link from a false candidate makes the next one true.
std::string StrongReason(const Board& board, const ChainLink& from, const ChainLink& to,
                         bool numbersMode) {
    if (from.cell == to.cell) {
        return "its only other candidate";
    }
    const int unit = TwoPlaceUnit(board, from.cell, to.cell, to.value);
    return "the only other place for " + SymbolName(to.value, numbersMode) + " in " +
           UnitName(board.geometry(), unit);
}

// What a chain removes, value by value where its cells lose different values ("7 can be removed
// from row 1, column 2 and 5 can be removed from row 5, column 5"): one list of both values would
// name the chain's own ends.
std::string RemovedByValue(const Board& board, const Step& step, const std::string& removed,
                           bool numbersMode) {
    for (const Elimination& elimination : step.eliminations) {
        if (elimination.values != step.eliminations.front().values) {
            std::vector<std::string> parts;
            for (const Elimination& each : step.eliminations) {
                parts.push_back(ValueList(each.values, numbersMode) + " can be removed from " +
                                Cell(board, each.cell));
            }
            return JoinedList(parts);
        }
    }
    return removed;
}

std::string AlternatingChainReason(const Board& board, const Step& step, const std::string& removed,
                                   bool numbersMode) {
    const std::vector<ChainLink>& chain = step.chain;
    std::vector<std::string> steps;
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const ChainLink& link = chain[i];
        steps.push_back(link.on ? Holding(board, link, "would be", numbersMode) + " (" +
                                      StrongReason(board, chain[i - 1], link, numbersMode) + ")"
                                : Holding(board, link, "would not be", numbersMode));
    }
    return "If " + Holding(board, chain.front(), "were not", numbersMode) + ", " +
           JoinedList(steps) + "; so " + Holding(board, chain.front(), "is", numbersMode) + " or " +
           Holding(board, chain.back(), "is", numbersMode) + ", so " +
           RemovedByValue(board, step, removed, numbersMode);
}

std::string ContradictionText(const Board& board, const Contradiction& contradiction,
                              bool numbersMode) {
    if (contradiction.cell >= 0) {
        return Cell(board, contradiction.cell) + " could hold nothing";
    }
    return UnitName(board.geometry(), contradiction.unit) + " would have no place for " +
           SymbolName(contradiction.value, numbersMode);
}

// The assumption's singles retold in order, each with what makes it a single, and what the board
// runs into at the end.
std::string ForcingChainReason(const Board& board, const Step& step, const std::string& removed,
                               bool numbersMode) {
    Board branch = board;
    const ChainLink& assumption = step.chain.front();
    branch.Place(assumption.cell, assumption.value);
    std::vector<std::string> steps;
    for (std::size_t i = 1; i < step.chain.size(); ++i) {
        const ChainLink& link = step.chain[i];
        const int unit = SingleUnit(branch, link.cell, link.value);
        const bool naked = branch.candidates(link.cell) == ValueBit(link.value);
        steps.push_back(Holding(board, link, "would be", numbersMode) + " (" +
                        (naked ? std::string("the only symbol left there")
                               : "the only place for " + SymbolName(link.value, numbersMode) +
                                     " in " + UnitName(board.geometry(), unit)) +
                        ")");
        branch.Place(link.cell, link.value);
    }
    steps.push_back(ContradictionText(board, *FindContradiction(branch), numbersMode));
    return "If " + Holding(board, assumption, "were", numbersMode) + ", " + JoinedList(steps) +
           ", so " + removed;
}

std::string BranchSearchReason(const Board& board, const Step& step, const std::string& removed,
                               bool numbersMode) {
    return "If " + Holding(board, step.chain.front(), "were", numbersMode) +
           ", no way of filling the other cells would work: trying each candidate in turn of the "
           "cell with fewest left, again and again, every way ends with a cell that can hold "
           "nothing or a row, column or box with no place for a symbol, so " +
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
    case Technique::AlternatingChain:
        return AlternatingChainReason(board, step, removed, numbersMode);
    case Technique::ForcingChain:
        return ForcingChainReason(board, step, removed, numbersMode);
    default:
        return BranchSearchReason(board, step, removed, numbersMode);
    }
}

} // namespace gridlark
