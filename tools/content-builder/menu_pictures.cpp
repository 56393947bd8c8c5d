// Draws the menu picture's backdrop, an icon inside each hot area, and the help picture's
// buttons.

#include "tools/content-builder/menu_pictures.h"

#include "platform/forms/design_area.h"
#include "tools/content-builder/art.h"
#include "tools/content-builder/palette.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace tools::inline content_builder {

namespace {

constexpr int WIDTH = platform::forms::DESIGN_WIDTH;
constexpr int HEIGHT = platform::forms::DESIGN_HEIGHT;
// This is the height of the dark band at the top of both pictures. The faint grid starts at its
// lower edge, and the menu panel is kept at least 12 pixels below it.
constexpr int BAND = 132;

// Paper with a faint grid, and the dawn band across the top with the sun and three larks.
void DrawBackdrop(QPainter& painter, const QString& heading, const QString& subheading) {
    painter.fillRect(0, 0, WIDTH, HEIGHT, palette::Paper);
    QColor faint = palette::PaperDeep;
    painter.setPen(QPen(faint, 1));
    // Lines are spaced every 32 pixels, anchored at x 0 and at y BAND, so the grid hangs from the
    // band's lower edge and never enters the band.
    for (int x = 0; x < WIDTH; x += 32) {
        painter.drawLine(x, BAND, x, HEIGHT);
    }
    for (int y = BAND; y < HEIGHT; y += 32) {
        painter.drawLine(0, y, WIDTH, y);
    }

    QLinearGradient dawn(0, 0, 0, BAND);
    dawn.setColorAt(0, palette::Ink);
    dawn.setColorAt(1, palette::InkSoft);
    painter.fillRect(0, 0, WIDTH, BAND, dawn);
    painter.setRenderHint(QPainter::Antialiasing);
    // The glow is centred on the band's bottom edge at x 900, the same centre as the sun's half
    // disc. Its colour stops repeat Saffron's red, green and blue with falling alpha, fading to
    // nothing at radius 140, which is well inside the rectangle from x 700 that it is painted
    // into.
    QRadialGradient glow(QPointF(900, BAND), 140);
    glow.setColorAt(0, palette::Saffron);
    glow.setColorAt(0.45, QColor(0xE9, 0xC4, 0x6A, 120));
    glow.setColorAt(1, QColor(0xE9, 0xC4, 0x6A, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawRect(QRectF(700, 0, 324, BAND));
    painter.setBrush(palette::Saffron);
    // Qt measures angles in sixteenths of a degree, so 0 to 180 * 16 is the upper half of the
    // 100-pixel circle centred at (900, BAND). The saffron stripe drawn next covers the chord's
    // bottom 4 pixels.
    painter.drawChord(QRectF(850, BAND - 50, 100, 100), 0, 180 * 16);
    painter.fillRect(0, BAND - 4, WIDTH, 4, palette::Saffron);

    // The two smaller larks use Paper's colour with lower alpha than this one.
    DrawLark(painter, QRectF(760, 18, 70, 70), palette::Paper);
    DrawLark(painter, QRectF(700, 56, 40, 40), QColor(0xF7, 0xF1, 0xE3, 200));
    DrawLark(painter, QRectF(960, 30, 34, 34), QColor(0xF7, 0xF1, 0xE3, 170));

    // The heading rectangle ends at x 660, short of the larks and the glow that begin at x 700.
    DrawFittedText(painter, QRectF(40, 14, 620, 70), heading, SerifFont(60, true), palette::Paper,
                   Qt::AlignLeft | Qt::AlignVCenter);
    DrawFittedText(painter, QRectF(44, 84, 620, 32), subheading, SansFont(20), palette::Saffron,
                   Qt::AlignLeft | Qt::AlignVCenter);
}

enum class Glyph { Grid, Solver, Help, Hints, Print, Profile, Scores, Quit, Lark };

// Only Grid passes size and the box dimensions on, to DrawGridGlyph. The other glyphs leave the
// defaults unused.
struct GlyphChoice {
    Glyph glyph;
    int size = 9;
    int boxWidth = 3;
    int boxHeight = 3;
};

// Exact action names are tested first, then any action containing "score" in any case, so "High
// Scores" would get the cup. Anything unmatched falls back to the lark. Grid choices give the side
// and box size: "8s" is an 8-cell grid of boxes 4 wide and 2 high.
GlyphChoice GlyphFor(const QString& action) {
    if (action == "Classic") {
        return {Glyph::Grid, 9, 3, 3};
    }
    if (action == "8s") {
        return {Glyph::Grid, 8, 4, 2};
    }
    if (action == "Mini") {
        return {Glyph::Grid, 6, 3, 2};
    }
    if (action == "Junior") {
        return {Glyph::Grid, 4, 2, 2};
    }
    if (action == "Solver") {
        return {Glyph::Solver};
    }
    if (action == "Help") {
        return {Glyph::Help};
    }
    if (action == "Hints and Tips") {
        return {Glyph::Hints};
    }
    if (action == "Print Instructions") {
        return {Glyph::Print};
    }
    if (action == "Profile") {
        return {Glyph::Profile};
    }
    if (action == "Quit") {
        return {Glyph::Quit};
    }
    if (action.contains("Score", Qt::CaseInsensitive)) {
        return {Glyph::Scores};
    }
    return {Glyph::Lark};
}

// Each glyph is drawn in the largest square centred in `box`. The painter is saved and restored,
// so the pens, brushes and fonts set in each case do not reach the caller's later drawing.
void DrawGlyph(QPainter& painter, const QRectF& box, const GlyphChoice& choice) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    double side = std::min(box.width(), box.height());
    QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    // The stroke width grows with the square but never drops below 2: a 70-pixel square gets 5,
    // and a 20-pixel one gets 2.
    QPen pen(palette::Ink, std::max(2.0, side / 14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (choice.glyph) {
    case Glyph::Grid:
        DrawGridGlyph(painter, square, choice.size, choice.boxWidth, choice.boxHeight, palette::Ink,
                      palette::White);
        break;
    case Glyph::Solver: {
        // The small 4-cell grid takes the upper-left three quarters, and a teal lens sits over its
        // lower right. The lens's translucent fill repeats Teal's colour at alpha 50.
        DrawGridGlyph(painter, square.adjusted(0, 0, -side * 0.25, -side * 0.25), 4, 2, 2,
                      palette::InkSoft, palette::White);
        painter.setPen(QPen(palette::Teal, side / 9, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(QColor(0x2A, 0x9D, 0x8F, 50));
        QRectF lens(square.left() + side * 0.4, square.top() + side * 0.4, side * 0.4, side * 0.4);
        painter.drawEllipse(lens);
        painter.drawLine(lens.bottomRight() - QPointF(side * 0.05, side * 0.05),
                         square.bottomRight() - QPointF(side * 0.02, side * 0.02));
        break;
    }
    case Glyph::Help:
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette::Teal);
        painter.drawEllipse(square.adjusted(2, 2, -2, -2));
        painter.setPen(palette::White);
        painter.setFont(SerifFont(side * 0.7, true));
        painter.drawText(square, Qt::AlignCenter, "?");
        break;
    case Glyph::Hints: {
        painter.setPen(pen);
        painter.setBrush(palette::Saffron);
        QRectF bulb(square.left() + side * 0.2, square.top() + side * 0.05, side * 0.6, side * 0.6);
        painter.drawEllipse(bulb);
        painter.setBrush(palette::Ink);
        painter.drawRect(QRectF(square.left() + side * 0.36, square.top() + side * 0.68,
                                side * 0.28, side * 0.2));
        break;
    }
    case Glyph::Print: {
        painter.setPen(pen);
        painter.setBrush(palette::White);
        painter.drawRect(QRectF(square.left() + side * 0.25, square.top() + side * 0.05, side * 0.5,
                                side * 0.4));
        painter.setBrush(palette::InkSoft);
        painter.drawRoundedRect(QRectF(square.left() + side * 0.08, square.top() + side * 0.4,
                                       side * 0.84, side * 0.35),
                                side * 0.06, side * 0.06);
        painter.setBrush(palette::White);
        painter.drawRect(QRectF(square.left() + side * 0.25, square.top() + side * 0.62, side * 0.5,
                                side * 0.33));
        break;
    }
    case Glyph::Profile:
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette::Teal);
        painter.drawEllipse(
            QRectF(square.left() + side * 0.3, square.top() + side * 0.05, side * 0.4, side * 0.4));
        painter.drawChord(
            QRectF(square.left() + side * 0.1, square.top() + side * 0.5, side * 0.8, side * 0.9),
            0, 180 * 16);
        break;
    case Glyph::Scores: {
        painter.setPen(pen);
        painter.setBrush(palette::Saffron);
        QPainterPath cup;
        cup.moveTo(square.left() + side * 0.2, square.top() + side * 0.08);
        cup.lineTo(square.right() - side * 0.2, square.top() + side * 0.08);
        cup.cubicTo(square.right() - side * 0.2, square.top() + side * 0.55,
                    square.left() + side * 0.2, square.top() + side * 0.55,
                    square.left() + side * 0.2, square.top() + side * 0.08);
        painter.drawPath(cup);
        painter.drawLine(QPointF(square.center().x(), square.top() + side * 0.45),
                         QPointF(square.center().x(), square.top() + side * 0.75));
        painter.drawRect(QRectF(square.left() + side * 0.3, square.top() + side * 0.75, side * 0.4,
                                side * 0.15));
        break;
    }
    case Glyph::Quit: {
        painter.setPen(QPen(palette::Coral, side / 9, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        QRectF ring = square.adjusted(side * 0.12, side * 0.16, -side * 0.12, -side * 0.08);
        // The arc starts at 120 degrees and sweeps 300, leaving a 60-degree gap at the top centred
        // on 90 degrees. The vertical line drawn next stands in that gap.
        painter.drawArc(ring, 120 * 16, 300 * 16);
        painter.drawLine(QPointF(square.center().x(), square.top() + side * 0.05),
                         QPointF(square.center().x(), square.center().y()));
        break;
    }
    case Glyph::Lark:
        DrawLark(painter, square, palette::Ink);
        break;
    }
    painter.restore();
}

// An icon drawn strictly inside its hot area: the exclusive bounds leave the edge pixels out.
void DrawIcon(QPainter& painter, const IconArt& icon) {
    // Bounds are exclusive, so a hot area with left 100 and right 300 covers x 101 to 299.
    // Insetting by 2 gives a card from 102 to 298, one pixel clear of both edge pixels.
    QRectF inside(icon.left + 2, icon.top + 2, icon.right - icon.left - 4,
                  icon.bottom - icon.top - 4);
    // Areas too small to hold a card 8 pixels wide and high get no icon at all.
    if (inside.width() < 8 || inside.height() < 8) {
        return;
    }
    GlyphChoice choice = GlyphFor(icon.action);
    // Only the quit glyph gets the coral outline of an action that leaves.
    bool leaves = choice.glyph == Glyph::Quit;
    DrawCard(painter, inside, palette::White, leaves ? palette::Coral : palette::Ink);
    QString label = icon.title.isEmpty() ? icon.action : icon.title;
    QRectF content = inside.adjusted(6, 6, -6, -6);
    // Tall areas stack the glyph above the label, and wide ones put it on the left. Content of 180
    // x 120 is tall (120 > 108), so the glyph is min(180, 74.4) = 74.4 square with the label
    // below. Content of 180 x 80 is wide, giving a 72-pixel glyph with the label starting 8 pixels
    // to its right.
    bool tall = content.height() > content.width() * 0.6;
    if (tall) {
        double glyphSide = std::min(content.width(), content.height() * 0.62);
        QRectF glyph(content.center().x() - glyphSide / 2, content.top(), glyphSide, glyphSide);
        DrawGlyph(painter, glyph, choice);
        QRectF text(content.left(), glyph.bottom() + 2, content.width(),
                    content.bottom() - glyph.bottom() - 2);
        DrawFittedText(painter, text, label, SansFont(17, true), palette::Ink);
    } else {
        double glyphSide = std::min(content.height(), content.width() * 0.4);
        QRectF glyph(content.left(), content.center().y() - glyphSide / 2, glyphSide, glyphSide);
        DrawGlyph(painter, glyph, choice);
        QRectF text(glyph.right() + 8, content.top(), content.right() - glyph.right() - 8,
                    content.height());
        DrawFittedText(painter, text, label, SansFont(19, true), palette::Ink,
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
    }
}

void DrawButton(QPainter& painter, const QRect& area, const QString& text, const QColor& fill) {
    // The same 2-pixel inset used for the icons keeps the button's card inside its exclusive-bound
    // area.
    QRectF inside(area.left() + 2, area.top() + 2, area.width() - 4, area.height() - 4);
    DrawCard(painter, inside, fill, palette::Ink);
    DrawFittedText(painter, inside.adjusted(6, 2, -6, -2), text, SansFont(17, true),
                   palette::White);
}

} // namespace

QImage DrawFrontend(const MenuLayout& layout, int scale) {
    QImage image = NewPicture(WIDTH, HEIGHT, palette::Paper, scale);
    QPainter painter(&image);
    DrawBackdrop(painter, layout.productName, "Sudoku for every kind of morning");

    // The panel under the list, its labels and buttons.
    const double panelTop = std::max(layout.box.y() - 32.0, BAND + 12.0);
    QRectF panel(layout.box.x() - 206, panelTop, std::min(412.0, 1016.0 - (layout.box.x() - 206)),
                 layout.box.y() + 388 - panelTop);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette::PaperDeep, 2));
    painter.setBrush(QColor(0xFF, 0xFF, 0xFF, 150));
    painter.drawRoundedRect(panel, 18, 18);

    // Icons are drawn after the panel, so an icon that overlaps it lies on top.
    for (const IconArt& icon : layout.icons) {
        DrawIcon(painter, icon);
    }
    return image;
}

QImage DrawHelpScreen(const QString& productName, int scale) {
    QImage image = NewPicture(WIDTH, HEIGHT, palette::Paper, scale);
    QPainter painter(&image);
    DrawBackdrop(painter, "How to play", productName + ": Sudoku for every kind of morning");

    struct Section {
        const char* heading;
        const char* text;
    };
    const Section sections[] = {
        {"The puzzle",
         "Fill every empty square so that each row, each column and each outlined box holds "
         "every symbol exactly once. Classic grids use 1 to 9 in boxes of 3 x 3; Eight uses 1 "
         "to 8 in boxes four wide and two high; Mini uses 1 to 6 and Junior 1 to 4."},
        {"Choosing a puzzle",
         "Click a puzzle type on the menu, pick a row from the list and click Play. A \"New\" "
         "row makes a fresh puzzle at that level. Puzzles you have finished show your best "
         "time."},
        {"Playing",
         "Click a square and type a number, or a letter A to I in letters mode. Right-click a "
         "square to see its pencil marks. Undo and Redo step through your changes, and the "
         "clock runs against the target time shown beside the grid."},
        {"Players and scores",
         "Five player profiles each keep a name and a running score. Finishing a puzzle adds to "
         "the current player's total: harder levels and quicker solutions score more. Click "
         "Profile on the menu to change player."},
        {"The solver",
         "Type in a puzzle from a newspaper or a book and let the solver finish it, or find out "
         "why it cannot be solved."},
        {"Printing and quick exit",
         "Print a puzzle as a PDF page with four copies, or e-mail it to a friend. Press F1 at "
         "any time to hide the game at once."},
    };
    painter.setRenderHint(QPainter::Antialiasing);
    const double columnWidth = 440;
    // Sections 0 to 2 fill the left column at x 48, and sections 3 to 5 fill the right column at x
    // 532. Each row is 160 lower, giving tops of 160, 320 and 480. Each card starts 10 above its
    // heading and is 148 high, leaving 12 pixels between cards in a column.
    for (size_t i = 0; i < std::size(sections); ++i) {
        double left = i < 3 ? 48 : 532;
        double top = 160 + (i % 3) * 160;
        QRectF card(left - 14, top - 10, columnWidth + 28, 148);
        painter.setPen(QPen(palette::PaperDeep, 2));
        painter.setBrush(QColor(0xFF, 0xFF, 0xFF, 170));
        painter.drawRoundedRect(card, 14, 14);
        DrawFittedText(painter, QRectF(left, top, columnWidth, 30), sections[i].heading,
                       SerifFont(24, true), palette::Ink, Qt::AlignLeft | Qt::AlignVCenter);
        DrawFittedText(painter, QRectF(left, top + 34, columnWidth, 100), sections[i].text,
                       SansFont(16), palette::InkSoft,
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    }
    // The closing line is 760 wide from x 48, so it ends at 808, clear of the buttons that start
    // at x 852.
    DrawFittedText(painter, QRectF(48, 660, 760, 60),
                   "Print these instructions with the button on the right, or click Back to "
                   "return to the menu.",
                   SansFont(17), palette::InkSoft, Qt::AlignLeft | Qt::AlignVCenter);
    // Each button is drawn in the same rectangle the menu screen tests, so a click on the drawn
    // button lands in the area that reacts to it.
    DrawButton(painter, HELP_PRINT_AREA, "Print Instructions", palette::Teal);
    DrawButton(painter, HELP_BACK_AREA, "Back", palette::Coral);
    return image;
}

} // namespace tools::inline content_builder
