// saveundo, undo and redo over the grid's history.

#include "game/engine/cell_notes.h"
#include "game/play/cell_view.h"
#include "game/play/undo_steps.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using game::LayoutIndex;

// A CellView that keeps only the caption last set at each layout index, so the tests can check
// that undo and redo repaint the symbols and not just the grid; colours, pencil marks, backgrounds
// and hiding are dropped.
class SymbolView : public game::CellView {
  public:
    void SetSymbol(int layout, const std::string& caption) override { symbol[layout] = caption; }
    void SetSymbolColour(int, game::Color) override {}
    void SetPencil(int, const std::string&) override {}
    void SetBackground(int, game::Color) override {}
    void HideCell(int) override {}
    void HideHeadings() override {}

    std::array<std::string, game::LAYOUT_CELLS> symbol;
};

// A 4 x 4 grid and its history; typing goes the way the play screen does it.
struct History {
    game::GridState grid;
    game::LabelState labels;
    SymbolView view;
    // Members are built in declaration order, so this line stays after grid, labels and view to
    // have them built before UndoSteps is given them.
    game::UndoSteps undo{grid, labels, view};

    History() { grid.Shape = {4, 2, 2}; }

    // Moves the cursor to the cell's label and types there.
    void Type(int label, const std::string& symbol) {
        // The cursor is set before SaveUndo so the snapshot holds the cursor on the cell about to
        // change; the walk test's first undo expects the cursor back on row 1, column 1.
        labels.CursorLabel = label;
        // Dropping the redo steps before saving makes a change typed after an undo end the forward
        // history.
        undo.DropRedoSteps();
        undo.SaveUndo();
        grid.CellText[CellOf(label)] = symbol;
        view.SetSymbol(label, symbol);
    }
    // Changes the grid with no SaveUndo of its own, so the erase is only captured by the snapshot
    // that the next Type takes.
    void Erase(int label) {
        grid.CellText[CellOf(label)].clear();
        view.SetSymbol(label, "");
    }
    int CellOf(int label) const { return game::CellOfLabel(game::GeometryOf(grid.Shape), label); }
    // The grid in reading order, '.' for an empty cell.
    std::string Cells() const {
        std::string text;
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                // Reads through CompactIndex while Type writes through CellOfLabel, so the
                // expected strings only match if the two agree on every cell.
                const std::string& cell = grid.CellText[game::CompactIndex(grid, r, c)];
                text += cell.empty() ? '.' : cell[0];
            }
        }
        return text;
    }
    // Shorthands for the history's Position and Top, which a fresh history starts at 1 and a full
    // one keeps at or below 100.
    int n() const { return grid.Undo.Position; }
    int m() const { return grid.Undo.Top; }
};

TEST(UndoSteps, UndoAndRedoWalkBackAndForthThroughEveryEntry) {
    auto h = std::make_unique<History>();
    h->Type(0, "1");
    h->Type(1, "2");
    h->Type(LayoutIndex(1, 1), "3");
    EXPECT_EQ(h->Cells(), "12...3..........");
    EXPECT_EQ(h->n(), 4);

    struct Step {
        bool undo;
        bool moved;
        const char* cells;
        int cursor;
    };
    const int c3 = LayoutIndex(1, 1);
    const Step steps[] = {
        {true, true, "12..............", c3},  {true, true, "1...............", 1},
        {true, true, "................", 0},   {true, false, "................", 0},
        {false, true, "1...............", 1},  {false, true, "12..............", c3},
        {false, true, "12...3..........", c3}, {false, false, "12...3..........", c3},
        {true, true, "12..............", c3},
    };
    for (const Step& step : steps) {
        const bool moved = step.undo ? h->undo.Undo() : h->undo.Redo();
        EXPECT_EQ(moved, step.moved) << step.cells;
        EXPECT_EQ(h->Cells(), step.cells);
        // Index 5 of the cells string is row 1, column 1 (1 x 4 + 1), so the view must show "3"
        // exactly when the grid does.
        EXPECT_EQ(h->view.symbol[LayoutIndex(1, 1)], step.cells[5] == '.' ? "" : "3");
        EXPECT_EQ(h->labels.CursorLabel, step.cursor) << step.cells;
    }
}

