// Draws the play screen's command buttons with their glyphs, and its puzzle complete picture.

#include "tools/content-builder/play_pictures.h"

#include "tools/content-builder/art.h"
#include "tools/content-builder/palette.h"

#include <QPainterPath>
#include <QPolygonF>

namespace tools::inline content_builder {
namespace {

// Button size in design pixels; the card, glyph box and text box in DrawCommandButton are all laid
// out against these two numbers.
constexpr int BUTTON_WIDTH = 64;
constexpr int BUTTON_HEIGHT = 38;

// What a button's face carries besides its word.
enum class Glyph { None, Undo, Redo, Start, Pause };

// One row of the button table: the file the picture is saved as, the word on its face, the card's
// fill, and ink, the colour of both the word and the glyph.
struct Button {
    const char* file;
    const char* word;
    QColor fill;
    QColor ink;
    Glyph glyph;
};

// A curved arrow turning left (undo) or right (redo) inside `box`.
void DrawTurnArrow(QPainter& painter, const QRectF& box, const QColor& color, bool right) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // The arc's box starts 30% of the way down the glyph box and is 90% as tall, so only its upper
    // part lands inside it; with the 15 x 14 box at (4, 9) it spans x 6 to 17 and y 13.2 to 25.8.
    const QRectF arc(box.left() + 2, box.top() + box.height() * 0.3, box.width() - 4,
                     box.height() * 0.9);
    // Qt measures these angles in sixteenths of a degree: the arc runs counter-clockwise from 20
    // to 160 degrees, the upper hump of the ellipse, and ends a little above its middle on both
    // sides.
    painter.drawArc(arc, 20 * 16, 140 * 16);
    // The head sits on the end the arrow turns towards.
    const double x = right ? arc.right() - 1 : arc.left() + 1;
    // With the box above, the head is placed at x 16 for redo or x 7 for undo, and at y 18.5,
    // close to where the arc ends.
    const double y = arc.center().y() - 1;
    // dx mirrors the head: the triangle's points are offsets from (x, y) flipped left to right for
    // a right-turning arrow, and the third point, 5 below, makes the head point down.
    const double dx = right ? -1 : 1;
    // The head is filled rather than stroked, so the pen is dropped before it is drawn.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(
        QPolygonF({QPointF(x - 4 * dx, y - 3), QPointF(x + 4 * dx, y - 2), QPointF(x, y + 5)}));
    painter.restore();
}

void DrawGlyph(QPainter& painter, Glyph glyph, const QRectF& box, const QColor& color) {
    // Saved and restored so that the antialiasing, pen and brush set here do not carry over into
    // the word DrawCommandButton draws after the glyph.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    switch (glyph) {
    case Glyph::Undo:
    case Glyph::Redo:
        DrawTurnArrow(painter, box, color, glyph == Glyph::Redo);
        break;
    case Glyph::Start:
        // A play triangle; with the box (4, 9, 15, 14) its corners are (7, 11), (7, 21) and (17,
        // 16).
        painter.drawPolygon(
            QPolygonF({box.topLeft() + QPointF(3, 2), box.bottomLeft() + QPointF(3, -2),
                       QPointF(box.right() - 2, box.center().y())}));
        break;
    case Glyph::Pause:
        // Two bars, each 4 wide and 4 shorter than the box, 3 apart: x 7 to 11 and 14 to 18 in the
        // button's glyph box.
        painter.drawRect(QRectF(box.left() + 3, box.top() + 2, 4, box.height() - 4));
        painter.drawRect(QRectF(box.left() + 10, box.top() + 2, 4, box.height() - 4));
        break;
    case Glyph::None:
        break;
    }
    painter.restore();
}

