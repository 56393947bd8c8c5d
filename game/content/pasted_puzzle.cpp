// Reads a pasted line into a puzzle of its size with its one answer, and generates its grid.

#include "game/content/pasted_puzzle.h"

#include "game/content/puzzle_line.h"
#include "game/engine/grid_geometry.h"
#include "game/engine/hints/words/hint_words.h"
#include "game/engine/solution_count.h"

#include <algorithm>

namespace game::inline content {

namespace {

// The first unit, in the order rows, columns, boxes, that holds a clue twice: "row 1 holds 5
// twice"; empty when none does. The player can find and mend that, where "no answer" alone gives
// nothing to look for.
std::string FirstClash(const GridGeometry& geometry, const std::vector<int>& clues) {
    for (std::size_t unit = 0; unit < geometry.units().size(); ++unit) {
        std::vector<bool> seen(static_cast<std::size_t>(geometry.size()) + 1, false);
        for (int cell : geometry.unit(static_cast<int>(unit))) {
            const int value = clues[static_cast<std::size_t>(cell)];
            if (value != 0 && seen[static_cast<std::size_t>(value)]) {
                return UnitName(geometry, static_cast<int>(unit)) + " holds " +
                       std::to_string(value) + " twice";
            }
            seen[static_cast<std::size_t>(value)] = true;
        }
    }
    return {};
}

} // namespace

PastedPuzzle ReadPastedPuzzle(std::string_view text) {
    const auto cells = std::count_if(text.begin(), text.end(), [](char ch) {
        return ch != ' ' && ch != '\t' && ch != '\r' && ch != '\n';
    });
    PastedPuzzle pasted;
    for (const PuzzleType& type : PuzzleTypes()) {
        if (cells == type.shape.cells()) {
            pasted.type = &type;
        }
    }
    if (!pasted.type) {
        pasted.problem = "The clipboard holds no puzzle: a puzzle is one line of 81, 64, 36 or 16 "
                         "cells, each its symbol, or \".\" or \"0\" for an empty cell.";
        return pasted;
    }
    const PuzzleType& type = *pasted.type;
    PuzzleLineRead read = ReadPuzzleLine(text, type.shape.cells(), type.shape.size);
    if (!read.problem.empty()) {
        pasted.problem = read.problem;
        return pasted;
    }
    pasted.clues = std::move(read.values);
    const GridGeometry& geometry = GeometryOf(type.shape);
    if (const std::string clash = FirstClash(geometry, pasted.clues); !clash.empty()) {
        pasted.problem = "This " + type.name + " puzzle has no answer: " + clash + ".";
        return pasted;
    }
    const std::vector<std::vector<int>> answers = FindSolutions(geometry, pasted.clues, 2);
    if (answers.empty()) {
        pasted.problem = "This " + type.name + " puzzle has no answer.";
    } else if (answers.size() > 1) {
        pasted.problem = "This " + type.name + " puzzle has more than one answer.";
    } else {
        pasted.answer = answers.front();
    }
    return pasted;
}

bool IsPastedPuzzle(std::string_view serialNumber) {
    return serialNumber.size() > 3 && serialNumber[3] == PASTED_LEVEL;
}

void PastedPuzzleGenerator::GeneratePuzzle(const std::string&, const std::string&, const GridState&,
                                           WorkGrid& work) {
    // Reading order is the generator's compact order: a clue as its digit, a cell to solve as
    // its answer's letter.
    for (std::size_t i = 0; i < puzzle_.answer.size() && i < work.size(); ++i) {
        work[i] = static_cast<std::uint16_t>(puzzle_.clues[i] != 0 ? '0' + puzzle_.clues[i]
                                                                   : 'a' - 1 + puzzle_.answer[i]);
    }
}

} // namespace game::inline content
