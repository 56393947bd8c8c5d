// UTF-8 mapped to PDFDocEncoding (Latin-1 but for codes 0x18..0x1F, 0x80..0x9E and the euro sign
// at 0xA0), and text strings in it or in UTF-16BE.
#include "pdfwriter/writer/pdf_doc_encoding.h"

#include "pdfwriter/writer/utf8_text.h"

#include <cstdint>

namespace pdfwriter::inline writer {

namespace {

// The characters of codes 0x18..0x1F and 0x80..0x9E, where the encoding leaves Unicode's order.
constexpr uint16_t MARKS[8] = {0x02D8, 0x02C7, 0x02C6, 0x02D9, 0x02DD, 0x02DB, 0x02DA, 0x02DC};
constexpr uint16_t HIGH[31] = {0x2022, 0x2020, 0x2021, 0x2026, 0x2014, 0x2013, 0x0192, 0x2044,
                               0x2039, 0x203A, 0x2212, 0x2030, 0x201E, 0x201C, 0x201D, 0x2018,
                               0x2019, 0x201A, 0x2122, 0xFB01, 0xFB02, 0x0141, 0x0152, 0x0160,
                               0x0178, 0x017D, 0x0131, 0x0142, 0x0153, 0x0161, 0x017E};
constexpr uint32_t EURO = 0x20AC;

// The code of `c`; -1 when the encoding lacks it.
int CodeOf(char32_t c) {
    if ((c >= 0x20 && c < 0x7F) || c == '\t' || c == '\n' || c == '\r' ||
        (c >= 0xA1 && c <= 0xFF && c != 0xAD)) {
        return static_cast<int>(c);
    }
    if (c == EURO) {
        return 0xA0;
    }
    for (int i = 0; i < 8; ++i) {
        if (MARKS[i] == c) {
            return 0x18 + i;
        }
    }
    for (int i = 0; i < 31; ++i) {
        if (HIGH[i] == c) {
            return 0x80 + i;
        }
    }
    return -1;
}

} // namespace

std::optional<std::string> ToPdfDocEncoding(std::string_view utf8, std::string& refusal) {
    std::string encoded;
    for (size_t at = 0; at < utf8.size();) {
        auto c = NextCharacter(utf8, at);
        if (!c) {
            refusal = "password not valid UTF-8";
            return std::nullopt;
        }
        int code = CodeOf(*c);
        if (code < 0) {
            refusal = "password character " + CharacterName(*c) + " not in PDFDocEncoding";
            return std::nullopt;
        }
        encoded += static_cast<char>(code);
    }
    return encoded;
}

std::optional<std::string> PdfTextString(std::string_view utf8) {
    std::string encoded;
    for (size_t at = 0; at < utf8.size();) {
        auto c = NextCharacter(utf8, at);
        if (!c) {
            return std::nullopt;
        }
        if (int code = CodeOf(*c); code >= 0) {
            encoded += static_cast<char>(code);
            continue;
        }
        // A byte order mark tells readers the string is UTF-16BE.
        std::string utf16 = "\xFE\xFF";
        for (size_t from = 0; from < utf8.size();) {
            AppendUtf16(utf16, *NextCharacter(utf8, from));
        }
        return utf16;
    }
    return encoded;
}

} // namespace pdfwriter::inline writer
