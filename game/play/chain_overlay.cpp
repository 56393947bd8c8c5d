// Places a hint chain's tags, lines and end frame over the grid's cell labels, up to the link the
// player has walked to.

#include "game/play/chain_overlay.h"

#include "game/engine/symbols.h"

#include <algorithm>
#include <map>

namespace gridlark {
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
// A cell holds up to three tags, one above the other.
constexpr int TAG_ROWS = 3;

void HideControl(platform::forms::Control& control) {
    control.Visible = false;
}

struct Centre {
    int x;
    int y;
};

Centre CentreOf(const platform::forms::Label& cell) {
    return {cell.Left() + cell.Width() / 2, cell.Top() + cell.Height() / 2};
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

void ChainOverlay::AddTo(platform::forms::Form& form) {
    // Lines first, so the tags lie over them.
    for (int i = 0; i < MAX_MARKS; ++i) {
        lines_[i] = &form.Add<platform::forms::Line>("chainline", i);
        lines_[i]->Visible = false;
    }
    for (int i = 0; i < 4; ++i) {
        endFrame_[i] = &form.Add<platform::forms::Line>("chainend", i);
        endFrame_[i]->Visible = false;
    }
    for (int i = 0; i < MAX_MARKS; ++i) {
        marks_[i] = &form.Add<platform::forms::Label>("chainmark", i);
        marks_[i]->Visible = false;
    }
}

void ChainOverlay::Show(const ChainDrawing& chain, int walked, const LabelCellView::Labels& cells,
                        bool numbersMode) {
    Hide();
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
    std::map<std::int32_t, int> tagsInCell;
    for (int i = 0; i < shown; ++i) {
        const ChainMark& mark = chain.Marks[i];
        const platform::forms::Label& cell = *cells[mark.Layout];
        const int row = std::min(TAG_ROWS - 1, tagsInCell[mark.Layout]++);
        const int height = cell.Height() / TAG_ROWS;
        platform::forms::Label& tag = *marks_[i];
        tag.Move(cell.Left() + cell.Width() / 12, cell.Top() + row * height + cell.Height() / 24,
                 cell.Width() * 5 / 6, height);
        tag.Caption = ChainMarkCaption(mark, numbersMode);
        tag.FontSize = cell.FontSize() * 1.1;
        tag.FontBold = true;
        tag.ForeColor = mark.On ? ON_INK : OFF_INK;
        tag.BackStyle = platform::forms::BackStyle::Opaque;
        tag.BackColor = walked > 0 && mark.Number == walked ? CURRENT_BACK : TAG_BACK;
        tag.Alignment = platform::forms::Alignment::Center;
        tag.Visible = true;
    }
    int used = 0;
    for (const ChainLine& link : chain.Lines) {
        if (link.To >= shown || used == MAX_MARKS) {
            continue;
        }
        const Centre from = CentreOf(*cells[chain.Marks[link.From].Layout]);
        const Centre to = CentreOf(*cells[chain.Marks[link.To].Layout]);
        Draw(*lines_[used++], from.x, from.y, to.x, to.y, link.Strong ? STRONG_LINE : WEAK_LINE,
             link.Strong ? STRONG_WIDTH : WEAK_WIDTH);
    }
    if (chain.End >= 0 && shown == count) {
        const platform::forms::Label& cell = *cells[chain.End];
        const int left = cell.Left(), top = cell.Top();
        const int right = left + cell.Width(), bottom = top + cell.Height();
        Draw(*endFrame_[0], left, top, right, top, END_FRAME, END_WIDTH);
        Draw(*endFrame_[1], right, top, right, bottom, END_FRAME, END_WIDTH);
        Draw(*endFrame_[2], right, bottom, left, bottom, END_FRAME, END_WIDTH);
        Draw(*endFrame_[3], left, bottom, left, top, END_FRAME, END_WIDTH);
    }
}

void ChainOverlay::Hide() {
    for (platform::forms::Line* line : lines_) {
        HideControl(*line);
    }
    for (platform::forms::Line* line : endFrame_) {
        HideControl(*line);
    }
    for (platform::forms::Label* mark : marks_) {
        HideControl(*mark);
    }
}

} // namespace gridlark
