// Conversion of passwords to the encoding the security handler hashes them in, and of text to
// PDF text strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pdfwriter::inline writer {

// UTF-8 text in PDFDocEncoding, the single-byte encoding the standard security handler takes
// passwords in (Latin-1 above 0xA0, typographic marks and a few letters in 0x18..0x1F and
// 0x80..0x9E, the euro sign at 0xA0). Nothing, and why in `refusal`, for text that is not UTF-8
// or holds a character the encoding lacks.
std::optional<std::string> ToPdfDocEncoding(std::string_view utf8, std::string& refusal);

// UTF-8 text as the bytes of a PDF text string: in PDFDocEncoding when it has every character, so
// Latin text stays one byte a character, else UTF-16BE after a byte order mark. Nothing for text
// that is not UTF-8.
std::optional<std::string> PdfTextString(std::string_view utf8);

} // namespace pdfwriter::inline writer
