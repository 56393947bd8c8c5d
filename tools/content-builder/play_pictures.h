// The play screen's command buttons and its puzzle complete picture.

#pragma once

#include <QImage>
#include <vector>

namespace tools::inline content_builder {

// A picture of the play screen and the file it is saved as in the graphics folder.
struct PlayPicture {
    const char* file;
    QImage image;
};

// The play screen's fifteen command buttons (64 x 38, one file per button, named after it) and its
// "puzzle complete" picture (240 x 76), drawn in the family of the menu's pictures on the play
// screen's white, with `scale` pixels to a design pixel (see NewPicture).
std::vector<PlayPicture> DrawPlayPictures(int scale);

} // namespace tools::inline content_builder