TEST(UndoSteps, ANewEntryAfterAnUndoDropsTheRedoSteps) {
    auto h = std::make_unique<History>();
    h->Type(0, "1");
    h->Type(1, "2");
    h->Type(2, "3");
    h->undo.Undo();
    h->undo.Undo();
    EXPECT_EQ(h->Cells(), "1...............");
    h->Type(3, "4");
    EXPECT_EQ(h->Cells(), "1..4............");
    // Typing the 4 dropped the steps to "12" and "123", leaving the empty grid, "1" and "1..4".
    EXPECT_FALSE(h->undo.Redo());
    EXPECT_EQ(h->Cells(), "1..4............");
    EXPECT_TRUE(h->undo.Undo());
    EXPECT_EQ(h->Cells(), "1...............");
    EXPECT_TRUE(h->undo.Redo());
    EXPECT_EQ(h->Cells(), "1..4............");
    EXPECT_FALSE(h->undo.Redo());
    EXPECT_TRUE(h->undo.Undo());
    EXPECT_TRUE(h->undo.Undo());
    EXPECT_EQ(h->Cells(), "................");
    EXPECT_FALSE(h->undo.Undo());
}

TEST(UndoSteps, SnapshotsEqualToTheGridAreSkipped) {
    auto h = std::make_unique<History>();
    h->Type(0, "1");
    h->Type(0, "1"); // the same symbol again: recorded, but equal to the grid when undoing
    // Both Types are saved, so Position goes 1, 2, 3; the one undo then skips the second snapshot,
    // equal to the grid, and lands on the empty grid.
    EXPECT_EQ(h->n(), 3);
    EXPECT_TRUE(h->undo.Undo());
    EXPECT_EQ(h->Cells(), "................");
}

TEST(UndoSteps, AnEraseIsSeenByTheNextSnapshot) {
    auto h = std::make_unique<History>();
    h->Type(0, "1");
    h->Type(1, "2");
    h->Erase(0);
    h->Type(2, "3");
    EXPECT_EQ(h->Cells(), ".23.............");
    EXPECT_TRUE(h->undo.Undo());
    EXPECT_EQ(h->Cells(), ".2..............");
    EXPECT_TRUE(h->undo.Undo());
    EXPECT_EQ(h->Cells(), "1...............");
}

TEST(UndoSteps, UndoingBackToTheFirstSnapshotNeverRestoresTheEmptySlotBeforeIt) {
    auto h = std::make_unique<History>();
    h->grid.CellText[game::CompactIndex(h->grid, 3, 3)] = "4"; // a given
    h->Type(0, "1");
    h->Erase(0);
    // The grid equals the only snapshot: there is nothing to go back to, and the given stays.
    EXPECT_FALSE(h->undo.Undo());
    EXPECT_EQ(h->Cells(), "...............4");
    EXPECT_FALSE(h->undo.Redo());
    EXPECT_EQ(h->Cells(), "...............4");
}

TEST(UndoSteps, AFullHistoryDropsItsOldestSnapshots) {
    auto h = std::make_unique<History>();
    // 150 changes, alternating two cells through the symbols 1..4.
    std::vector<std::string> states{h->Cells()};
    for (int i = 0; i < 150; ++i) {
        // i % 2 alternates the first two cells, and '1' + (i / 2) % 4 moves each one to its next
        // symbol on its turn (cell 0 gets 1, 2, 3, 4, 1, ...), so every change alters the grid and
        // no snapshot is skipped as equal.
        h->Type(i % 2, std::string(1, static_cast<char>('1' + (i / 2) % 4)));
        states.push_back(h->Cells());
        EXPECT_LE(h->n(), 100);
        EXPECT_LE(h->m(), 100);
    }
    EXPECT_EQ(h->n(), 100);
    // The history holds the 98 states before the last 98 changes, and the current one.
    int undone = 0;
    while (h->undo.Undo()) {
        ++undone;
        // After k undos the grid is the state before the last k changes: states[149] first, then
        // states[52] after the 98th.
        EXPECT_EQ(h->Cells(), states[150 - undone]) << undone;
    }
    EXPECT_EQ(undone, 98);
    EXPECT_EQ(h->Cells(), states[52]);
    int redone = 0;
    while (h->undo.Redo()) {
        ++redone;
        EXPECT_EQ(h->Cells(), states[52 + redone]) << redone;
    }
    EXPECT_EQ(redone, 98);
    EXPECT_EQ(h->Cells(), states[150]);
}

TEST(UndoSteps, NothingToUndoOnAFreshHistory) {
    auto h = std::make_unique<History>();
    EXPECT_FALSE(h->undo.Undo());
    EXPECT_FALSE(h->undo.Redo());
    EXPECT_EQ(h->n(), 1);
    EXPECT_EQ(h->m(), 1);
}

} // namespace
