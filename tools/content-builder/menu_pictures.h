// The menu picture and the help picture, drawn to fit the control file's hot areas.

#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

namespace tools::inline content_builder {

// One hot area of the menu picture as the control file gives it: inside are the points with
// left < x < right and top < y < bottom.
struct IconArt {
    QString action;
    QString title;
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

struct MenuLayout {
    std::vector<IconArt> icons;
    QPoint box; // where the menu places its list panel and labels
    QString productName;
};

// The 1024 x 768 menu picture: every icon drawn strictly inside its hot area, a calm panel where
// the list and the labels appear, and the product's name.
// Both are drawn with `scale` pixels to a design pixel (see NewPicture).
QImage DrawFrontend(const MenuLayout& layout, int scale);

// The 1024 x 768 help picture, with "Print Instructions" and "Back" drawn inside the two areas the
// menu screen reacts to.
QImage DrawHelpScreen(const QString& productName, int scale);

// Where the help picture's two buttons lie (exclusive bounds, as the menu screen tests them).
inline const QRect HELP_PRINT_AREA{QPoint(852, 656), QPoint(990, 698)};
inline const QRect HELP_BACK_AREA{QPoint(852, 704), QPoint(990, 746)};

} // namespace tools::inline content_builder
