// Finding the screen font or its fallback among the installed faces, and making it the program's.

#include "platform/qt/screen_font.h"

#include <QApplication>
#include <QFontDatabase>

namespace platform::inline qt {

std::string ScreenFontFamily(const std::function<bool(const std::string&)>& installed) {
    for (const char* family : {SCREEN_FONT_FAMILY, "Liberation Sans"}) {
        if (installed(family)) {
            return family;
        }
    }
    return {};
}

QFont InScreenFace(QFont font) {
    const std::string family = ScreenFontFamily([](const std::string& name) {
        return QFontDatabase::hasFamily(QString::fromStdString(name));
    });
    font.setStyleHint(QFont::SansSerif);
    font.setFamilies({QString::fromStdString(family.empty() ? "Sans Serif" : family)});
    return font;
}

void UseScreenFont() {
    QApplication::setFont(InScreenFace(QApplication::font()));
}

} // namespace platform::inline qt
