#pragma once

// The WCAG 2 contrast ratio of two colours, as the tests of the screen's colours work it.

#include "game/engine/color.h"

#include <algorithm>
#include <cmath>

namespace game::inline play::test {

// WCAG 2 relative luminance of a 0x00BBGGRR colour: each channel c / 255 is linearised
// (c / 12.92 up to 0.03928, else ((c + 0.055) / 1.055) ^ 2.4) and weighed 0.2126 R + 0.7152 G +
// 0.0722 B.
inline double Luminance(game::Color colour) {
    const auto linear = [](unsigned channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour & 0xFF) + 0.7152 * linear((colour >> 8) & 0xFF) +
           0.0722 * linear((colour >> 16) & 0xFF);
}

// (lighter + 0.05) / (darker + 0.05): from 1 for a colour on itself to 21 for black on white.
inline double Contrast(game::Color a, game::Color b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace game::inline play::test
