#pragma once

#include "game/engine/cell_notes.h"
#include "game/engine/seed_generator.h"
#include "game/play/play_flow.h"
#include "game/play/puzzle_engine.h"
#include "platform/headless/recording_dialogs.h"
#include "tests/game/engine/engine_fakes.h"
#include "tests/game/engine/grid_shapes.h"

#include <memory>
#include <string>

namespace game::inline engine::test {

// One game's engine and the play screen's flow around it, wired to recording stand-ins for the play
// screen, records and dialogs.
struct EngineRig {
    game::GridState grid;
    game::LabelState labels;
    RecordingCellView view;
    FakePlayScreen screen;
    RecordingRecords records;
    platform::RecordingDialogs dialogs;
    game::PuzzleEngine engine{grid, labels, view};
    game::GridDisplay& display = engine.display;
    game::AnswerChecker& checker = engine.checker;
    game::Solver& solver = engine.solver;
    game::PlayFlow flow{grid, engine, screen, records, dialogs};

    // Clears the model and lays out a grid: `cells` holds one character per cell in reading order,
    // '.' for an empty cell. Filled cells get the given ink, empty ones the entered ink.
    void Load(Shape shape, const std::string& cells) {
        display.ClearGridModel();
        grid.Shape = {shape.size, shape.acrossBox, shape.downBox};
        for (int k = 0; k < shape.size * shape.size; ++k) {
            const int label = game::LayoutIndex(k / shape.size, k % shape.size);
            const bool filled = k < static_cast<int>(cells.size()) && cells[k] != '.';
            grid.CellText[k] = filled ? std::string(1, cells[k]) : std::string();
            grid.CellInk[k] = filled ? game::Ink::Given : game::Ink::Entered;
            view.SetSymbol(label, grid.CellText[k]);
            view.SetSymbolColour(label, game::InkColour(grid.CellInk[k]));
            view.SetPencil(label, "");
        }
    }

    // How a solver run on the loaded grid ended: the grid, the number of beeps (one per search
    // cycle that did not end complete) and the message shown, empty when the grid was solved.
    struct SolveResult {
        std::string cells;
        int beeps;
        std::string message;
    };
    SolveResult SolveInSolverMode() {
        screen.puzzle.solverMode = true;
        grid.PlayState = game::SOLUTION_SHOWN;
        flow.FindSolution();
        const auto& shown = dialogs.messages();
        return {Cells(), static_cast<int>(dialogs.beeps().size()),
                shown.empty() ? std::string() : shown.back().text};
    }

    std::string Cells() const {
        std::string text;
        for (int r = 0; r < grid.Shape.size; ++r) {
            for (int c = 0; c < grid.Shape.size; ++c) {
                const std::string& cell = grid.CellText[game::CompactIndex(grid, r, c)];
                text += cell.empty() ? '.' : cell[0];
            }
        }
        return text;
    }
};

inline std::unique_ptr<EngineRig> MakeRig(Shape shape, const std::string& cells = "") {
    auto rig = std::make_unique<EngineRig>();
    rig->Load(shape, cells);
    return rig;
}

// A valid solution grid of each shape: 1..size in every row, each row shifted so that the columns
// and boxes hold every value once too.
inline std::string SolvedGrid(Shape shape) {
    std::string cells;
    for (int r = 0; r < shape.size; ++r) {
        const int shift = (r % shape.downBox) * shape.acrossBox + r / shape.downBox;
        for (int c = 0; c < shape.size; ++c) {
            cells += static_cast<char>('1' + (c + shift) % shape.size);
        }
    }
    return cells;
}

// The puzzle the generator makes for one request, drawing from `random` as it stands: one character
// per cell in reading order, a digit for a clue, a lower-case letter for a cell to solve.
inline std::string GeneratedPuzzle(game::Random& random, const game::SeedTable& seeds, Shape shape,
                                   const std::string& level, const std::string& folder) {
    game::GridState grid;
    grid.Shape = {shape.size, shape.acrossBox, shape.downBox};
    game::SeedGenerator generator(random, seeds);
    game::WorkGrid work{};
    generator.GeneratePuzzle(level, folder, grid, work);
    std::string cells;
    for (int k = 0; k < shape.size * shape.size; ++k) {
        cells += static_cast<char>(work[k]);
    }
    return cells;
}

// True when every row, column and box of `cells` holds 1..size once (digits or letters).
bool IsValidSolution(Shape shape, const std::string& cells);

} // namespace game::inline engine::test
