// The escaping of bytes written as PDF literal strings, names and hexadecimal strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pdfwriter::inline writer {

// "(" + bytes + ")", with line feed and carriage return written as \n and \r and the parentheses
// and backslash escaped.
void AppendLiteralString(std::string& out, std::string_view bytes);

// Name text (without the slash): bytes outside "!".."~" and the delimiters ()<>[]{}/%# as #XX.
void AppendNameText(std::string& out, std::string_view bytes);

// Upper-case hexadecimal digits, two per byte.
void AppendHex(std::string& out, const uint8_t* bytes, size_t length);

} // namespace pdfwriter::inline writer
