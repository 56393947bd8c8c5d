// Clears a picture's ground by filling from each corner through pixels of the corner's colour.

#include "platform/qt/corner_mask.h"

#include <utility>
#include <vector>

namespace platform::inline qt {

QImage WithCornersClear(const QImage& image) {
    if (image.isNull() || image.hasAlphaChannel()) {
        return image;
    }
    QImage masked = image.convertToFormat(QImage::Format_ARGB32);
    const int width = masked.width();
    const int height = masked.height();
    std::vector<std::pair<int, int>> pending;
    // A pixel is cleared as it is queued, so each is queued at most once.
    const auto clear = [&](int x, int y, QRgb ground) {
        if (x >= 0 && y >= 0 && x < width && y < height && masked.pixel(x, y) == ground) {
            masked.setPixel(x, y, qRgba(0, 0, 0, 0));
            pending.emplace_back(x, y);
        }
    };
    for (const auto& [cornerX, cornerY] :
         {std::pair{0, 0}, std::pair{width - 1, 0}, std::pair{0, height - 1},
          std::pair{width - 1, height - 1}}) {
        // A corner an earlier fill reached is transparent now and starts nothing.
        const QRgb ground = masked.pixel(cornerX, cornerY);
        if (qAlpha(ground) == 0) {
            continue;
        }
        clear(cornerX, cornerY, ground);
        while (!pending.empty()) {
            const auto [x, y] = pending.back();
            pending.pop_back();
            clear(x + 1, y, ground);
            clear(x - 1, y, ground);
            clear(x, y + 1, ground);
            clear(x, y - 1, ground);
        }
    }
    return masked;
}

} // namespace platform::inline qt
