// Times written as minutes and seconds for the clock and the puzzle list.

#include "game/engine/time_text.h"

namespace game::inline engine {
namespace {

std::string MinutesAndSeconds(std::int32_t tenths) {
    std::int32_t seconds = tenths / 10;
    std::int32_t minutes = seconds / 60;
    seconds -= 60 * minutes;
    if (minutes > 60) {
        minutes = 60;
        seconds = 0;
    }
    return std::to_string(minutes) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
}

} // namespace

std::string ClockCaption(std::int32_t tenths) {
    std::string caption = " ";
    caption += MinutesAndSeconds(tenths);
    return caption;
}

std::string TimeText(std::int32_t tenths) {
    const std::string text = MinutesAndSeconds(tenths);
    return text == "60:00" ? "---" : text;
}

} // namespace game::inline engine
