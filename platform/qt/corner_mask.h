// Pictures with the ground around their drawing made transparent, for rounded drawings on a box.

#pragma once

#include <QImage>

namespace platform::inline qt {

// `image` with the ground around its drawing left out: a picture with transparency of its own is
// returned as it is; in one without, the pixels of a corner's colour that reach that corner through
// neighbours of the same colour (left, right, up or down) become transparent, so a box's background
// shows around a rounded drawing while the same colour inside its outline stays.
QImage WithCornersClear(const QImage& image);

} // namespace platform::inline qt
