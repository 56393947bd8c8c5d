// Where the picture drawn at twice its size lies, for windows scaled up.

#pragma once

#include <QString>

namespace platform::inline qt {

// Where a picture drawn at twice its design size lies beside the picture `path`, for the windows
// that draw it scaled up: "graphics/frontend.bmp" -> "graphics/frontend@2x.bmp". The content
// builder writes it there.
inline QString DoubledPicturePath(const QString& path) {
    const qsizetype slash = path.lastIndexOf('/');
    const qsizetype dot = path.lastIndexOf('.');
    const qsizetype end = dot > slash + 1 ? dot : path.size();
    return path.left(end) + "@2x" + path.mid(end);
}

} // namespace platform::inline qt
