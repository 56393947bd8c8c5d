#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace folivex_capi {

// UTF-8 text in the code page of a Windows character set (Windows-1252 for the Latin fonts,
// CP932 and the like for East Asian fonts); nothing when the text is not UTF-8 or has a character
// the code page lacks.
std::optional<std::string> ToCodePage(std::string_view utf8, int charset);
// UTF-8 text as UTF-16BE, without a byte order mark; nothing when it is not UTF-8.
std::optional<std::string> ToUtf16(std::string_view utf8);

} // namespace folivex_capi
