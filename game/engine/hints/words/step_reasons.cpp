// The reasons of the techniques up to the chains: singles, locked candidates, subsets, fish, wings,
// and the chains' summaries from TellChain.
#include "game/engine/hints/words/step_reasons.h"

#include "game/engine/hints/words/hint_words.h"

#include <bit>

namespace game::inline engine::inline hints::inline words {
namespace {

// The two values of a pair cell, "2 or 5".
std::string EitherOf(ValueSet values, bool numbersMode) {
    const int low = std::countr_zero(values) + 1;
    const int high = 16 - std::countl_zero(values);
    return SymbolName(low, numbersMode) + " or " + SymbolName(high, numbersMode);
}

std::string Symbols(const ReasonInput& input) {
    return ValueList(input.step.values, input.numbersMode);
}

std::string FirstUnit(const ReasonInput& input) {
    return UnitName(input.board.geometry(), input.step.units.front());
}

} // namespace

std::string WithinUnit(const GridGeometry& geometry, int unit, const std::vector<int>& cells) {
    const GridGeometry::UnitKind kind = geometry.unitKind(unit);
    if (kind == GridGeometry::UnitKind::Box) {
        return CellList(geometry, cells);
    }
    const bool row = kind == GridGeometry::UnitKind::Row;
    std::vector<int> numbers;
    for (int cell : cells) {
        numbers.push_back((row ? geometry.columnOf(cell) : geometry.rowOf(cell)) + 1);
    }
    return LinesNumbered(!row, std::move(numbers));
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

std::string NamedRemoval(const ReasonInput& input) {
    return ValueList(RemovedValues(input.step), input.numbersMode) + " can be removed from " +
           CellList(input.board.geometry(), ChangedCells(input.step));
}

std::string BriefRemoval(const ReasonInput& input, const std::string& which) {
    const std::vector<int> cells = ChangedCells(input.step);
    return ValueList(RemovedValues(input.step), input.numbersMode) + " can be removed from " +
           (cells.size() <= 2
                ? CellList(input.board.geometry(), cells)
                : "the " + std::to_string(cells.size()) + " shaded cells that " + which);
}

std::string AnyOf(ValueSet values, bool numbersMode) {
    std::string text = ValueList(values, numbersMode);
    const std::size_t last = text.rfind(" and ");
    return last == std::string::npos ? text : text.replace(last, 5, " or ");
}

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

std::string HiddenSingleReason(const ReasonInput& input) {
    const std::string symbols = Symbols(input);
    return Capitalised(CellName(input.board.geometry(), input.step.placedCell)) + " must be " +
           symbols + ": it is the only place for " + symbols + " in " + FirstUnit(input);
}

std::string LockedCandidatesReason(const ReasonInput& input) {
    return Capitalised(FirstUnit(input)) + " can hold " + Symbols(input) + " only in " +
           UnitName(input.board.geometry(), input.step.units.back()) + ", so " +
           NamedRemoval(input);
}

// A pair's two cells each hold only its two values; larger subsets hold theirs between them.
std::string NakedSubsetReason(const ReasonInput& input) {
    const Step& step = input.step;
    return Capitalised(CellList(input.board.geometry(), step.baseCells)) + " hold only " +
           Symbols(input) + (step.baseCells.size() == 2 ? "" : " between them") + ", so " +
           ValueList(RemovedValues(step), input.numbersMode) + " can be removed from the rest of " +
           FirstUnit(input) + ": " +
           WithinUnit(input.board.geometry(), step.units.front(), ChangedCells(step));
}

std::string HiddenSubsetReason(const ReasonInput& input) {
    const GridGeometry& geometry = input.board.geometry();
    const Step& step = input.step;
    const bool allChange = ChangedCells(step) == step.baseCells;
    return Capitalised(FirstUnit(input)) + " has only " +
           WithinUnit(geometry, step.units.front(), step.baseCells) + " for " + Symbols(input) +
           ", so every other symbol can be removed from " +
           (allChange ? std::string("them") : CellList(geometry, ChangedCells(step)));
}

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

namespace {

// A wing's three cells with their candidates ("Row 1, column 1 is 2 or 3, ... and ... is 3 or 4"),
// then which of them holds the symbol, and the removal.
std::string WingReason(const ReasonInput& input, const std::string& pivotValues, const char* holder,
                       const std::string& removal) {
    const GridGeometry& geometry = input.board.geometry();
    const Board& board = input.board;
    const std::vector<int>& c = input.step.baseCells;
    const int pivot = c[0], a = c[1], b = c[2];
    return Capitalised(CellName(geometry, pivot)) + " is " + pivotValues + ", " +
           CellName(geometry, a) + " is " + EitherOf(board.candidates(a), input.numbersMode) +
           " and " + CellName(geometry, b) + " is " +
           EitherOf(board.candidates(b), input.numbersMode) + ": one of " + holder + " is " +
           Symbols(input) + ", so " + removal;
}

} // namespace

std::string XYWingReason(const ReasonInput& input) {
    const ValueSet pivot = input.board.candidates(input.step.baseCells[0]);
    return WingReason(input, EitherOf(pivot, input.numbersMode), "the last two",
                      NamedRemoval(input));
}

std::string XYZWingReason(const ReasonInput& input) {
    const ValueSet pivot = input.board.candidates(input.step.baseCells[0]);
    return WingReason(input, AnyOf(pivot, input.numbersMode), "the three",
                      BriefRemoval(input, "see all three"));
}

// Cells end1, joint1, joint2, end2; units: the two links' units and the one the joints share.
std::string TwoLinkReason(const ReasonInput& input) {
    const GridGeometry& geometry = input.board.geometry();
    const Step& step = input.step;
    const std::vector<int>& c = step.baseCells;
    const std::string symbol = Symbols(input);
    return Capitalised(UnitName(geometry, step.units[0])) + " has " + symbol + " only in " +
           WithinUnit(geometry, step.units[0], {c[0], c[1]}) + ", " +
           UnitName(geometry, step.units[1]) + " only in " +
           WithinUnit(geometry, step.units[1], {c[2], c[3]}) + "; the middle two share " +
           UnitName(geometry, step.units[2]) + ", so one end is " + symbol + ": " +
           BriefRemoval(input, "see both ends");
}

// Cells: the box's places, then the link's cell on the cross's line and its other cell; units: the
// box, the cross's row and column, the link's line.
std::string EmptyRectangleReason(const ReasonInput& input) {
    const GridGeometry& geometry = input.board.geometry();
    const Step& step = input.step;
    const std::vector<int>& c = step.baseCells;
    const int near = c[c.size() - 2], far = c.back();
    const int link = step.units[3];
    const bool column = geometry.unitKind(link) == GridGeometry::UnitKind::Column;
    const std::string symbol = Symbols(input);
    const std::string line = UnitName(geometry, column ? step.units[1] : step.units[2]);
    return Capitalised(UnitName(geometry, step.units[0])) + " has " + symbol + " only in " +
           UnitName(geometry, step.units[1]) + " and " + UnitName(geometry, step.units[2]) + ", " +
           UnitName(geometry, link) + " only in " + WithinUnit(geometry, link, {near, far}) + ": " +
           CellName(geometry, step.eliminations.front().cell) + " as " + symbol + " would put " +
           UnitName(geometry, link) + "'s " + symbol + " in " + line + " and leave " +
           UnitName(geometry, step.units[0]) + " none, so " + symbol + " can be removed from it";
}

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
    // The fins share one box; more than one is counted there rather than named, and so is one of a
    // jellyfish, whose four lines take the room its name would.
    const std::string box = UnitName(geometry, geometry.boxUnit(geometry.boxOf(fins.front())));
    const std::string where = !one ? std::to_string(fins.size()) + " fins in " + box
                              : baseLines.size() < 4
                                  ? "the fin, " + CellName(geometry, fins.front())
                                  : "the fin in " + box;
    // The fish it would be without its fins, by its number of base lines.
    static const char* const FISH[] = {"an X-wing", "a swordfish", "a jellyfish"};
    const char* fish = FISH[baseLines.size() - 2];
    return Capitalised(LineList(geometry, baseLines)) + " have " + symbol + " only in " +
           LineList(geometry, crossLines) + " and " + where + ": " + (one ? "the fin" : "a fin") +
           " is " + symbol + " or this is " + fish + ", so " +
           BriefRemoval(input, one ? "see the fin" : "see every fin");
}

// Two cells of the same two values, x and y, and a unit whose only two places for x each see one
// of them: were neither y, both would be x and leave the unit no x.
std::string WWingReason(const ReasonInput& input) {
    const GridGeometry& geometry = input.board.geometry();
    const Step& step = input.step;
    const bool numbersMode = input.numbersMode;
    const std::vector<int>& c = step.baseCells;
    const std::string x =
        ValueList(step.values & static_cast<ValueSet>(~RemovedValues(step)), numbersMode);
    const std::string y = ValueList(RemovedValues(step), numbersMode);
    // The link's two cells in a box are shaded; in a line, their numbers name them.
    const int unit = step.units.front();
    const std::string places = geometry.unitKind(unit) == GridGeometry::UnitKind::Box
                                   ? std::string("two cells")
                                   : WithinUnit(geometry, unit, {c[2], c[3]});
    return Capitalised(CellList(geometry, {c[0], c[1]})) + " are " +
           EitherOf(step.values, numbersMode) + "; " + FirstUnit(input) + " has " + x +
           " only in " + places + ", one seen by each, so one is " + y + ": " +
           BriefRemoval(input, "see both");
}

// What marks out the cells a chain step empties among the shaded ones.
const char* ChainEnds(const Step& step) {
    if (step.technique != Technique::SimpleColouring) {
        return "see both ends";
    }
    // A colour wrap empties the cells of one colour, a trap those that see both colours.
    return step.units.empty() ? "see both colours" : "are of that colour";
}

std::string ChainReason(const ReasonInput& input) {
    input.chain = TellChain(input.board, input.step,
                            {NamedRemoval(input), BriefRemoval(input, ChainEnds(input.step))},
                            input.numbersMode);
    return input.chain.summary;
}

} // namespace game::inline engine::inline hints::inline words
