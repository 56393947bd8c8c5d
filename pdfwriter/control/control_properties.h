// The values behind the control's properties, kept whether or not a document is open.
#pragma once

#include <cstdint>
#include <string>

namespace pdfwriter::inline control {

// The property values of _DFolivex. Those without an initial value of their own read back as the
// document defaults they stand for until assigned: line width 1, cap 0, join 0, miter limit 10,
// black, no rotation, no underline, no font (-1).
struct ControlProperties {
    std::string title, keywords, author, subject, creator;
    float charSpace = 0, wordSpace = 0, lineWidth = 1;
    float paperWidth = 595, paperHeight = 842;
    float textRise = 0, textLeading = 0;
    std::int32_t fontId = -1;
    float fontSize = 10;
    bool fontBold = false;
    std::int32_t fontItalicAngle = 0;
    bool fontEmbed = false;
    std::uint32_t textColor = 0, strokeColor = 0, fillColor = 0;
    std::int32_t lineCap = 0, lineJoin = 0;
    float textRotation = 0, lineMiterLength = 10;
    bool textUnderLine = false;
    float imageScaleX = 1, imageScaleY = 1;
    bool shareImages = false;
    bool subsetFonts = false;
    bool jpegPassThrough = false;
    bool compactOutput = false;
    // Read-only: why the last ImageOut, ImageOutMem, InitFont or Encrypt failed; empty after one
    // succeeded.
    std::string lastError;
};

} // namespace pdfwriter::inline control
