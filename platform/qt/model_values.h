// The form model's colours and content paths converted for Qt.

#pragma once

#include "platform/forms/color.h"

#include <QColor>
#include <QString>
#include <string>

namespace platform::inline qt {

// The form model's colours and content paths as Qt takes them.

inline QColor ToQColor(platform::forms::Color color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// Content paths may carry the backslashes of the layout they were designed with.
inline QString PicturePath(const std::string& path) {
    QString result = QString::fromStdString(path);
    result.replace('\\', '/');
    return result;
}

} // namespace platform::inline qt
