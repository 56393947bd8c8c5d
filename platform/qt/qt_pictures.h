// Content pictures for the Qt window, read from the named file or the one drawn at twice its size.

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace platform::inline qt {

// A picture of the content tree as the window draws it. The content tree holds each picture at its
// design size ("name.bmp") and at twice that size beside it ("name@2x.bmp", DoubledPicturePath);
// the doubled one is drawn wherever a design pixel covers more than one device pixel, so the
// picture stays sharp when scaled up or on a high-density screen.
struct ContentPicture {
    // The picture's size in design pixels: that of the named file.
    QSize designSize;
    // What to draw it from: the doubled picture or the named one; null when there is none.
    QImage image;
    bool doubled = false;
};

// Reads the picture `path` for drawing at `devicePixelsPerDesignPixel` (the window's factor times
// the screen's device pixel ratio). The doubled picture is used above 1, and only when it is a
// picture of exactly twice the named one's size; a doubled picture that is missing or damaged
// leaves the named one. Both are read as outside files: regular files only, of bounded size.
ContentPicture LoadContentPicture(const QString& path, double devicePixelsPerDesignPixel);

} // namespace platform::inline qt
