// Reads the menu's icons, the box anchor and the product name from a loaded control file.

#include "game/content/control_file.h"

namespace game::inline content {

std::optional<std::int16_t> ReadInt16(TextBuffer& buffer, const std::string& what,
                                      std::string& error) {
    // 32767 is the largest int16_t. For example, a value of 40000 read for "the icon count" fails
    // with "the icon count is larger than 32767".
    auto value = buffer.ReadNumber();
    if (!value) {
        error = "no number for " + what;
        return std::nullopt;
    }
    if (*value > 32767) {
        error = what + " is larger than 32767";
        return std::nullopt;
    }
    return static_cast<std::int16_t>(*value);
}

std::optional<ControlFile> ParseControlFile(TextBuffer& buffer, std::string& error) {
    ControlFile control;
    buffer.FindKey("#ICONDATA=");
    auto count = ReadInt16(buffer, "the icon count", error);
    if (!count) {
        return std::nullopt;
    }
    if (*count > MAX_MENU_ICONS) {
        error = "more than " + std::to_string(MAX_MENU_ICONS) + " menu icons";
        return std::nullopt;
    }
    // Each icon is four quoted strings (action, title, description, help) followed by four
    // numbers.
    for (int i = 0; i < *count; ++i) {
        MenuIcon icon;
        icon.actionName = buffer.ReadQuoted();
        icon.title = buffer.ReadQuoted();
        icon.description = buffer.ReadQuoted();
        icon.helpText = buffer.ReadQuoted();
        const std::string which = "icon " + std::to_string(i + 1);
        // The order of these pointers fixes the order of the numbers in the file: left, right,
        // top, bottom. A missing number fails with, for example, "no number for icon 2's
        // rectangle".
        for (std::int16_t* bound : {&icon.left, &icon.right, &icon.top, &icon.bottom}) {
            auto value = ReadInt16(buffer, which + "'s rectangle", error);
            if (!value) {
                return std::nullopt;
            }
            *bound = *value;
        }
        control.icons.push_back(std::move(icon));
    }

    buffer.FindKey("#BOXCOORDS=");
    auto x = ReadInt16(buffer, "the box x", error);
    // y is read only when x was read, so the error keeps x's message when x is missing.
    auto y = x ? ReadInt16(buffer, "the box y", error) : std::nullopt;
    if (!y) {
        return std::nullopt;
    }
    control.boxX = *x;
    control.boxY = *y;

    // Unlike the earlier keys, a missing #PRODUCTNAME= fails on its own, before any read.
    if (!buffer.FindKey("#PRODUCTNAME=")) {
        error = "no #PRODUCTNAME=";
        return std::nullopt;
    }
    control.productName = buffer.ReadQuoted();
    return control;
}

} // namespace game::inline content
