// The colours every picture of the content trees is drawn from.

#pragma once

#include <QColor>

// The one palette every picture of the content tree is drawn from: night-sky ink, warm paper, and
// three accents taken from a lark's plumage at dawn.
namespace tools::inline content_builder::palette {
inline const QColor Ink{0x1F, 0x2A, 0x44};       // headings, outlines, the night band
inline const QColor InkSoft{0x3D, 0x4B, 0x6B};   // body text on paper
inline const QColor Paper{0xF7, 0xF1, 0xE3};     // backgrounds
inline const QColor PaperDeep{0xEC, 0xE2, 0xCB}; // panels and grid lines on paper
inline const QColor Teal{0x2A, 0x9D, 0x8F};      // puzzle types
inline const QColor Saffron{0xE9, 0xC4, 0x6A};   // highlights, the sun
inline const QColor Coral{0xE7, 0x6F, 0x51};     // actions that leave or remove
inline const QColor White{0xFF, 0xFF, 0xFF};
} // namespace tools::inline content_builder::palette
