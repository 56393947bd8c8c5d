// Feeds outside bytes to every reader of tagged text: the primitives, the control file, the
// puzzle list and the puzzle file layout; a puzzle file the layout accepts is played by the
// engine as the game would play it.
#include "game/content/control_file.h"
#include "game/content/profiles.h"
#include "game/content/puzzle_file.h"
#include "game/content/puzzle_list.h"
#include "game/content/text_buffer.h"
#include "game/play/puzzle_engine.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The engine draws into this; nothing is kept.
class NoView : public game::CellView {
  public:
    void SetSymbol(int, const std::string&) override {}
    void SetSymbolColour(int, game::Color) override {}
    void SetPencil(int, const std::string&) override {}
    void SetBackground(int, game::Color) override {}
    void HideCell(int) override {}
    void HideHeadings() override {}
};

void Play(const game::TextBuffer& file, const game::PuzzleFileLayout& layout) {
    static game::GridState grid;
    static game::LabelState labels;
    static NoView view;
    static game::PuzzleEngine engine(grid, labels, view);
    game::ReadPuzzleGrid(file, layout, grid);
    grid.AutoPencil = true;
    engine.display.RefreshGrid();
    engine.checker.CheckGrid();
    const auto result = engine.solver.FindSolution([](bool) {});
    engine.ShowSolvedCells(result.before);
    engine.CopySolution();
    engine.ClearEntries();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game;
    static TextBuffer buffer; // shared, so stale bytes of earlier inputs stay behind the end
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (buffer.LoadBytes(bytes) != TextBuffer::LoadResult::Loaded) {
        return 0;
    }
    for (const char* key : {"#DIRECTORY=", "#PRODUCTNAME=", "#PLAYER:MESS", "#RECORD3="}) {
        buffer.FindKey(key);
        buffer.ReadQuoted();
        buffer.ReadNumber();
    }
    std::string error;
    ParseControlFile(buffer, error);
    ScanPuzzleList(buffer, error);
    ReadViewedCount(buffer, error);
    ScanProfileRecords(buffer, error);
    if (auto layout = ScanPuzzleFile(buffer, error)) {
        // Every position the writers would patch must lie inside the file.
        for (const auto& positions : {layout->solution, layout->problem, layout->progress}) {
            for (auto position : positions) {
                if (position >= buffer.end()) {
                    __builtin_trap();
                }
            }
        }
        if (layout->saveClock + 8 > buffer.end() || layout->bestTime + 8 > buffer.end()) {
            __builtin_trap();
        }
        Play(buffer, *layout);
    }
    buffer.WrittenLength();
    return 0;
}
