#include "pdfwriter/writer/pdf_strings.h"

namespace pdfwriter {

namespace {
constexpr char kHexDigits[] = "0123456789ABCDEF";
}

void AppendLiteralString(std::string& out, std::string_view bytes) {
    out.push_back('(');
    for (char c : bytes) {
        switch (c) {
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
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
    constexpr std::string_view kDelimiters = "()<>[]{}/%#";
    for (char c : bytes) {
        auto byte = static_cast<uint8_t>(c);
        if (byte < '!' || byte > '~' || kDelimiters.find(c) != std::string_view::npos) {
            out.push_back('#');
            out.push_back(kHexDigits[byte >> 4]);
            out.push_back(kHexDigits[byte & 15]);
        } else {
            out.push_back(c);
        }
    }
}

void AppendHex(std::string& out, const uint8_t* bytes, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        out.push_back(kHexDigits[bytes[i] >> 4]);
        out.push_back(kHexDigits[bytes[i] & 15]);
    }
}

} // namespace pdfwriter
