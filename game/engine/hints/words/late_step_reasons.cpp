// The reasons of the steps that rest on the puzzle having one answer (unique rectangle, BUG+1), of
// the steps on almost locked sets (Sue de Coq, ALS-XZ, ALS-XY-wing, ALS chain), of the cell and
// unit forcing chains and of the search of a branch.
#include "game/engine/hints/words/hint_words.h"
#include "game/engine/hints/words/step_reasons.h"

#include <algorithm>
#include <bit>

namespace game::inline engine::inline hints::inline words {

std::string UniqueRectangleReason(const ReasonInput& input) {
    const Step& step = input.step;
    const std::string odd = CellName(input.board.geometry(), step.eliminations.front().cell);
    const std::string low = SymbolName(std::countr_zero(step.values) + 1, input.numbersMode);
    const std::string high = SymbolName(16 - std::countl_zero(step.values), input.numbersMode);
    return Capitalised(CellList(input.board.geometry(), step.baseCells)) + " hold only " + low +
           " and " + high + "; with either in " + odd +
           ", the four cells in two boxes allow two answers: both can be removed from it";
}

namespace {

// "Row 3, columns 2 and 5 hold only 4 and 7": a rectangle's floor, its first two cells.
std::string Floor(const ReasonInput& input) {
    const std::vector<int>& c = input.step.baseCells;
    return Capitalised(CellList(input.board.geometry(), {c[0], c[1]})) + " hold only " +
           ValueList(input.step.values, input.numbersMode);
}

const char* const TWO_ANSWERS = "the rectangle would allow two answers";

} // namespace

// Cells: the floor's two, then the roof's, which the sentence leaves to the shading.
std::string UniqueRectangleType2Reason(const ReasonInput& input) {
    const std::string x = ValueList(RemovedValues(input.step), input.numbersMode);
    return Floor(input) + ", the other corners " + x + " too: one is " + x +
           " or the rectangle allows two answers, so " + BriefRemoval(input, "see both");
}

// Cells: the floor's two, the roof's, then the subset's others, named when one and else counted,
// the shading showing them; the unit the subset lies in.
std::string UniqueRectangleType3Reason(const ReasonInput& input) {
    static const char* const SUBSET_NAMES[] = {"", "", "pair", "triple", "quad"};
    const GridGeometry& geometry = input.board.geometry();
    const Step& step = input.step;
    const std::vector<int>& c = step.baseCells;
    const ValueSet extra = static_cast<ValueSet>(
        (input.board.candidates(c[2]) | input.board.candidates(c[3])) & ~step.values);
    const std::size_t others = c.size() - 4;
    const std::string unit = UnitName(geometry, step.units.front());
    const std::string with =
        others == 1 ? CellName(geometry, c[4]) : std::to_string(others) + " more cells of " + unit;
    return Floor(input) + "; to avoid two answers the other two hold " +
           AnyOf(extra, input.numbersMode) + ", a " + SUBSET_NAMES[others + 1] + " with " + with +
           ", so " + ValueList(RemovedValues(step), input.numbersMode) +
           " can be removed from the rest" + (others == 1 ? " of " + unit : "");
}

// Cells: the floor's two, then the roof's; the unit where one value of the pair is only in the
// roof.
std::string UniqueRectangleType4Reason(const ReasonInput& input) {
    const GridGeometry& geometry = input.board.geometry();
    const ValueSet b = RemovedValues(input.step);
    const std::string a =
        ValueList(static_cast<ValueSet>(input.step.values & ~b), input.numbersMode);
    return Floor(input) + ", and " + UnitName(geometry, input.step.units.front()) + " has " + a +
           " only in the other corners: were either " + ValueList(b, input.numbersMode) + ", " +
           TWO_ANSWERS + ", so " + ValueList(b, input.numbersMode) + " can be removed from both";
}

// Cells: the corner holding only the pair, the two beside the opposite one, then that corner;
// units: the lines through it.
std::string HiddenUniqueRectangleReason(const ReasonInput& input) {
    const GridGeometry& geometry = input.board.geometry();
    const Step& step = input.step;
    const ValueSet removed = RemovedValues(step);
    return Capitalised(CellName(geometry, step.baseCells[0])) + " holds only " +
           ValueList(step.values, input.numbersMode) + "; " + UnitName(geometry, step.units[0]) +
           " and " + UnitName(geometry, step.units[1]) + " have " +
           ValueList(static_cast<ValueSet>(step.values & ~removed), input.numbersMode) +
           " only at the corners: " + ValueList(removed, input.numbersMode) + " in " +
           CellName(geometry, step.baseCells[3]) +
           " would give the rectangle two answers, so it can be removed";
}

std::string BugPlusOneReason(const ReasonInput& input) {
    const Step& step = input.step;
    return Capitalised(CellName(input.board.geometry(), step.placedCell)) + " must be " +
           SymbolName(step.placedValue, input.numbersMode) +
           ": without it, every empty cell would have two candidates and every symbol two places "
           "in "
           "each unit, a pattern with no answer or two, and this puzzle has one";
}

// A set's cells by the line they share ("row 1, columns 2 and 5"), or by their count in a box
// ("the 2 cells of box 6") where they share no line: the sets are shaded, and their values tell
// them.
std::string SetCells(const GridGeometry& geometry, const std::vector<int>& cells, int unit) {
    auto all = [&](auto same) {
        return std::all_of(cells.begin(), cells.end(), [&](int cell) { return same(cell); });
    };
    const bool oneLine =
        all([&](int cell) { return geometry.rowOf(cell) == geometry.rowOf(cells[0]); }) ||
        all([&](int cell) { return geometry.columnOf(cell) == geometry.columnOf(cells[0]); });
    if (!oneLine && geometry.unitKind(unit) == GridGeometry::UnitKind::Box) {
        return "the " + std::to_string(cells.size()) + " cells of " + UnitName(geometry, unit);
    }
    return CellList(geometry, cells);
}

// The values the cells hold between them.
ValueSet Held(const Board& board, const std::vector<int>& cells) {
    ValueSet held = 0;
    for (int cell : cells) {
        held |= board.candidates(cell);
    }
    return held;
}

// A step's almost locked sets, their cells in baseCells one after another.
std::vector<std::vector<int>> SetsOf(const Step& step) {
    std::vector<std::vector<int>> sets;
    auto begin = step.baseCells.begin();
    for (std::size_t size : step.setSizes) {
        const auto end = begin + static_cast<std::ptrdiff_t>(size);
        sets.emplace_back(begin, end);
        begin = end;
    }
    return sets;
}

// Cells: the crossing's, then the line's set, then the box's; units: the line, then the box.
std::string SueDeCoqReason(const ReasonInput& input) {
    const GridGeometry& geometry = input.board.geometry();
    const Step& step = input.step;
    const std::vector<int>& line = geometry.unit(step.units[0]);
    const std::vector<int>& box = geometry.unit(step.units[1]);
    auto in = [](const std::vector<int>& unit, int cell) {
        return std::find(unit.begin(), unit.end(), cell) != unit.end();
    };
    std::vector<int> crossing;
    std::vector<int> lineSet;
    std::vector<int> boxSet;
    for (int cell : step.baseCells) {
        (in(box, cell) ? (in(line, cell) ? crossing : boxSet) : lineSet).push_back(cell);
    }
    const ValueSet lineHeld = Held(input.board, lineSet);
    const ValueSet boxHeld = Held(input.board, boxSet);
    const auto lineValues = static_cast<ValueSet>(lineHeld | (step.values & ~boxHeld));
    const auto boxValues = static_cast<ValueSet>(boxHeld | (step.values & ~lineHeld));
    ValueSet lineGone = 0;
    ValueSet boxGone = 0;
    for (const Elimination& removal : step.eliminations) {
        lineGone |= in(line, removal.cell) ? removal.values & lineValues : 0;
        boxGone |= in(box, removal.cell) ? removal.values & boxValues : 0;
    }
    // "3 and 4 leave the rest of column 3": shorter than "can be removed from", which would take
    // the sentence past three lines.
    auto leave = [&](ValueSet values, int unit) {
        return ValueList(values, input.numbersMode) +
               (std::popcount(values) == 1 ? " leaves" : " leave") + " the rest of " +
               UnitName(geometry, unit);
    };
    std::string gone = lineGone ? leave(lineGone, step.units[0]) : "";
    if (boxGone) {
        gone += (gone.empty() ? "" : ", ") + leave(boxGone, step.units[1]);
    }
    return "In " + UnitName(geometry, step.units[0]) + ", " +
           WithinUnit(geometry, step.units[0], crossing) + " hold only " +
           ValueList(step.values, input.numbersMode) + ", " +
           WithinUnit(geometry, step.units[0], lineSet) + " only " +
           ValueList(lineHeld, input.numbersMode) + "; " +
           SetCells(geometry, boxSet, step.units[1]) + " only " +
           ValueList(boxHeld, input.numbersMode) + ": " + gone;
}

std::string AlsXzReason(const ReasonInput& input) {
    const GridGeometry& geometry = input.board.geometry();
    const Step& step = input.step;
    const std::vector<std::vector<int>> sets = SetsOf(step);
    const std::vector<int>& first = sets[0];
    const std::vector<int>& second = sets[1];
    auto values = [&](const std::vector<int>& cells) {
        return ValueList(Held(input.board, cells), input.numbersMode);
    };
    const ValueSet removedValues = RemovedValues(step);
    const std::string x =
        ValueList(step.values & static_cast<ValueSet>(~removedValues), input.numbersMode);
    const std::string z = ValueList(removedValues, input.numbersMode);
    return Capitalised(SetCells(geometry, first, step.units[0])) +
           (first.size() == 1 ? " holds only " : " hold only ") + values(first) + ", " +
           SetCells(geometry, second, step.units[1]) + " only " + values(second) + "; their " + x +
           "s see each other, so one holds " + z + ": " +
           BriefRemoval(input, "see all their " + z + "s");
}

// Sets: the pivot, the one joined to it by the lower of the two values that join them, then the
// other.
std::string AlsXyWingReason(const ReasonInput& input) {
    const GridGeometry& geometry = input.board.geometry();
    const Step& step = input.step;
    const std::vector<std::vector<int>> sets = SetsOf(step);
    const ValueSet removed = RemovedValues(step);
    const auto joining = static_cast<ValueSet>(step.values & ~removed);
    const std::string z = ValueList(removed, input.numbersMode);
    auto named = [&](std::size_t set) { return SetCells(geometry, sets[set], step.units[set]); };
    // The sets' values are left to the notes and the shading: naming them would take the sentence
    // past three lines.
    return "Unless " + named(1) + " or " + named(2) + (sets[2].size() == 1 ? " holds " : " hold ") +
           z + ", they take the " + ValueList(joining, input.numbersMode) + " that " + named(0) +
           (sets[0].size() == 1 ? " needs: " : " need: ") +
           BriefRemoval(input, "see all their " + z + "s");
}

// Sets in the chain's order, from the end whose first cell comes first in reading order.
std::string AlsChainReason(const ReasonInput& input) {
    const GridGeometry& geometry = input.board.geometry();
    const Step& step = input.step;
    const std::vector<std::vector<int>> sets = SetsOf(step);
    const std::string z = ValueList(RemovedValues(step), input.numbersMode);
    std::vector<std::string> next;
    for (std::size_t i = 1; i < step.linkValues.size(); ++i) {
        next.push_back(SymbolName(step.linkValues[i], input.numbersMode));
    }
    // The sets between the ends and their values are left to the shading and the notes: naming
    // them would take the sentence past three lines.
    return "Unless " + SetCells(geometry, sets.front(), step.units.front()) + " or " +
           SetCells(geometry, sets.back(), step.units.back()) +
           (sets.back().size() == 1 ? " holds " : " hold ") + z + ", the first holds " +
           SymbolName(step.linkValues.front(), input.numbersMode) + ", the next " +
           JoinedList(next, " then ") +
           ", and the last is short: " + BriefRemoval(input, "see their " + z + "s");
}

// What every branch of a cell or unit forcing chain leads to, for TellChain: "row 7, column 7 would
// be 6, so it is 6", or "row 7, column 7 would not be 6, so 6 can be removed from it".
std::string CommonConclusionWords(const ReasonInput& input) {
    const Step& step = input.step;
    const GridGeometry& geometry = input.board.geometry();
    if (step.placedCell >= 0) {
        const std::string value = SymbolName(step.placedValue, input.numbersMode);
        return CellName(geometry, step.placedCell) + " would be " + value + ", so it is " + value;
    }
    const Elimination& removal = step.eliminations.front();
    std::vector<std::string> values;
    for (int v = 1; v <= geometry.size(); ++v) {
        if (removal.values & ValueBit(v)) {
            values.push_back(SymbolName(v, input.numbersMode));
        }
    }
    return CellName(geometry, removal.cell) + " would not be " + JoinedList(values, " or ") +
           ", so " + ValueList(removal.values, input.numbersMode) + " can be removed from it";
}

std::string ForcingSetReason(const ReasonInput& input) {
    const std::string conclusion = CommonConclusionWords(input);
    input.chain = TellChain(input.board, input.step, {conclusion, conclusion}, input.numbersMode);
    return input.chain.summary;
}

// No chain: only trying the candidate and searching shows it wrong, and the sentence says so.
std::string BranchSearchReason(const ReasonInput& input) {
    const ChainLink& supposition = input.step.chain.front();
    return "Trying " + SymbolName(supposition.value, input.numbersMode) + " in " +
           CellName(input.board.geometry(), supposition.cell) +
           " and searching every way of filling the other cells finds none that works, so " +
           NamedRemoval(input);
}

} // namespace game::inline engine::inline hints::inline words
