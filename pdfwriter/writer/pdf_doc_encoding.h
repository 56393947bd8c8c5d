// Conversion of passwords to the encoding the security handler hashes them in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pdfwriter {

// UTF-8 text in PDFDocEncoding, the single-byte encoding the standard security handler takes
// passwords in (Latin-1 above 0xA0, typographic marks and a few letters in 0x18..0x1F and
// 0x80..0x9E, the euro sign at 0xA0). Nothing, and why in `refusal`, for text that is not UTF-8
// or holds a character the encoding lacks.
std::optional<std::string> ToPdfDocEncoding(std::string_view utf8, std::string& refusal);

} // namespace pdfwriter
