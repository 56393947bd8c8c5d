// The size of the design area every screen is laid out in.

#pragma once

namespace platform::inline forms {

// Every screen is laid out in pixels of this area, centred on the real screen; the window scales
// it to fill itself, and the menu's pictures are drawn at this size.
inline constexpr int DESIGN_WIDTH = 1024;
inline constexpr int DESIGN_HEIGHT = 768;

} // namespace platform::inline forms
