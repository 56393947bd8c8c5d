#include "game/engine/hints/step_sentence.h"

#include "game/engine/hints/hint_words.h"
#include "game/engine/hints/late_step_sentence.h"

#include <algorithm>
#include <bit>

namespace gridlark {
namespace {

// What the sentence ends with, in parentheses.
const char* TechniqueName(Technique technique) {
    switch (technique) {
    case Technique::NakedSingle:
        return "naked single";
    case Technique::HiddenSingle:
        return "hidden single";
    case Technique::Pointing:
        return "locked candidates, pointing";
    case Technique::Claiming:
        return "locked candidates, claiming";
    case Technique::NakedPair:
        return "naked pair";
    case Technique::HiddenPair:
        return "hidden pair";
    case Technique::NakedTriple:
        return "naked triple";
    case Technique::HiddenTriple:
        return "hidden triple";
    case Technique::XWing:
        return "X-wing";
    case Technique::Swordfish:
        return "swordfish";
    case Technique::XYWing:
        return "XY-wing";
    case Technique::NakedQuad:
        return "naked quad";
    case Technique::HiddenQuad:
        return "hidden quad";
    case Technique::Jellyfish:
        return "jellyfish";
    case Technique::UniqueRectangle:
        return "unique rectangle";
    case Technique::BugPlusOne:
        return "BUG+1";
    case Technique::AlternatingChain:
        return "alternating inference chain";
    case Technique::ForcingChain:
        return "forcing chain";
    case Technique::BranchSearch:
        break;
    }
    return "forcing chain, by search";
}

std::vector<int> ChangedCells(const Step& step) {
    std::vector<int> cells;
    for (const Elimination& elimination : step.eliminations) {
        cells.push_back(elimination.cell);
    }
    return cells;
}

ValueSet RemovedValues(const Step& step) {
    ValueSet values = 0;
    for (const Elimination& elimination : step.eliminations) {
        values |= elimination.values;
    }
    return values;
}

// The two values of a pair cell, "2 or 5".
std::string EitherOf(ValueSet values, bool numbersMode) {
    const int low = std::countr_zero(values) + 1;
    const int high = 16 - std::countl_zero(values);
    return SymbolName(low, numbersMode) + " or " + SymbolName(high, numbersMode);
}

// The part before the technique's name: what the step does and why.
std::string Reason(const Board& board, const Step& step, bool numbersMode) {
    const GridGeometry& geometry = board.geometry();
    const std::string symbols = ValueList(step.values, numbersMode);
    const std::string removed = ValueList(RemovedValues(step), numbersMode) +
                                " can be removed from " + CellList(geometry, ChangedCells(step));
    const std::string base = CellList(geometry, step.baseCells);
    const std::string unit = step.units.empty() ? "" : UnitName(geometry, step.units.front());
    switch (step.technique) {
    case Technique::NakedSingle:
        return Capitalised(CellName(geometry, step.placedCell)) + " must be " + symbols +
               ": every other symbol is already in its row, column or box";
    case Technique::HiddenSingle:
        return Capitalised(CellName(geometry, step.placedCell)) + " must be " + symbols +
               ": it is the only place for " + symbols + " in " + unit;
    case Technique::Pointing:
    case Technique::Claiming:
        return Capitalised(unit) + " can hold " + symbols + " only in " +
               UnitName(geometry, step.units.back()) + ", so " + removed;
    case Technique::NakedPair:
    case Technique::NakedTriple:
    case Technique::NakedQuad:
        return Capitalised(base) + " can only hold " + symbols +
               " between them, so they leave the rest of " + unit + ": " + removed;
    case Technique::HiddenPair:
    case Technique::HiddenTriple:
    case Technique::HiddenQuad: {
        const bool allChange = ChangedCells(step) == step.baseCells;
        return Capitalised(unit) + " has only " + base + " for " + symbols +
               ", so every other symbol can be removed from " +
               (allChange ? std::string("them") : CellList(geometry, ChangedCells(step)));
    }
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish: {
        // Base lines first, then as many cross lines.
        const auto middle = step.units.begin() + static_cast<std::ptrdiff_t>(step.units.size() / 2);
        const std::vector<int> baseLines(step.units.begin(), middle);
        const std::vector<int> crossLines(middle, step.units.end());
        return Capitalised(LineList(geometry, baseLines)) + " can hold " + symbols + " only in " +
               LineList(geometry, crossLines) + ", so " + removed;
    }
    case Technique::UniqueRectangle:
    case Technique::BugPlusOne:
    case Technique::AlternatingChain:
    case Technique::ForcingChain:
    case Technique::BranchSearch:
        return LateStepReason(board, step, removed, numbersMode);
    case Technique::XYWing:
        break;
    }
    const int pivot = step.baseCells[0], a = step.baseCells[1], b = step.baseCells[2];
    return Capitalised(CellName(geometry, pivot)) + " can only be " +
           EitherOf(board.candidates(pivot), numbersMode) + ", " + CellName(geometry, a) +
           " only " + EitherOf(board.candidates(a), numbersMode) + " and " + CellName(geometry, b) +
           " only " + EitherOf(board.candidates(b), numbersMode) + ", so one of the last two is " +
           symbols + " and " + removed;
}

} // namespace

Hint HintOfStep(const Board& board, const Step& step, bool numbersMode) {
    const GridGeometry& geometry = board.geometry();
    Hint hint;
    hint.Sentence = Reason(board, step, numbersMode) + " (" + TechniqueName(step.technique) + ").";
    std::vector<int> cells = step.baseCells;
    if (step.placedCell >= 0) {
        cells.push_back(step.placedCell);
    }
    for (int cell : ChangedCells(step)) {
        cells.push_back(cell);
    }
    for (int cell : cells) {
        hint.Cells.push_back(geometry.layoutOf(cell));
    }
    std::sort(hint.Cells.begin(), hint.Cells.end());
    hint.Cells.erase(std::unique(hint.Cells.begin(), hint.Cells.end()), hint.Cells.end());
    return hint;
}

} // namespace gridlark
