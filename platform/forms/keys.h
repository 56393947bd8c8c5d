// Key codes and modifier masks as KeyDown and mouse events report them.

#pragma once

namespace platform::inline forms {

// Key codes of KeyDown events; letters and digits are their upper-case character codes.
inline constexpr int KEY_BACK = 8;
inline constexpr int KEY_TAB = 9;
inline constexpr int KEY_RETURN = 13;
inline constexpr int KEY_ESCAPE = 27;
inline constexpr int KEY_SPACE = 32;
inline constexpr int KEY_ARROW_LEFT = 37;
inline constexpr int KEY_ARROW_UP = 38;
inline constexpr int KEY_ARROW_RIGHT = 39;
inline constexpr int KEY_ARROW_DOWN = 40;
inline constexpr int KEY_DELETE = 46;
inline constexpr int KEY_F1 = 112;

// The `shift` argument of KeyDown and mouse events: which modifier keys were held.
inline constexpr int SHIFT_MASK = 1;
inline constexpr int CTRL_MASK = 2;
inline constexpr int ALT_MASK = 4;

} // namespace platform::inline forms
