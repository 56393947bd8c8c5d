// Byte-by-byte escaping for PDF strings and names.
#include "pdfwriter/writer/pdf_strings.h"

namespace pdfwriter::inline writer {

namespace {
constexpr char HEX_DIGITS[] = "0123456789ABCDEF";
}

void AppendLiteralString(std::string& out, std::string_view bytes) {
    // Sized for the common case of few escapes, plus the two parentheses.
    out.reserve(out.size() + bytes.size() + 2);
    out.push_back('(');
    for (char c : bytes) {
        switch (c) {
        // Line breaks are escaped because a reader turns a raw carriage return, or CR LF, inside a
        // literal string into a single line feed.
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        // Parentheses are escaped whether they are balanced or not.
        case '(':
        case ')':
        case '\\':
            out.push_back('\\');
            out.push_back(c);
            break;
        default:
            out.push_back(c);
            break;
        }
    }
    out.push_back(')');
}

void AppendNameText(std::string& out, std::string_view bytes) {
    constexpr std::string_view DELIMITERS = "()<>[]{}/%#";
    for (char c : bytes) {
        auto byte = static_cast<uint8_t>(c);
        // The byte is taken unsigned so that values from 0x80 up compare above '~' and get
        // escaped. A space becomes "#20".
        if (byte < '!' || byte > '~' || DELIMITERS.find(c) != std::string_view::npos) {
            out.push_back('#');
            out.push_back(HEX_DIGITS[byte >> 4]);
            out.push_back(HEX_DIGITS[byte & 15]);
        } else {
            out.push_back(c);
        }
    }
}

void AppendHex(std::string& out, const uint8_t* bytes, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        // The high nibble comes first, so 0xA7 gives "A7".
        out.push_back(HEX_DIGITS[bytes[i] >> 4]);
        out.push_back(HEX_DIGITS[bytes[i] & 15]);
    }
}

} // namespace pdfwriter::inline writer
