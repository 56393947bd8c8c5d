#pragma once

namespace forms {

// Key codes of KeyDown events; letters and digits are their upper-case character codes.
inline constexpr int KeyBack = 8;
inline constexpr int KeyTab = 9;
inline constexpr int KeyReturn = 13;
inline constexpr int KeyEscape = 27;
inline constexpr int KeySpace = 32;
inline constexpr int KeyArrowLeft = 37;
inline constexpr int KeyArrowUp = 38;
inline constexpr int KeyArrowRight = 39;
inline constexpr int KeyArrowDown = 40;
inline constexpr int KeyDelete = 46;
inline constexpr int KeyF1 = 112;

} // namespace forms
