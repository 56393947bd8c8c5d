// Times in tenths of a second as the clock and the puzzle list write them.

#pragma once

#include <cstdint>
#include <string>

namespace game::inline engine {

// Times in tenths of a second, written as minutes, ":" and two-digit seconds. Both forms stop at
// 60 minutes: anything longer is written as 60:00.

// As the play screen shows it: the minutes with one leading blank (" 9:00", " 0:59", " 60:00").
// The clock and the target-time label share it.
std::string ClockCaption(std::int32_t tenths);

// A best time as the puzzle list shows it ("3:05"); 60:00 and beyond, the unsolved mark 999999
// among them, show "---". Minutes between 60 and 61 keep their seconds.
std::string TimeText(std::int32_t tenths);

} // namespace game::inline engine
