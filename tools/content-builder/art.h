// Drawing pieces every picture of the content trees shares, so they look like one family.

#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace tools::inline content_builder {

// Drawing pieces shared by every picture, so logos, buttons and menus look like one family.

// A fresh picture of `width` x `height` design pixels filled with `background`, ready for
// painting, with `scale` pixels to a design pixel: a painter draws on it in design pixels, so the
// same drawing makes the picture at its design size and at twice it.
QImage NewPicture(int width, int height, const QColor& background, int scale);

QFont SansFont(double pixelSize, bool bold = false);
QFont SerifFont(double pixelSize, bool bold = false);

// The lark: a small songbird in flight, fitted into `box`.
void DrawLark(QPainter& painter, const QRectF& box, const QColor& color);
// A Sudoku grid of `size` x `size` cells with boxes `boxWidth` x `boxHeight`, a few cells filled.
void DrawGridGlyph(QPainter& painter, const QRectF& box, int size, int boxWidth, int boxHeight,
                   const QColor& ink, const QColor& paper);
// A rounded card with a soft shadow.
void DrawCard(QPainter& painter, const QRectF& box, const QColor& fill, const QColor& edge);
// Text fitted into `box`: the font shrinks until the text fits on the lines allowed.
void DrawFittedText(QPainter& painter, const QRectF& box, const QString& text, QFont font,
                    const QColor& color, int flags = Qt::AlignCenter | Qt::TextWordWrap);

// Writes a picture as a 24-bit uncompressed BMP (or JPEG for ".jpg"); false on failure.
bool SavePicture(const QImage& image, const QString& path);

} // namespace tools::inline content_builder
