// Writing and reading the window option's value, with a remembered place checked against the
// screen before it is used.

#include "platform/qt/window_memory.h"

#include <charconv>
#include <optional>
#include <sstream>
#include <vector>

namespace platform::inline qt {

namespace {

constexpr const char* FULL_SCREEN = "fullscreen";
constexpr const char* MAXIMIZED = "maximized";
constexpr const char* NORMAL = "normal";

// The comma-separated fields of a value; a field that is no whole number in range makes none.
std::optional<int> Number(const std::string& field) {
    int number = 0;
    // from_chars must consume the whole field, so "", " 12" and "12x" are refused. The bounds of
    // plus or minus 100000 keep left plus width far from int overflow in QRect.
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
    if (error != std::errc() || end != field.data() + field.size() || number < -100000 ||
        number > 100000) {
        return std::nullopt;
    }
    return number;
}

// getline adds no field after a trailing comma: "normal," gives one field and an empty value gives
// none. In "a,,b" the empty middle field is kept, and Number refuses it.
std::vector<std::string> Fields(const std::string& value) {
    std::vector<std::string> fields;
    std::istringstream stream(value);
    for (std::string field; std::getline(stream, field, ',');) {
        fields.push_back(field);
    }
    return fields;
}

// A window no smaller than a thumbnail, no larger than twice the screen, and on it.
std::optional<QRect> WindowPlace(const std::vector<std::string>& fields, QSize screen) {
    // A value must be a mode word plus exactly four numbers. A bare mode word gives no place, so
    // the remembered one stays.
    if (fields.size() != 5) {
        return std::nullopt;
    }
    const auto left = Number(fields[1]), top = Number(fields[2]);
    const auto width = Number(fields[3]), height = Number(fields[4]);
    if (!left || !top || !width || !height) {
        return std::nullopt;
    }
    const QRect place(*left, *top, *width, *height);
    // On a 1920x1080 screen this allows widths from 160 to 3840 and heights from 120 to 2160. The
    // place must also share at least one pixel with the screen, so (-500,-500,400,300) is refused.
    const bool sized = *width >= 160 && *height >= 120 && *width <= 2 * screen.width() &&
                       *height <= 2 * screen.height();
    if (!sized || !place.intersects(QRect(QPoint(0, 0), screen))) {
        return std::nullopt;
    }
    return place;
}

} // namespace

// A 1920x1080 screen gives "Window1920x1080", so each screen size keeps its own option.
std::string WindowOptionName(QSize screen) {
    return "Window" + std::to_string(screen.width()) + "x" + std::to_string(screen.height());
}

std::string WindowOptionValue(const WindowMode& mode) {
    // Full screen wins over maximized when both are set.
    std::string value = mode.fullScreen ? FULL_SCREEN : mode.maximized ? MAXIMIZED : NORMAL;
    const QRect& place = mode.windowedGeometry;
    // With no place yet, only the word is written, and reading that back leaves the place as it
    // was.
    if (!place.isEmpty()) {
        for (int number : {place.left(), place.top(), place.width(), place.height()}) {
            value += ',';
            value += std::to_string(number);
        }
    }
    return value;
}

void RecallWindowMode(const SettingsFile& settings, QSize screen, WindowMode& mode) {
    const std::vector<std::string> fields = Fields(settings.Word(WindowOptionName(screen)));
    // An unknown word leaves the whole mode alone. A known word sets both flags even when the
    // place after it is then refused.
    if (fields.empty() ||
        (fields[0] != FULL_SCREEN && fields[0] != MAXIMIZED && fields[0] != NORMAL)) {
        return;
    }
    mode.fullScreen = fields[0] == FULL_SCREEN;
    mode.maximized = fields[0] == MAXIMIZED;
    if (const std::optional<QRect> place = WindowPlace(fields, screen)) {
        mode.windowedGeometry = *place;
    }
}

WriteResult StoreWindowMode(SettingsFile& settings, QSize screen, const WindowMode& mode) {
    const std::string name = WindowOptionName(screen);
    const std::string value = WindowOptionValue(mode);
    // An unchanged value is not written, and a default WriteResult is returned.
    if (settings.Word(name) == value) {
        return {};
    }
    return settings.SetWord(name, value);
}

} // namespace platform::inline qt
