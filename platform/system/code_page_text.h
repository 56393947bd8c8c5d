// Text between UTF-8 (or UTF-32) and the code pages of the Windows character sets, through
// iconv, whose converters each thread opens once and keeps.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::inline system {

// UTF-8 text in the code page of `charset` (Windows-1252 for the Latin fonts, CP932 and the like
// for East Asian fonts); nothing when the text is not UTF-8 or has a character the code page lacks.
std::optional<std::string> ToCodePage(std::string_view utf8, int charset);

// UTF-8 text as UTF-16BE, without a byte order mark (a PDF text string's Unicode form); nothing
// when it is not UTF-8.
std::optional<std::string> ToUtf16(std::string_view utf8);

// Bytes in the code page of `charset` as Unicode characters; a byte that starts no character is
// skipped.
std::u32string FromCodePage(std::string_view bytes, int charset);

} // namespace platform::inline system
