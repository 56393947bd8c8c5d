// The reasons of the techniques up to the chains: singles, locked candidates, subsets, fish, wings,
// and the chains' summaries from TellChain.
#include "game/engine/hints/step_reasons.h"

#include "game/engine/hints/hint_words.h"

#include <bit>

namespace gridlark {
namespace {

// One entry per elimination, in their order, so a cell listed by two eliminations appears twice.
std::vector<int> ChangedCells(const Step& step) {
    std::vector<int> cells;
    for (const Elimination& elimination : step.eliminations) {
        cells.push_back(elimination.cell);
    }
    return cells;
}

// The union of every elimination's values: two cells losing 3 and 5 give {3, 5}.
ValueSet RemovedValues(const Step& step) {
    ValueSet values = 0;
    for (const Elimination& elimination : step.eliminations) {
        values |= elimination.values;
    }
    return values;
}

// The two values of a pair cell, "2 or 5".
std::string EitherOf(ValueSet values, bool numbersMode) {
    // The lowest set bit gives the low value. 16 minus the leading zeros gives the highest value
    // when ValueSet is 16 bits wide. For the bits of 2 and 5, countr_zero is 1, giving 2, and
    // countl_zero is 11, giving 5. Any values between the two are not named.
    const int low = std::countr_zero(values) + 1;
    const int high = 16 - std::countl_zero(values);
    return SymbolName(low, numbersMode) + " or " + SymbolName(high, numbersMode);
}

// Every value of a cell as alternatives: "2 or 5", "1, 2 or 7".
std::string AnyOf(ValueSet values, bool numbersMode) {
    // Only the last " and " becomes " or ", five characters replaced by four: "1, 2 and 7" turns
    // into "1, 2 or 7". A single value has no " and " and comes back unchanged.
    std::string text = ValueList(values, numbersMode);
    const std::size_t last = text.rfind(" and ");
    return last == std::string::npos ? text : text.replace(last, 5, " or ");
}

// The step's own values, not the removed ones.
std::string Symbols(const ReasonInput& input) {
    return ValueList(input.step.values, input.numbersMode);
}

// Needs step.units non-empty, since front() on an empty vector is undefined.
std::string FirstUnit(const ReasonInput& input) {
    return UnitName(input.board.geometry(), input.step.units.front());
}

} // namespace

// Names every changed cell however many there are. BriefRemoval below counts them instead once
// there are more than two.
std::string NamedRemoval(const ReasonInput& input) {
    return ValueList(RemovedValues(input.step), input.numbersMode) + " can be removed from " +
           CellList(input.board.geometry(), ChangedCells(input.step));
}

// At most two cells are named. From three on they are counted and `which` ends the clause: three
// cells with "see both ends" give "the 3 shaded cells that see both ends".
std::string BriefRemoval(const ReasonInput& input, const std::string& which) {
    const std::vector<int> cells = ChangedCells(input.step);
    return ValueList(RemovedValues(input.step), input.numbersMode) + " can be removed from " +
           (cells.size() <= 2
                ? CellList(input.board.geometry(), cells)
                : "the " + std::to_string(cells.size()) + " shaded cells that " + which);
}

// There are two wordings. When the values left open by the cell's row, column and box (from
// OpenByPlacedValues) equal the single itself, placed values alone explain it. Otherwise the wider
// open set is named and the notes are said to narrow it down.
std::string NakedSingleReason(const ReasonInput& input) {
    const Step& step = input.step;
    const std::string cell = Capitalised(CellName(input.board.geometry(), step.placedCell));
    const std::string symbols = Symbols(input);
    const ValueSet open = input.board.OpenByPlacedValues(step.placedCell);
    if (open == step.values) {
        return cell + " must be " + symbols +
               ": every other symbol is already in its row, column or box";
    }
    // Notes written down from earlier steps took the other values away.
    return cell + " must be " + symbols + ": its row, column and box leave " +
           ValueList(open, input.numbersMode) + ", and of those your notes for it keep only " +
           symbols;
}

// The unit named is units.front(), the one FindHiddenSingle stores.
std::string HiddenSingleReason(const ReasonInput& input) {
    const std::string symbols = Symbols(input);
    return Capitalised(CellName(input.board.geometry(), input.step.placedCell)) + " must be " +
           symbols + ": it is the only place for " + symbols + " in " + FirstUnit(input);
}

// The first unit is where the value is confined and the last is the unit it is confined to. Any
// units in between are not named.
std::string LockedCandidatesReason(const ReasonInput& input) {
    return Capitalised(FirstUnit(input)) + " can hold " + Symbols(input) + " only in " +
           UnitName(input.board.geometry(), input.step.units.back()) + ", so " +
           NamedRemoval(input);
}

// The base cells are the subset, and the first unit is the one they clear.
std::string NakedSubsetReason(const ReasonInput& input) {
    return Capitalised(CellList(input.board.geometry(), input.step.baseCells)) + " can only hold " +
           Symbols(input) + " between them, so they leave the rest of " + FirstUnit(input) + ": " +
           NamedRemoval(input);
}

// allChange compares the vectors by order and length. "them" is used only when the eliminations
// list exactly the base cells, in the same order, once each; otherwise the changed cells are
// named.
std::string HiddenSubsetReason(const ReasonInput& input) {
    const GridGeometry& geometry = input.board.geometry();
    const Step& step = input.step;
    const bool allChange = ChangedCells(step) == step.baseCells;
    return Capitalised(FirstUnit(input)) + " has only " + CellList(geometry, step.baseCells) +
           " for " + Symbols(input) + ", so every other symbol can be removed from " +
           (allChange ? std::string("them") : CellList(geometry, ChangedCells(step)));
}

// The split at size()/2 takes the first half as base lines and the rest as cross lines: with four
// units, two and two.
std::string FishReason(const ReasonInput& input) {
    const GridGeometry& geometry = input.board.geometry();
    const Step& step = input.step;
    // Base lines first, then as many cross lines.
    const auto middle = step.units.begin() + static_cast<std::ptrdiff_t>(step.units.size() / 2);
    const std::vector<int> baseLines(step.units.begin(), middle);
    const std::vector<int> crossLines(middle, step.units.end());
    return Capitalised(LineList(geometry, baseLines)) + " can hold " + Symbols(input) +
           " only in " + LineList(geometry, crossLines) + ", so " + NamedRemoval(input);
}

// Pivot and the two pincers are read from baseCells in that order, each named with its live
// candidates. EitherOf names only the lowest and highest candidate, so each cell is expected to
// hold two.
std::string XYWingReason(const ReasonInput& input) {
    const GridGeometry& geometry = input.board.geometry();
    const Board& board = input.board;
    const bool numbersMode = input.numbersMode;
    const std::vector<int>& c = input.step.baseCells;
    const int pivot = c[0], a = c[1], b = c[2];
    return Capitalised(CellName(geometry, pivot)) + " can only be " +
           EitherOf(board.candidates(pivot), numbersMode) + ", " + CellName(geometry, a) +
           " only " + EitherOf(board.candidates(a), numbersMode) + " and " + CellName(geometry, b) +
           " only " + EitherOf(board.candidates(b), numbersMode) + ", so one of the last two is " +
           Symbols(input) + " and " + NamedRemoval(input);
}

// Like XYWingReason, but AnyOf lists all of the pivot's values. The removal uses the brief form
// because the cells seeing all three may be many.
std::string XYZWingReason(const ReasonInput& input) {
    const GridGeometry& geometry = input.board.geometry();
    const Board& board = input.board;
    const bool numbersMode = input.numbersMode;
    const std::vector<int>& c = input.step.baseCells;
    const int pivot = c[0], a = c[1], b = c[2];
    return Capitalised(CellName(geometry, pivot)) + " can only be " +
           AnyOf(board.candidates(pivot), numbersMode) + ", " + CellName(geometry, a) + " only " +
           EitherOf(board.candidates(a), numbersMode) + " and " + CellName(geometry, b) + " only " +
           EitherOf(board.candidates(b), numbersMode) + ": one of the three is " + Symbols(input) +
           ", so " + BriefRemoval(input, "see all three");
}

// Cells end1, joint1, joint2, end2; units: the two links' units and the one the joints share.
std::string TwoLinkReason(const ReasonInput& input) {
    // Indices follow TwoLinkStep's order. baseCells 0 and 1 are the first link, 2 and 3 the
    // second, and units[2] is the unit the joints share.
    const GridGeometry& geometry = input.board.geometry();
    const Step& step = input.step;
    const std::vector<int>& c = step.baseCells;
    const std::string symbol = Symbols(input);
    return Capitalised(UnitName(geometry, step.units[0])) + " has " + symbol + " only in " +
           CellName(geometry, c[0]) + " and " + CellName(geometry, c[1]) + ", " +
           UnitName(geometry, step.units[1]) + " only in " + CellName(geometry, c[2]) + " and " +
           CellName(geometry, c[3]) + "; the middle two share " +
           UnitName(geometry, step.units[2]) + ", so the first or last is " + symbol + ", and " +
           BriefRemoval(input, "see both ends");
}

// Fins are the cells of step.chain. Only the first fin's box is named, so when there are several
// fins they are taken to share that box.
std::string FinnedFishReason(const ReasonInput& input) {
    const GridGeometry& geometry = input.board.geometry();
    const Step& step = input.step;
    const std::string symbol = Symbols(input);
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
    const char* fish = step.technique == Technique::FinnedXWing ? "an X-wing" : "a swordfish";
    return Capitalised(LineList(geometry, baseLines)) + " can hold " + symbol + " only in " +
           LineList(geometry, crossLines) + ", besides " + where + "; either " +
           (one ? "the fin" : "a fin") + " is " + symbol + " or this is " + fish + ", so " +
           BriefRemoval(input, one ? "see the fin" : "see every fin");
}

// c[0] and c[1] are the pair cells; c[2] and c[3] are the places of the link in the first unit.
std::string WWingReason(const ReasonInput& input) {
    const GridGeometry& geometry = input.board.geometry();
    const Step& step = input.step;
    const bool numbersMode = input.numbersMode;
    const std::vector<int>& c = step.baseCells;
    // x is the pair minus the removed values, and y is the removed ones. With pair {3, 7} and 7
    // removed, x is 3 and y is 7.
    const std::string x =
        ValueList(step.values & static_cast<ValueSet>(~RemovedValues(step)), numbersMode);
    const std::string y = ValueList(RemovedValues(step), numbersMode);
    return Capitalised(CellName(geometry, c[0])) + " and " + CellName(geometry, c[1]) +
           " can only be " + EitherOf(step.values, numbersMode) + "; " + FirstUnit(input) +
           " has " + x + " only in " + CellName(geometry, c[2]) + " and " +
           CellName(geometry, c[3]) + ", which see one each: were neither " + y +
           ", both would be " + x + ", so " + BriefRemoval(input, "see the first two");
}

// Both removal wordings are passed so TellChain can use either. The told chain is stored in
// input.chain for the caller, and only its summary is returned.
std::string ChainReason(const ReasonInput& input) {
    input.chain =
        TellChain(input.board, input.step,
                  {NamedRemoval(input), BriefRemoval(input, "see both ends")}, input.numbersMode);
    return input.chain.summary;
}

} // namespace gridlark
