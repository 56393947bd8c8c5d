#pragma once

#include <cstdint>
#include <string>

namespace gridlark {

// A time in tenths of a second as the play screen shows it: the minutes with one leading blank,
// then ":" and two-digit seconds (" 9:00", " 0:59"). With more than 60 minutes the display stays
// at " 60:00". The clock and the target-time label share it.
std::string ClockCaption(std::int32_t tenths);

} // namespace gridlark
