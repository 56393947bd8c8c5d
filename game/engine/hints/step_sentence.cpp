#include "game/engine/hints/step_sentence.h"

#include "game/engine/hints/hint_words.h"

#include <algorithm>
#include <bit>

namespace gridlark {
namespace {

std::vector<int> ChangedCells(const Step& step) {
    std::vector<int> cells;
    for (const Elimination& elimination : step.eliminations) {
        cells.push_back(elimination.cell);
    }
    return cells;
}

// The two values of a pair cell, "2 or 5".
std::string EitherOf(ValueSet values, bool numbersMode) {
    const int low = std::countr_zero(values) + 1;
    const int high = 16 - std::countl_zero(values);
    return SymbolName(low, numbersMode) + " or " + SymbolName(high, numbersMode);
}

} // namespace

Hint HintOfStep(const Board& board, const Step& step, bool numbersMode) {
    const GridGeometry& geometry = board.geometry();
    Hint hint;
    const std::string symbols = ValueList(step.values, numbersMode);
    const std::string removed = CellList(geometry, ChangedCells(step));
    const std::string base = CellList(geometry, step.baseCells);
    const std::string unit = step.units.empty() ? "" : UnitName(geometry, step.units.front());
    switch (step.technique) {
    case Technique::NakedSingle:
        hint.Sentence = Capitalised(CellName(geometry, step.placedCell)) + " must be " + symbols +
                        ": every other symbol is already in its row, column or box (naked single).";
        break;
    case Technique::HiddenSingle:
        hint.Sentence = Capitalised(CellName(geometry, step.placedCell)) + " must be " + symbols +
                        ": it is the only place for " + symbols + " in " + unit +
                        " (hidden single).";
        break;
    case Technique::Pointing:
    case Technique::Claiming:
        hint.Sentence = "In " + unit + ", " + symbols + " can only go in " +
                        UnitName(geometry, step.units.back()) + ", so " + symbols +
                        " can be removed from " + removed + " (locked candidates, " +
                        (step.technique == Technique::Pointing ? "pointing" : "claiming") + ").";
        break;
    case Technique::NakedPair:
    case Technique::NakedTriple:
        hint.Sentence = "In " + unit + ", " + base + " can only hold " + symbols +
                        " between them, so " + symbols + " can be removed from " + removed + " (" +
                        (step.technique == Technique::NakedPair ? "naked pair" : "naked triple") +
                        ").";
        break;
    case Technique::HiddenPair:
    case Technique::HiddenTriple:
        hint.Sentence =
            "In " + unit + ", " + symbols + " can only go in " + base +
            ", so every other symbol can be removed from " + removed + " (" +
            (step.technique == Technique::HiddenPair ? "hidden pair" : "hidden triple") + ").";
        break;
    case Technique::XWing:
    case Technique::Swordfish: {
        // Base lines first, then the cross lines: as many of each.
        const std::size_t lines = step.units.size() / 2;
        const std::vector<int> baseLines(step.units.begin(), step.units.begin() + lines);
        const std::vector<int> crossLines(step.units.begin() + lines, step.units.end());
        hint.Sentence = "In " + LineList(geometry, baseLines) + ", " + symbols +
                        " can only go in " + LineList(geometry, crossLines) + ", so " + symbols +
                        " can be removed from " + removed + " (" +
                        (step.technique == Technique::XWing ? "X-wing" : "swordfish") + ").";
        break;
    }
    case Technique::XYWing: {
        const int pivot = step.baseCells[0], a = step.baseCells[1], b = step.baseCells[2];
        hint.Sentence =
            Capitalised(CellName(geometry, pivot)) + " can only be " +
            EitherOf(board.candidates(pivot), numbersMode) + ", " + CellName(geometry, a) +
            " only " + EitherOf(board.candidates(a), numbersMode) + " and " +
            CellName(geometry, b) + " only " + EitherOf(board.candidates(b), numbersMode) +
            ", so one of the last two is " + symbols + " and " + symbols + " can be removed from " +
            removed + " (XY-wing).";
        break;
    }
    }
    std::vector<int> cells = step.baseCells;
    if (step.placedCell >= 0) {
        cells.push_back(step.placedCell);
    }
    for (int cell : ChangedCells(step)) {
        cells.push_back(cell);
    }
    for (int cell : cells) {
        hint.Cells.push_back(LayoutIndex(geometry.rowOf(cell), geometry.columnOf(cell)));
    }
    std::sort(hint.Cells.begin(), hint.Cells.end());
    hint.Cells.erase(std::unique(hint.Cells.begin(), hint.Cells.end()), hint.Cells.end());
    return hint;
}

} // namespace gridlark