QImage DrawCommandButton(const Button& button, int scale) {
    QImage image = NewPicture(BUTTON_WIDTH, BUTTON_HEIGHT, palette::White, scale);
    QPainter painter(&image);
    // The card spans x 1 to 60 and y 1 to 33, leaving 4 design pixels free on the right and 5
    // below.
    DrawCard(painter, QRectF(1, 1, BUTTON_WIDTH - 5, BUTTON_HEIGHT - 6), button.fill, palette::Ink);
    QRectF text(4, 3, BUTTON_WIDTH - 11, BUTTON_HEIGHT - 10);
    if (button.glyph != Glyph::None) {
        DrawGlyph(painter, button.glyph, QRectF(4, 9, 15, 14), button.ink);
        // Only the left edge moves, so the word keeps the right edge at 57 and gets 37 of the 53
        // design pixels, clear of the glyph box, which ends at 19.
        text.setLeft(20);
    }
    DrawFittedText(painter, text, button.word, SansFont(13, true), button.ink);
    return image;
}

QImage DrawPuzzleComplete(int scale) {
    // A single 240 x 76 picture: a saffron disc with the lark on the left, and two centred lines
    // of text in the 170-wide column to its right, ending at 232 inside the card's edge at 234.
    QImage image = NewPicture(240, 76, palette::White, scale);
    QPainter painter(&image);
    DrawCard(painter, QRectF(2, 2, 232, 68), palette::Paper, palette::Ink);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::Saffron);
    painter.drawEllipse(QRectF(10, 12, 48, 48));
    // The lark's box is the disc's box shrunk by 2 on every side.
    DrawLark(painter, QRectF(12, 14, 44, 44), palette::Ink);
    DrawFittedText(painter, QRectF(62, 10, 170, 32), "Puzzle complete!", SerifFont(16, true),
                   palette::Ink, Qt::AlignCenter);
    DrawFittedText(painter, QRectF(62, 44, 170, 18), "Well played!", SansFont(13, true),
                   palette::Teal, Qt::AlignCenter);
    return image;
}

} // namespace

std::vector<PlayPicture> DrawPlayPictures(int scale) {
    // Leaving and clearing in coral, the grid's tools in teal, the clock in saffron, and what
    // reaches outside the game in ink.
    const QColor coral = palette::Coral, teal = palette::Teal, saffron = palette::Saffron,
                 ink = palette::Ink, white = palette::White;
    // Each row becomes one picture, in this order; Start and Pause carry ink words on saffron, and
    // every other row carries white words.
    const Button buttons[] = {
        {"newpuzzlebutton.bmp", "New", coral, white, Glyph::None},
        {"resetbutton.bmp", "Reset", coral, white, Glyph::None},
        {"printbutton.bmp", "Print", ink, white, Glyph::None},
        {"undobutton.bmp", "Undo", teal, white, Glyph::Undo},
        {"redobutton.bmp", "Redo", teal, white, Glyph::Redo},
        {"numbutton.bmp", "1 2 3", teal, white, Glyph::None},
        {"letbutton.bmp", "A B C", teal, white, Glyph::None},
        {"pencilbutton.bmp", "Pencil", teal, white, Glyph::None},
        {"clearpencilbutton.bmp", "Clear", coral, white, Glyph::None},
        {"solutionbutton.bmp", "Solve", ink, white, Glyph::None},
        {"revealbutton.bmp", "Reveal", teal, white, Glyph::None},
        {"helpbutton.bmp", "Help", ink, white, Glyph::None},
        {"emailbutton.bmp", "Email", ink, white, Glyph::None},
        {"startclockbutton.bmp", "Start", saffron, ink, Glyph::Start},
        {"pauseclockbutton.bmp", "Pause", saffron, ink, Glyph::Pause},
    };
    std::vector<PlayPicture> pictures;
    for (const Button& button : buttons) {
        pictures.push_back({button.file, DrawCommandButton(button, scale)});
    }
    // The completion picture is appended after the fifteen buttons, so the list always holds
    // sixteen pictures.
    pictures.push_back({"puzzlecomplete.bmp", DrawPuzzleComplete(scale)});
    return pictures;
}

} // namespace tools::inline content_builder
