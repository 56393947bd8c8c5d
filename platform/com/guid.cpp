// Class and interface ids written and read in the registry form with braces.

#include "platform/com/guid.h"

#include "platform/system/hex_digit.h"

#include <cstdio>

namespace platform::inline com {

std::string Guid::ToString() const {
    char text[40];
    // Produces 38 characters plus the terminator, all in uppercase hexadecimal, and the buffer
    // holds 40.
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(data1), static_cast<unsigned>(data2),
                  static_cast<unsigned>(data3), data4[0], data4[1], data4[2], data4[3], data4[4],
                  data4[5], data4[6], data4[7]);
    return text;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    // Braces are removed only when both are present, so a single brace leaves 37 characters and
    // parsing fails.
    if (text.size() == 38 && text.front() == '{' && text.back() == '}') {
        text = text.substr(1, 36);
    }
    if (text.size() != 36) {
        return std::nullopt;
    }
    // 32 hexadecimal digits in groups of 8-4-4-4-12.
    std::array<std::uint8_t, 16> bytes{};
    size_t digit = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // These are the hyphen positions in the 36-character form, which leaves exactly 32 digits
        // for 16 bytes.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-') {
                return std::nullopt;
            }
            continue;
        }
        int value = platform::HexDigit(text[i]);
        if (value < 0) {
            return std::nullopt;
        }
        // Two digits fill one byte, high nibble first, so "6B" gives 0x06 and then 0x6B.
        bytes[digit / 2] = static_cast<std::uint8_t>(bytes[digit / 2] << 4 | value);
        ++digit;
    }
    Guid guid;
    // The bytes are read in text order, so data1, data2 and data3 come out big-endian as ToString
    // writes them.
    guid.data1 = std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
                 std::uint32_t{bytes[2]} << 8 | bytes[3];
    guid.data2 = static_cast<std::uint16_t>(bytes[4] << 8 | bytes[5]);
    guid.data3 = static_cast<std::uint16_t>(bytes[6] << 8 | bytes[7]);
    for (size_t i = 0; i < 8; ++i) {
        guid.data4[i] = bytes[8 + i];
    }
    return guid;
}

} // namespace platform::inline com
