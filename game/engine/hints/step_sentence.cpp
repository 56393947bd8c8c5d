/*
 * Builds a player-facing hint from a solver step: a sentence saying what the step places or
 * removes and why, followed by the technique's name in parentheses, plus a nudge and the cells to
 * highlight. Reason picks the wording for each technique, using small helpers that compose the
 * phrases for wings, two-link patterns and finned fish. Chain techniques are handed to TellChain,
 * and HintOfStep moves the drawing and walk it fills into the hint. UniqueRectangle, BugPlusOne
 * and BranchSearch go to LateStepReason. HintOfStep then gathers the step's base, placed and
 * changed cells, maps them to layout positions and keeps each position once.
 */
#include "game/engine/hints/step_sentence.h"

#include "game/engine/hints/chain_telling.h"
#include "game/engine/hints/hint_words.h"
#include "game/engine/hints/late_step_sentence.h"
#include "game/engine/hints/step_nudge.h"
#include "game/engine/hints/technique_names.h"

#include <algorithm>
#include <bit>

namespace gridlark {
namespace {

// One entry per elimination, in the step's order, so a cell named by two eliminations appears
// twice.
std::vector<int> ChangedCells(const Step& step) {
    std::vector<int> cells;
    for (const Elimination& elimination : step.eliminations) {
        cells.push_back(elimination.cell);
    }
    return cells;
}

// Union of every value removed anywhere in the step; zero when the step has no eliminations, as
// for a placement.
ValueSet RemovedValues(const Step& step) {
    ValueSet values = 0;
    for (const Elimination& elimination : step.eliminations) {
        values |= elimination.values;
    }
    return values;
}

// The two values of a pair cell, "2 or 5".
std::string EitherOf(ValueSet values, bool numbersMode) {
    // The lowest set bit gives the smaller value: for {2,5}, bits 1 and 4 are set (18),
    // countr_zero is 1, so low is 2.
    const int low = std::countr_zero(values) + 1;
    // Leading zeros are counted over 16 bits: for the same set, 11 leading zeros leave 5. With
    // more than two values set, only the lowest and highest are named.
    const int high = 16 - std::countl_zero(values);
    return SymbolName(low, numbersMode) + " or " + SymbolName(high, numbersMode);
}

// Every value of a cell as alternatives: "2 or 5", "1, 2 or 7".
std::string AnyOf(ValueSet values, bool numbersMode) {
    std::string text = ValueList(values, numbersMode);
    // Only the last " and " (five characters) becomes " or ", so "1, 2 and 7" reads "1, 2 or 7"; a
    // one-value list has no " and " and comes back unchanged.
    const std::size_t last = text.rfind(" and ");
    return last == std::string::npos ? text : text.replace(last, 5, " or ");
}

// Two strong links joined at one end (skyscraper, two-string kite): cells end1, joint1, joint2,
// end2; units: the two links' units and the one the joints share.
std::string TwoLinkReason(const GridGeometry& geometry, const Step& step, const std::string& symbol,
                          const std::string& removed) {
    const std::vector<int>& c = step.baseCells;
    return Capitalised(UnitName(geometry, step.units[0])) + " has " + symbol + " only in " +
           CellName(geometry, c[0]) + " and " + CellName(geometry, c[1]) + ", " +
           UnitName(geometry, step.units[1]) + " only in " + CellName(geometry, c[2]) + " and " +
           CellName(geometry, c[3]) + "; the middle two share " +
           UnitName(geometry, step.units[2]) + ", so the first or the last is " + symbol +
           ", and " + removed;
}

// c[0] and c[1] are the pair cells holding step.values; c[2] and c[3] are the only places of the
// linking value in the step's first unit.
std::string WWingReason(const Board& board, const Step& step, bool numbersMode,
                        const std::string& removed) {
    const GridGeometry& geometry = board.geometry();
    const std::vector<int>& c = step.baseCells;
    // Clearing the removed bits from the pair's values leaves the linking value: with pair {3,8}
    // and 8 removed, x is 3 and y is 8.
    const std::string x =
        ValueList(step.values & static_cast<ValueSet>(~RemovedValues(step)), numbersMode);
    const std::string y = ValueList(RemovedValues(step), numbersMode);
    const std::string unit = UnitName(geometry, step.units.front());
    return Capitalised(CellName(geometry, c[0])) + " and " + CellName(geometry, c[1]) +
           " can only be " + EitherOf(step.values, numbersMode) + "; " + unit + " has " + x +
           " only in " + CellName(geometry, c[2]) + " and " + CellName(geometry, c[3]) +
           ", which see one each: were neither " + y + ", both would be " + x + ", so " + removed;
}

// The first half of the units are base lines and the second half cross lines; each link of the
// step's chain carries one fin cell.
std::string FinnedFishReason(const GridGeometry& geometry, const Step& step,
                             const std::string& symbol, const std::string& removed) {
    const auto middle = step.units.begin() + static_cast<std::ptrdiff_t>(step.units.size() / 2);
    const std::vector<int> baseLines(step.units.begin(), middle);
    const std::vector<int> crossLines(middle, step.units.end());
    std::vector<int> fins;
    for (const ChainLink& link : step.chain) {
        fins.push_back(link.cell);
    }
    const bool one = fins.size() == 1;
    // The fins share one box; more than one is counted there rather than named.
    const std::string where =
        one ? "the fin in " + CellName(geometry, fins.front())
            : std::to_string(fins.size()) + " fins in " +
                  UnitName(geometry, geometry.boxUnit(geometry.boxOf(fins.front())));
    // Any technique other than FinnedXWing, FinnedSwordfish included, is worded as a swordfish.
    const char* fish = step.technique == Technique::FinnedXWing ? "an X-wing" : "a swordfish";
    return Capitalised(LineList(geometry, baseLines)) + " can hold " + symbol + " only in " +
           LineList(geometry, crossLines) + ", besides " + where + "; if " +
           (one ? "the fin is not " : "no fin is ") + symbol + " this is " + fish + ", and if " +
           (one ? "it is" : "one is") + ", " + symbol + " leaves every cell it sees, so " + removed;
}

// What a later technique removes: the cells named when there are two at most, else counted as the
// shaded cells they are, with what marks them out among the shaded ones (`which`: "see both
// ends"), so the sentence stays short; the drawing and the walk name them all.
std::string BriefRemoval(const GridGeometry& geometry, const Step& step, bool numbersMode,
                         const std::string& which) {
    const std::vector<int> cells = ChangedCells(step);
    return ValueList(RemovedValues(step), numbersMode) + " can be removed from " +
           (cells.size() <= 2
                ? CellList(geometry, cells)
                : "the " + std::to_string(cells.size()) + " shaded cells that " + which);
}

// The part before the technique's name: what the step does and why; a chain is told in `chain`
// as well.
std::string Reason(const Board& board, const Step& step, bool numbersMode, ChainTelling& chain) {
    const GridGeometry& geometry = board.geometry();
    const std::string symbols = ValueList(step.values, numbersMode);
    // Names every changed cell. It suits steps whose removals stay few, while the later techniques
    // pass BriefRemoval instead.
    const std::string removed = ValueList(RemovedValues(step), numbersMode) +
                                " can be removed from " + CellList(geometry, ChangedCells(step));
    const std::string base = CellList(geometry, step.baseCells);
    // Left empty when the step lists no units, so front() is never called on an empty vector.
    const std::string unit = step.units.empty() ? "" : UnitName(geometry, step.units.front());
    switch (step.technique) {
    case Technique::NakedSingle: {
        const std::string cell = Capitalised(CellName(geometry, step.placedCell));
        // Values that the placed symbols in the row, column and box still allow. If only the
        // placed value is left, the grid alone forces it; otherwise the player's notes removed the
        // rest.
        const ValueSet open = board.OpenByPlacedValues(step.placedCell);
        if (open == step.values) {
            return cell + " must be " + symbols +
                   ": every other symbol is already in its row, column or box";
        }
        // Notes written down from earlier steps took the other values away.
        return cell + " must be " + symbols + ": its row, column and box leave " +
               ValueList(open, numbersMode) + ", and of those your notes for it keep only " +
               symbols;
    }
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
        // The vector comparison depends on order: "them" is used only when the changed cells are
        // the base cells in the same order, else the changed cells are listed.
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
    // Single-value chains, wings and finned fish.
    case Technique::XYZWing: {
        // The pivot comes first and may hold three values, so AnyOf lists all of them; each wing
        // holds two, worded by EitherOf.
        const int pivot = step.baseCells[0], a = step.baseCells[1], b = step.baseCells[2];
        return Capitalised(CellName(geometry, pivot)) + " can only be " +
               AnyOf(board.candidates(pivot), numbersMode) + ", " + CellName(geometry, a) +
               " only " + EitherOf(board.candidates(a), numbersMode) + " and " +
               CellName(geometry, b) + " only " + EitherOf(board.candidates(b), numbersMode) +
               ": one of the three is " + symbols + ", so " +
               BriefRemoval(geometry, step, numbersMode, "see all three");
    }
    case Technique::Skyscraper:
    case Technique::TwoStringKite:
        return TwoLinkReason(geometry, step, symbols,
                             BriefRemoval(geometry, step, numbersMode, "see both ends"));
    case Technique::FinnedXWing:
    case Technique::FinnedSwordfish:
        return FinnedFishReason(
            geometry, step, symbols,
            BriefRemoval(geometry, step, numbersMode,
                         step.chain.size() == 1 ? "see the fin" : "see every fin"));
    case Technique::WWing:
        return WWingReason(board, step, numbersMode,
                           BriefRemoval(geometry, step, numbersMode, "see the first two"));
    case Technique::TurbotFish:
    case Technique::XChain:
    case Technique::SimpleColouring:
    case Technique::XYChain:
    case Technique::AlternatingChain:
    case Technique::ForcingChain:
        // TellChain gets both the full removal and the brief one. It fills chain, whose summary
        // becomes the sentence here and whose drawing and walk HintOfStep moves into the hint.
        chain = TellChain(board, step,
                          {removed, BriefRemoval(geometry, step, numbersMode, "see both ends")},
                          numbersMode);
        return chain.summary;
    case Technique::UniqueRectangle:
    case Technique::BugPlusOne:
    case Technique::BranchSearch:
        return LateStepReason(board, step, removed, numbersMode);
    // XY-wing breaks out to the sentence after the switch; every other case returns inside it.
    case Technique::XYWing:
        break;
    }
    // Reads three base cells without checking, pivot first, each holding two values; the removed
    // value is the one both wings can be.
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
    ChainTelling chain;
    // Reason runs first because it fills chain before the drawing and walk are moved out of it.
    hint.Sentence =
        Reason(board, step, numbersMode, chain) + " (" + TechniqueName(step.technique) + ").";
    hint.Chain = std::move(chain.drawing);
    hint.Walk = std::move(chain.walk);
    // Nudge cells are mapped to layout positions the same way as the highlighted cells.
    StepNudge nudge = NudgeOfStep(board, step, numbersMode);
    hint.Nudge = std::move(nudge.sentence);
    for (int cell : nudge.cells) {
        hint.NudgeCells.push_back(geometry.layoutOf(cell));
    }
    std::vector<int> cells = step.baseCells;
    // A negative placedCell means the step places nothing, so only its base and changed cells are
    // highlighted.
    if (step.placedCell >= 0) {
        cells.push_back(step.placedCell);
    }
    for (int cell : ChangedCells(step)) {
        cells.push_back(cell);
    }
    for (int cell : cells) {
        hint.Cells.push_back(geometry.layoutOf(cell));
    }
    // Sorting puts equal positions next to each other, so unique drops every repeat, such as a
    // base cell that also loses candidates.
    std::sort(hint.Cells.begin(), hint.Cells.end());
    hint.Cells.erase(std::unique(hint.Cells.begin(), hint.Cells.end()), hint.Cells.end());
    return hint;
}

} // namespace gridlark
