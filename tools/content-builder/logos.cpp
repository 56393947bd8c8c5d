// Draws the studio's and publisher's logos, the list panel's button faces and the product logo.

#include "tools/content-builder/logos.h"

#include "tools/content-builder/art.h"
#include "tools/content-builder/palette.h"

namespace tools::inline content_builder {

// Every rectangle here is given in the 194 x 83 design size, and the same numbers serve every
// scale. The lark fills a 64-pixel square on the left, and both text lines sit in the column that
// starts just right of it.
QImage DrawDeveloperLogo(int scale) {
    QImage image = NewPicture(194, 83, palette::Ink, scale);
    QPainter painter(&image);
    DrawLark(painter, QRectF(6, 8, 64, 64), palette::Saffron);
    DrawFittedText(painter, QRectF(72, 10, 116, 36), "Gridlark", SerifFont(26, true),
                   palette::Paper, Qt::AlignLeft | Qt::AlignVCenter);
    DrawFittedText(painter, QRectF(74, 46, 114, 26), "GAME STUDIO", SansFont(13, true),
                   palette::Saffron, Qt::AlignLeft | Qt::AlignVCenter);
    return image;
}

QImage DrawPublisherLogo(int scale) {
    QImage image = NewPicture(194, 48, palette::Paper, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::Teal);
    // A teal rounded square is drawn first, then two paper-coloured bars, each 9 wide and 20 high,
    // are painted over it. They run from x 12 to 21 and from 23 to 32, so a 2-pixel teal gap shows
    // between them.
    painter.drawRoundedRect(QRectF(4, 6, 36, 36), 6, 6);
    painter.setBrush(palette::Paper);
    painter.drawRect(QRectF(12, 14, 9, 20));
    painter.drawRect(QRectF(23, 14, 9, 20));
    DrawFittedText(painter, QRectF(48, 4, 142, 24), "Larkspur", SerifFont(20, true), palette::Ink,
                   Qt::AlignLeft | Qt::AlignVCenter);
    DrawFittedText(painter, QRectF(48, 27, 142, 18), "Puzzle House", SansFont(12), palette::InkSoft,
                   Qt::AlignLeft | Qt::AlignVCenter);
    return image;
}

QImage DrawButtonFace(const QString& text, bool leaves, int scale) {
    QImage image = NewPicture(100, 36, palette::Paper, scale);
    QPainter painter(&image);
    // The card is 96 x 32, one pixel in from the top and left of the 100 x 36 picture. `leaves`
    // picks coral for actions that leave or remove, and teal for the rest.
    DrawCard(painter, QRectF(1, 1, 96, 32), leaves ? palette::Coral : palette::Teal, palette::Ink);
    DrawFittedText(painter, QRectF(6, 3, 86, 28), text, SansFont(17, true), palette::White);
    return image;
}

QImage DrawProductLogo(int width, int height, const QString& productName, const QString& line,
                       int scale) {
    QImage image = NewPicture(width, height, palette::Paper, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette::Ink, 2));
    painter.setBrush(palette::White);
    painter.drawRoundedRect(QRectF(2, 2, width - 4, height - 4), 12, 12);
    // Every size follows the height. At 239 x 124 the grid is 76.88 square with its top at 16.12,
    // and the lark's square is 53.8 starting at x 44.6, so it overlaps the grid's upper right.
    // Both text rectangles start at x 94.88 and end 8 pixels short of the right edge.
    double grid = height * 0.62;
    DrawGridGlyph(painter, QRectF(10, (height - grid) / 2 - height * 0.06, grid, grid), 3, 3, 3,
                  palette::Ink, palette::Paper);
    DrawLark(painter, QRectF(10 + grid * 0.45, height * 0.02, grid * 0.7, grid * 0.7),
             palette::Teal);
    QRectF text(grid + 18, height * 0.12, width - grid - 26, height * 0.46);
    DrawFittedText(painter, text, productName, SerifFont(height * 0.3, true), palette::Ink,
                   Qt::AlignLeft | Qt::AlignVCenter);
    DrawFittedText(painter, QRectF(grid + 18, height * 0.56, width - grid - 26, height * 0.3), line,
                   SansFont(height * 0.12, true), palette::Coral,
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
    return image;
}

} // namespace tools::inline content_builder
