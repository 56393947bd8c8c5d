// The logos and button faces the menu, play screen and printed pages show.

#pragma once

#include <QImage>
#include <QString>

namespace tools::inline content_builder {

// The studio that made the game (194 x 83, the menu's first logo).
// Each picture is drawn with `scale` pixels to a design pixel (see NewPicture).
QImage DrawDeveloperLogo(int scale);
// The publisher (194 x 48, below the published-by line).
QImage DrawPublisherLogo(int scale);
// A button face of the menu's list panel (100 x 36).
QImage DrawButtonFace(const QString& text, bool leaves, int scale);
// The product's logo with its name and a line under it, at any size: the play screen's
// (239 x 124) and the printed pages' (200 x 100).
QImage DrawProductLogo(int width, int height, const QString& productName, const QString& line,
                       int scale);

} // namespace tools::inline content_builder
