// The shared drawing pieces: fresh pictures, fonts, the lark, the grid glyph, cards, fitted text
// and saving a picture.

#include "tools/content-builder/art.h"

#include <QPainterPath>

namespace tools::inline content_builder {

QImage NewPicture(int width, int height, const QColor& background, int scale) {
    // The buffer holds `scale` pixels per design pixel on each side, so 200 x 100 at scale 2 is
    // 400 x 200. The device pixel ratio set next lets a painter keep drawing in design pixels.
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(background);
    return image;
}

QFont SansFont(double pixelSize, bool bold) {
    QFont font("DejaVu Sans");
    // The double is truncated, so a size of 10.9 gives a 10-pixel font.
    font.setPixelSize(static_cast<int>(pixelSize));
    font.setBold(bold);
    return font;
}

QFont SerifFont(double pixelSize, bool bold) {
    QFont font("DejaVu Serif");
    font.setPixelSize(static_cast<int>(pixelSize));
    font.setBold(bold);
    return font;
}

void DrawLark(QPainter& painter, const QRectF& box, const QColor& color) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The bird is drawn in a 100 x 100 square, scaled to the shorter side of `box` and centred in
    // it, so a wide box leaves equal room left and right.
    double side = std::min(box.width(), box.height());
    painter.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    painter.scale(side / 100.0, side / 100.0);
    painter.setPen(Qt::NoPen);

    // The far wing goes first and at alpha 140. The body drawn over it hides its root, so it reads
    // as behind the bird.
    QColor far = color;
    far.setAlpha(140);
    QPainterPath farWing;
    farWing.moveTo(56, 44);
    farWing.cubicTo(46, 30, 36, 22, 24, 16);
    farWing.cubicTo(32, 30, 38, 40, 46, 48);
    farWing.closeSubpath();
    painter.setBrush(far);
    painter.drawPath(farWing);

    QPainterPath body;
    body.moveTo(97, 41);
    body.cubicTo(92, 36, 88, 29, 80, 30);
    body.cubicTo(70, 31, 62, 38, 48, 44);
    body.lineTo(10, 50);
    body.lineTo(18, 56);
    body.lineTo(8, 62);
    body.cubicTo(30, 62, 50, 62, 62, 58);
    body.cubicTo(74, 55, 84, 50, 89, 45);
    body.closeSubpath();
    painter.setBrush(color);
    painter.drawPath(body);

    QPainterPath wing;
    wing.moveTo(66, 42);
    wing.cubicTo(58, 24, 50, 12, 34, 4);
    wing.cubicTo(40, 20, 44, 34, 50, 46);
    wing.closeSubpath();
    painter.drawPath(wing);

    // The eye is drawn last so it sits on top of the body.
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawEllipse(QPointF(84, 36), 2.2, 2.2);
    painter.restore();
}

void DrawGridGlyph(QPainter& painter, const QRectF& box, int size, int boxWidth, int boxHeight,
                   const QColor& ink, const QColor& paper) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    double side = std::min(box.width(), box.height());
    QRectF grid(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(paper);
    painter.drawRect(grid);
    double cell = side / size;
    // A few givens in a fixed, even-looking pattern.
    painter.setPen(ink);
    // Digits are 62% of a cell high, never under 6 pixels.
    painter.setFont(SansFont(std::max(6.0, cell * 0.62), true));
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            // Only cells where row x 5 + column x 3 is a multiple of 4 get a digit: columns 0, 4
            // and 8 in row 0, and columns 1 and 5 in row 1.
            if ((row * 5 + column * 3) % 4 != 0) {
                continue;
            }
            // Each row shifts by `boxWidth` and each new band of `boxHeight` rows by one more, so
            // no row, column or box repeats a digit. For 9 x 9 with 3 x 3 boxes, row 1 column 1
            // gives (3 + 0 + 1) % 9 + 1 = 5.
            int value = (row * boxWidth + row / boxHeight + column) % size + 1;
            QRectF at(grid.left() + column * cell, grid.top() + row * cell, cell, cell);
            painter.drawText(at, Qt::AlignCenter, QString::number(value));
        }
    }
    QColor thin = ink;
    thin.setAlpha(90);
    for (int i = 1; i < size; ++i) {
        // Vertical lines thicken every `boxWidth` columns and horizontal ones every `boxHeight`
        // rows. The thick width grows with the glyph but never drops below 1.5.
        bool thick = i % boxWidth == 0;
        painter.setPen(QPen(thick ? ink : thin, thick ? std::max(1.5, side / 60) : 1));
        painter.drawLine(QPointF(grid.left() + i * cell, grid.top()),
                         QPointF(grid.left() + i * cell, grid.bottom()));
        thick = i % boxHeight == 0;
        painter.setPen(QPen(thick ? ink : thin, thick ? std::max(1.5, side / 60) : 1));
        painter.drawLine(QPointF(grid.left(), grid.top() + i * cell),
                         QPointF(grid.right(), grid.top() + i * cell));
    }
    // The outer frame is drawn last, over the ends of the cell lines.
    painter.setPen(QPen(ink, std::max(2.0, side / 40)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(grid);
    painter.restore();
}

void DrawCard(QPainter& painter, const QRectF& box, const QColor& fill, const QColor& edge) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Corners round to 18% of the shorter side. The shadow is the same shape shifted 2 right and 3
    // down at alpha 40, drawn first so the card covers all but its lower and right edges.
    double radius = std::min(box.width(), box.height()) * 0.18;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawRoundedRect(box.translated(2, 3), radius, radius);
    painter.setBrush(fill);
    painter.setPen(QPen(edge, 2));
    painter.drawRoundedRect(box, radius, radius);
    painter.restore();
}

void DrawFittedText(QPainter& painter, const QRectF& box, const QString& text, QFont font,
                    const QColor& color, int flags) {
    // The save and restore pair keeps the caller's font and pen unchanged.
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The font shrinks one pixel at a time until the wrapped text's bounding rectangle fits both
    // ways. At 8 pixels the loop stops and the text is drawn at that size whether or not it fits.
    // A font sized in points reports -1 here and is drawn unchanged.
    while (font.pixelSize() > 8) {
        painter.setFont(font);
        QRectF needed = painter.boundingRect(box, flags, text);
        if (needed.width() <= box.width() && needed.height() <= box.height()) {
            break;
        }
        font.setPixelSize(font.pixelSize() - 1);
    }
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(box, flags, text);
    painter.restore();
}

bool SavePicture(const QImage& image, const QString& path) {
    if (path.endsWith(".jpg")) {
        // Both branches drop any alpha channel through RGB888. JPEGs are saved at quality 92, and
        // every other path, whatever its ending, is written as BMP.
        return image.convertToFormat(QImage::Format_RGB888).save(path, "JPG", 92);
    }
    return image.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
}

} // namespace tools::inline content_builder
