/*
 * Formats a time in tenths as minutes and two-digit seconds, capped once past 60 minutes.
 */
#include "game/play/clock_caption.h"

namespace gridlark {

std::string ClockCaption(std::int32_t tenths) {
    // Tenths are dropped: 729 tenths give 72 s, then 1 min 12 s, so " 1:12".
    std::int32_t seconds = tenths / 10;
    std::int32_t minutes = seconds / 60;
    seconds -= 60 * minutes;
    if (minutes > 60) {
        minutes = 60;
        seconds = 0;
    }
    return " " + std::to_string(minutes) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
}

} // namespace gridlark
