// UTF-8 read strictly, one character at a time, for text that comes from callers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pdfwriter::inline writer {

// The character starting at byte `at` of `text`, moving `at` past it; nothing (and `at` unmoved)
// for a malformed or truncated sequence, an overlong form, a surrogate or a value past U+10FFFF.
std::optional<char32_t> NextCharacter(std::string_view text, size_t& at);

// The byte offset of the first byte of `text` that starts no valid character; nothing when all of
// it is UTF-8.
std::optional<size_t> FirstInvalidByte(std::string_view text);

// "U+00E9", "U+1F600": how messages name a character.
std::string CharacterName(char32_t c);

// `c` appended as UTF-16BE: two bytes, or four for a character beyond U+FFFF.
void AppendUtf16(std::string& out, char32_t c);

} // namespace pdfwriter::inline writer
