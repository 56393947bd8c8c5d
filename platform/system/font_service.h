// Finding fonts by face name for the PDF writer, with the character sets and code pages they use.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::inline system {

// Windows character-set codes, as the PDF writer keys its encodings on them.
inline constexpr int ANSI_CHARSET = 0;
inline constexpr int SYMBOL_CHARSET = 2;
inline constexpr int SHIFT_JIS_CHARSET = 128;
inline constexpr int HANGUL_CHARSET = 129;
inline constexpr int GB2312_CHARSET = 134;
inline constexpr int BIG5_CHARSET = 136;

// The code page of a character set as iconv names it; Windows-1252 for the simple fonts' sets.
inline const char* CodePageName(int charset) {
    switch (charset) {
    case SHIFT_JIS_CHARSET:
        return "CP932";
    case HANGUL_CHARSET:
        return "CP949";
    case GB2312_CHARSET:
        return "CP936";
    case BIG5_CHARSET:
        return "CP950";
    default:
        return "CP1252";
    }
}

// A face found by name: its character set and its complete font program (a standalone sfnt, also
// when the face is one member of a collection file).
struct FontFace {
    int charset = ANSI_CHARSET;
    std::vector<uint8_t> program;
};

// Looks fonts up by face name. A face the system does not have is not substituted, so a caller
// can try a chain of names.
class FontService {
  public:
    virtual ~FontService() = default;
    virtual std::optional<FontFace> FindFace(const std::string& faceName) = 0;
};

} // namespace platform::inline system
