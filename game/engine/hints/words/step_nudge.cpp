// The nudge for each technique: what to look at, and the row, column, box or cells to look in.
#include "game/engine/hints/words/step_nudge.h"

#include "game/engine/hints/technique_table.h"
#include "game/engine/hints/words/hint_words.h"

#include <algorithm>
#include <bit>

namespace game::inline engine::inline hints::inline words {
namespace {

// Indexed by a subset's cell count, which covers sizes up to four.
const char* const COUNT_WORDS[] = {"", "one", "two", "three", "four"};

// "an X-wing", "a swordfish": the technique with its article.
std::string ATechnique(Technique technique) {
    // front() is read below, so TechniqueName must give a name of at least one character.
    const std::string name = TechniqueName(technique);
    // "a unique rectangle": a u sounds as "you".
    const bool vowel = name.front() == 'X' || name.front() == 'a' || name.front() == 'A' ||
                       name.front() == 'e' || name.front() == 'i' || name.front() == 'o';
    // For example, "X-Wing" gets "an", "swordfish" gets "a", and "unique rectangle" gets "a",
    // because u is left out of the vowel check.
    return (vowel ? "an " : "a ") + name;
}

// "the 7s", the places of one value.
std::string ValuePlaces(ValueSet values, bool numbersMode) {
    // Only the lowest value in the set is named, as countr_zero + 1. A set whose lowest bit is bit
    // 6 gives "the 7s", and any higher values in it go unnamed.
    return "the " + SymbolName(std::countr_zero(values) + 1, numbersMode) + "s";
}

// Where units cross, their shared cells appear once per unit here. NudgeOfStep removes those
// repeats later.
std::vector<int> CellsOfUnits(const GridGeometry& geometry, const std::vector<int>& units) {
    std::vector<int> cells;
    for (int unit : units) {
        cells.insert(cells.end(), geometry.unit(unit).begin(), geometry.unit(unit).end());
    }
    return cells;
}

// A fish's base lines: the first half of its units.
std::vector<int> BaseLines(const Step& step) {
    // The units hold the base lines and then as many cross lines. Halving the count gives the base
    // lines; for a swordfish's six units that is units 0 to 2.
    return {step.units.begin(),
            step.units.begin() + static_cast<std::ptrdiff_t>(step.units.size() / 2)};
}

} // namespace

// Only the box holding the placed cell is named and shaded, not the cell. The player still has to
// find which of its cells is down to one symbol.
StepNudge NakedSingleNudge(const Board& board, const Step& step, bool) {
    const GridGeometry& geometry = board.geometry();
    const int box = geometry.boxUnit(geometry.boxOf(step.placedCell));
    return {"Look at " + UnitName(geometry, box) + ": one of its cells can hold only one symbol.",
            geometry.unit(box)};
}

// units[0] is the unit where the symbol has its one place; its cells are all shaded.
StepNudge HiddenSingleNudge(const Board& board, const Step& step, bool) {
    const GridGeometry& geometry = board.geometry();
    return {"Look at " + UnitName(geometry, step.units[0]) +
                ": one symbol has only one place left in it.",
            geometry.unit(step.units[0])};
}

// Only the first unit is named and shaded. The line the values fall in is left for the player to
// find.
StepNudge PointingNudge(const Board& board, const Step& step, bool numbersMode) {
    const GridGeometry& geometry = board.geometry();
    const std::string values = ValuePlaces(step.values, numbersMode);
    return {"Look at " + values + " in " + UnitName(geometry, step.units[0]) +
                ": they all lie in one line.",
            geometry.unit(step.units[0])};
}

// Like PointingNudge, this names and shades only the first unit; the player must find where the
// values lie.
StepNudge ClaimingNudge(const Board& board, const Step& step, bool numbersMode) {
    const GridGeometry& geometry = board.geometry();
    const std::string values = ValuePlaces(step.values, numbersMode);
    return {"Look at " + values + " in " + UnitName(geometry, step.units[0]) +
                ": they all lie in one box.",
            geometry.unit(step.units[0])};
}

StepNudge NakedSubsetNudge(const Board& board, const Step& step, bool) {
    const GridGeometry& geometry = board.geometry();
    // The subset's size is its base-cell count and is written twice. Three base cells give "three
    // of its cells can hold only three symbols".
    const int size = static_cast<int>(step.baseCells.size());
    return {"Look at " + UnitName(geometry, step.units[0]) + ": " + COUNT_WORDS[size] +
                " of its cells can hold only " + COUNT_WORDS[size] + " symbols between them.",
            geometry.unit(step.units[0])};
}

StepNudge HiddenSubsetNudge(const Board& board, const Step& step, bool) {
    const GridGeometry& geometry = board.geometry();
    // Here the base cells are the symbols' shared places, so their count is also the number of
    // symbols.
    const int size = static_cast<int>(step.baseCells.size());
    return {"Look at " + UnitName(geometry, step.units[0]) + ": " + COUNT_WORDS[size] +
                " symbols have only the same " + COUNT_WORDS[size] + " places in it.",
            geometry.unit(step.units[0])};
}

StepNudge FishNudge(const Board& board, const Step& step, bool numbersMode) {
    const GridGeometry& geometry = board.geometry();
    const std::string values = ValuePlaces(step.values, numbersMode);
    // Only the base lines are named and shaded; the cross lines and any fins are left for the
    // player to find.
    return {"Look at " + values + " in " + LineList(geometry, BaseLines(step)) + ": " +
                ATechnique(step.technique) + ".",
            CellsOfUnits(geometry, BaseLines(step))};
}

StepNudge WingNudge(const Board& board, const Step& step, bool) {
    const GridGeometry& geometry = board.geometry();
    // baseCells[0] is the pivot, the one cell named. All the base cells are shaded, the two
    // pincers among them.
    return {"Look at " + CellName(geometry, step.baseCells[0]) +
                " and the cells it sees that can hold only two symbols: " +
                ATechnique(step.technique) + ".",
            step.baseCells};
}

// The board is not needed, since every shaded cell comes from the step's base cells.
StepNudge TwoPlacesNudge(const Board&, const Step& step, bool numbersMode) {
    const std::string values = ValuePlaces(step.values, numbersMode);
    return {"Look at " + values + " where a row, column or box has only two places for " +
                SymbolName(std::countr_zero(step.values) + 1, numbersMode) + ": " +
                ATechnique(step.technique) + ".",
            step.baseCells};
}

StepNudge EmptyRectangleNudge(const Board& board, const Step& step, bool numbersMode) {
    const GridGeometry& geometry = board.geometry();
    const std::string values = ValuePlaces(step.values, numbersMode);
    // As in EmptyRectangleReason, units[0] is the box and units[3] the link's line. So the step
    // must carry at least four units, and only these two are shaded.
    return {"Look at " + values + " in " + UnitName(geometry, step.units[0]) + " and " +
                UnitName(geometry, step.units[3]) + ": " + ATechnique(step.technique) + ".",
            CellsOfUnits(geometry, {step.units[0], step.units[3]})};
}

StepNudge SimpleColouringNudge(const Board&, const Step& step, bool numbersMode) {
    const std::string values = ValuePlaces(step.values, numbersMode);
    // The symbol is named again on its own, from the lowest bit of the values, for the "two places
    // for" clause.
    return {"Look at " + values + " where a row, column or box has only two places for " +
                SymbolName(std::countr_zero(step.values) + 1, numbersMode) +
                ", and colour them in turn (simple colouring).",
            step.baseCells};
}

StepNudge MedusaNudge(const Board&, const Step& step, bool) {
    // Only the base cells are shaded, and the sentence names no symbol, since Medusa colours
    // candidates of several values.
    return {"Look at the cells with two candidates and the units with two places for a symbol, "
            "and colour their candidates in turn (3D Medusa).",
            step.baseCells};
}

StepNudge WWingNudge(const Board&, const Step& step, bool numbersMode) {
    const std::string values = ValuePlaces(step.values, numbersMode);
    // Only the first two base cells are shaded, the two cells holding both values. As WWingReason
    // lays them out, cells 2 and 3 are the link's places and are not shaded.
    return {"Look at the cells that can hold only " + ValueList(step.values, numbersMode) +
                ": a W-wing.",
            {step.baseCells[0], step.baseCells[1]}};
}

StepNudge XYChainNudge(const Board& board, const Step& step, bool) {
    const GridGeometry& geometry = board.geometry();
    // The chain's first link gives the starting cell, so the chain must not be empty.
    return {"Look at the cells that can hold only two symbols, from " +
                CellName(geometry, step.chain.front().cell) + " on: an XY-chain.",
            step.baseCells};
}

StepNudge UniqueRectangleNudge(const Board&, const Step& step, bool numbersMode) {
    const std::string values = ValuePlaces(step.values, numbersMode);
    // TechniqueName supplies the rectangle's type in brackets.
    return {"Look at the cells that can hold only " + ValueList(step.values, numbersMode) +
                ": this puzzle has only one answer (" + TechniqueName(step.technique) + ").",
            step.baseCells};
}

StepNudge HiddenUniqueRectangleNudge(const Board& board, const Step& step, bool numbersMode) {
    const GridGeometry& geometry = board.geometry();
    const std::string values = ValuePlaces(step.values, numbersMode);
    // baseCells[0] is the one cell named; the other base cells are shaded with it.
    return {"Look at " + CellName(geometry, step.baseCells[0]) + ", which can hold only " +
                ValueList(step.values, numbersMode) +
                ", and the places of both around it: this puzzle has only one answer (" +
                TechniqueName(step.technique) + ").",
            step.baseCells};
}

StepNudge BugPlusOneNudge(const Board& board, const Step& step, bool) {
    const GridGeometry& geometry = board.geometry();
    // Only the placed cell is shaded, though the sentence speaks of every other empty cell.
    return {"Look at " + CellName(geometry, step.placedCell) +
                ": every other empty cell can hold only two symbols (BUG+1).",
            {step.placedCell}};
}

StepNudge SueDeCoqNudge(const Board& board, const Step& step, bool) {
    const GridGeometry& geometry = board.geometry();
    // Every cell of every unit in step.units is shaded, not just where the first two cross. The
    // sentence names only the first two units.
    return {"Look at " + UnitName(geometry, step.units[0]) + " where it crosses " +
                UnitName(geometry, step.units[1]) +
                ": its cells there hold two symbols more than they are many (Sue de Coq).",
            CellsOfUnits(geometry, step.units)};
}

StepNudge AlmostLockedSetNudge(const Board&, const Step& step, bool) {
    // The board is not used; the base cells give the sets' cells, and the technique names its
    // kind.
    return {"Look at the sets of cells that hold one symbol more than they are many: " +
                ATechnique(step.technique) + ".",
            step.baseCells};
}

StepNudge AlternatingChainNudge(const Board& board, const Step& step, bool numbersMode) {
    const GridGeometry& geometry = board.geometry();
    // The first link's cell and value give the premise the chain starts from; only that cell is
    // shaded.
    return {"Look at what would follow were " + CellName(geometry, step.chain.front().cell) +
                " not " + SymbolName(step.chain.front().value, numbersMode) + ": " +
                ATechnique(step.technique) + ".",
            {step.chain.front().cell}};
}

StepNudge CellForcingNudge(const Board& board, const Step& step, bool) {
    const GridGeometry& geometry = board.geometry();
    // Only the forcing cell is shaded, with no symbols named, so the player must try each one.
    return {"Look at " + CellName(geometry, step.chain.front().cell) +
                ": whichever symbol it holds leads to the same conclusion (" +
                TechniqueName(step.technique) + ").",
            {step.chain.front().cell}};
}

StepNudge UnitForcingNudge(const Board& board, const Step& step, bool numbersMode) {
    const GridGeometry& geometry = board.geometry();
    // The symbol comes from the first link and the unit from the first unit. The base cells, the
    // symbol's places there, are shaded.
    return {"Look at the places of " + SymbolName(step.chain.front().value, numbersMode) + " in " +
                UnitName(geometry, step.units.front()) +
                ": each of them leads to the same conclusion (" + TechniqueName(step.technique) +
                ").",
            step.baseCells};
}

StepNudge TrialNudge(const Board& board, const Step& step, bool) {
    const GridGeometry& geometry = board.geometry();
    // Only the tried cell is named, not which of its symbols fails.
    return {"Look at " + CellName(geometry, step.chain.front().cell) +
                ": trying one of its symbols leaves no way to fill the grid (trial).",
            {step.chain.front().cell}};
}

StepNudge ContradictionNudge(const Board& board, const Step& step, bool) {
    const GridGeometry& geometry = board.geometry();
    // The cell comes from the chain's first link; the failing symbol is left for the player to
    // find.
    return {"Look at " + CellName(geometry, step.chain.front().cell) +
                ": one of its symbols would lead to a contradiction (" +
                TechniqueName(step.technique) + ").",
            {step.chain.front().cell}};
}

StepNudge NudgeOfStep(const Board& board, const Step& step, bool numbersMode) {
    // RowOf picks this technique's nudge function from the technique table.
    StepNudge nudge = RowOf(step.technique).nudge(board, step, numbersMode);
    // Sorting and removing repeats gives the ascending, repeat-free cells StepNudge promises.
    // CellsOfUnits repeats the cells where units cross, and base cells can come in any order.
    std::sort(nudge.cells.begin(), nudge.cells.end());
    nudge.cells.erase(std::unique(nudge.cells.begin(), nudge.cells.end()), nudge.cells.end());
    return nudge;
}

} // namespace game::inline engine::inline hints::inline words
