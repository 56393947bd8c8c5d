// What controlfile.txt holds: the menu picture's hot areas, the list's anchor, the product name.

#pragma once

#include "game/content/text_buffer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game::inline content {

inline constexpr int MAX_MENU_ICONS = 31;

// A hot area of the 1024 x 768 menu picture. A point is inside when left < x < right and
// top < y < bottom.
struct MenuIcon {
    std::string actionName;  // what the menu does on a click: "Help", "Classic", "Quit" ...
    std::string title;       // heading of the list or screen the icon opens
    std::string description; // shown while the pointer is over the icon
    std::string helpText;    // kept with the record; no screen shows it
    std::int16_t left = 0;
    std::int16_t right = 0;
    std::int16_t top = 0;
    std::int16_t bottom = 0;

    bool Contains(int x, int y) const { return left < x && x < right && top < y && y < bottom; }
};

// The product name that selects the endless edition; any other name is the fixed-pack edition.
inline constexpr const char* ENDLESS_EDITION = "Quorrin";

// What `controlfile.txt` holds.
struct ControlFile {
    std::vector<MenuIcon> icons; // at most MAX_MENU_ICONS
    std::int16_t boxX = 0;       // the anchor from which the menu places its list panel and labels
    std::int16_t boxY = 0;
    std::string productName;

    bool IsEndlessEdition() const { return productName == ENDLESS_EDITION; }
};

// Reads `#ICONDATA=`, `#BOXCOORDS=` and `#PRODUCTNAME=` from a loaded control file. Content that
// breaks the rules (a count or number missing, a number above 32767, more than MAX_MENU_ICONS
// icons) gives nullopt and says why in `error`.
std::optional<ControlFile> ParseControlFile(TextBuffer& buffer, std::string& error);

// The next number as a 16-bit field; nullopt with `error` set when it is missing or above 32767.
std::optional<std::int16_t> ReadInt16(TextBuffer& buffer, const std::string& what,
                                      std::string& error);

} // namespace game::inline content
