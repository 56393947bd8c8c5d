// Places a hint's tags, lines, end frame and removals over the grid's cell labels, up to the chain
// link the player has walked to.

#include "game/play/hint_overlay.h"

#include "game/engine/cell_notes.h"
#include "game/engine/symbols.h"

#include <algorithm>
#include <map>
#include <vector>

namespace game::inline play {
namespace {

// Inks (0x00BBGGRR): what a cell would hold in dark green, what it would not in dark red; both
// read at more than 7:1 on the tags' white and on the current link's yellow.
constexpr Color ON_INK = 0x006000;
constexpr Color OFF_INK = 0x0000A0;
constexpr Color TAG_BACK = 0xFFFFFF;
constexpr Color CURRENT_BACK = 0x80FFFF;
constexpr Color STRONG_LINE = 0x00A000;
constexpr Color WEAK_LINE = 0x808080;
constexpr Color END_FRAME = 0x0000E0;
constexpr int STRONG_WIDTH = 3;
constexpr int WEAK_WIDTH = 1;
constexpr int END_WIDTH = 3;
// A cell's tags stand in up to four rows at its bottom.
constexpr int TAG_ROWS = 4;

void HideControl(platform::forms::Control& control) {
    control.Visible = false;
}

struct Centre {
    int x;
    int y;
};

Centre CentreOf(const platform::forms::Label& tag) {
    return {tag.Left() + tag.Width() / 2, tag.Top() + tag.Height() / 2};
}

// Puts `tag`, the `index`th of the `count` tags its cell holds, in its place: two to a row, the
// rows ending at the bottom of the cell, and a cell's only tag across the row.
void PlaceTag(platform::forms::Label& tag, const platform::forms::Label& cell, int index,
              int count) {
    const int margin = cell.Height() / 24;
    const int height = (cell.Height() - 2 * margin) / TAG_ROWS;
    const int rows = std::min(TAG_ROWS, (count + 1) / 2);
    const int row = std::min(index / 2, TAG_ROWS - 1);
    const int rowWidth = cell.Width() * 11 / 12;
    const int width = count == 1 ? rowWidth : rowWidth / 2;
    tag.Move(cell.Left() + cell.Width() / 24 + (index % 2) * width,
             cell.Top() + cell.Height() - margin - (rows - row) * height, width, height);
    // A half row's tag in a slightly smaller size, so "12=7" fits it.
    tag.FontSize = count == 1 ? cell.FontSize() : cell.FontSize() * 0.85;
    tag.FontBold = true;
    tag.BackStyle = platform::forms::BackStyle::Opaque;
    tag.Alignment = platform::forms::Alignment::Center;
    tag.Visible = true;
}

void Draw(platform::forms::Line& line, int x1, int y1, int x2, int y2, Color colour, int width) {
    line.X1 = x1;
    line.Y1 = y1;
    line.X2 = x2;
    line.Y2 = y2;
    line.BorderColor = colour;
    line.BorderWidth = width;
    line.Visible = true;
}

} // namespace

std::string ChainMarkCaption(const ChainMark& mark, bool numbersMode) {
    return std::to_string(mark.Number) + (mark.On ? "=" : "\u2260") +
           std::string(1, SymbolOf(mark.Value, numbersMode));
}

std::string RemovalCaption(NoteMask removed, bool numbersMode) {
    std::string caption = "\u2260";
    const std::size_t first = caption.size();
    for (int value = 1; value <= 16; ++value) {
        if (removed & NoteBit(value)) {
            if (caption.size() > first) {
                caption += ',';
            }
            caption += SymbolOf(value, numbersMode);
        }
    }
    return caption;
}

void HintOverlay::AddLinesTo(platform::forms::Form& form) {
    for (int i = 0; i < MAX_MARKS; ++i) {
        lines_[i] = &form.Add<platform::forms::Line>("chainline", i);
        lines_[i]->Visible = false;
    }
    for (int i = 0; i < 4; ++i) {
        endFrame_[i] = &form.Add<platform::forms::Line>("chainend", i);
        endFrame_[i]->Visible = false;
    }
}

void HintOverlay::AddTagsTo(platform::forms::Form& form) {
    for (int i = 0; i < MAX_MARKS; ++i) {
        marks_[i] = &form.Add<platform::forms::Label>("chainmark", i);
        marks_[i]->Visible = false;
    }
    for (int i = 0; i < MAX_MARKS; ++i) {
        removals_[i] = &form.Add<platform::forms::Label>("hintremoval", i);
        removals_[i]->Visible = false;
    }
}

void HintOverlay::Show(const Hint& hint, int walked, const GridGeometry& geometry,
                       const LabelCellView::Labels& cells, bool numbersMode) {
    Hide();
    const auto labelOf = [&](std::int32_t cell) -> const platform::forms::Label& {
        return *cells[LabelOf(geometry, cell)];
    };
    const ChainDrawing& chain = hint.Chain;
    const int count = std::min<int>(MAX_MARKS, static_cast<int>(chain.Marks.size()));
    // The marks of the links walked so far: marks come in link order, and a link may have several
    // (a nested forcing chain's branch step, one for each candidate it removes).
    int shown = count;
    if (walked > 0) {
        shown = 0;
        while (shown < count && chain.Marks[shown].Number <= walked) {
            ++shown;
        }
    }
    const bool whole = shown == count;
    // The removals show with the whole step.
    std::vector<const CellChange*> removals;
    for (const CellChange& change : hint.Changes) {
        if (whole && change.Removed && removals.size() < MAX_MARKS) {
            removals.push_back(&change);
        }
    }
    // A cell's tags: its links' in order, then its removal.
    std::map<std::int32_t, int> tagsOfCell;
    for (int i = 0; i < shown; ++i) {
        ++tagsOfCell[chain.Marks[i].Cell];
    }
    for (const CellChange* change : removals) {
        ++tagsOfCell[change->Cell];
    }
    std::map<std::int32_t, int> placed;
    for (int i = 0; i < shown; ++i) {
        const ChainMark& mark = chain.Marks[i];
        platform::forms::Label& tag = *marks_[i];
        PlaceTag(tag, labelOf(mark.Cell), placed[mark.Cell]++, tagsOfCell[mark.Cell]);
        tag.Caption = ChainMarkCaption(mark, numbersMode);
        tag.ForeColor = mark.On ? ON_INK : OFF_INK;
        tag.BackColor = walked > 0 && mark.Number == walked ? CURRENT_BACK : TAG_BACK;
    }
    for (std::size_t i = 0; i < removals.size(); ++i) {
        const CellChange& change = *removals[i];
        platform::forms::Label& tag = *removals_[i];
        PlaceTag(tag, labelOf(change.Cell), placed[change.Cell]++, tagsOfCell[change.Cell]);
        tag.Caption = RemovalCaption(change.Removed, numbersMode);
        tag.ForeColor = OFF_INK;
        tag.BackColor = TAG_BACK;
    }
    int used = 0;
    for (const ChainLine& link : chain.Lines) {
        if (link.To >= shown || link.From >= shown || used == MAX_MARKS) {
            continue;
        }
        const Centre from = CentreOf(*marks_[link.From]);
        const Centre to = CentreOf(*marks_[link.To]);
        Draw(*lines_[used++], from.x, from.y, to.x, to.y, link.Strong ? STRONG_LINE : WEAK_LINE,
             link.Strong ? STRONG_WIDTH : WEAK_WIDTH);
    }
    if (chain.End >= 0 && whole) {
        const platform::forms::Label& cell = labelOf(chain.End);
        const int left = cell.Left(), top = cell.Top();
        const int right = left + cell.Width(), bottom = top + cell.Height();
        Draw(*endFrame_[0], left, top, right, top, END_FRAME, END_WIDTH);
        Draw(*endFrame_[1], right, top, right, bottom, END_FRAME, END_WIDTH);
        Draw(*endFrame_[2], right, bottom, left, bottom, END_FRAME, END_WIDTH);
        Draw(*endFrame_[3], left, bottom, left, top, END_FRAME, END_WIDTH);
    }
}

void HintOverlay::Hide() {
    for (platform::forms::Line* line : lines_) {
        HideControl(*line);
    }
    for (platform::forms::Line* line : endFrame_) {
        HideControl(*line);
    }
    for (platform::forms::Label* mark : marks_) {
        HideControl(*mark);
    }
    for (platform::forms::Label* removal : removals_) {
        HideControl(*removal);
    }
}

} // namespace game::inline play
