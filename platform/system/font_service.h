#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Windows character-set codes, as the PDF writer keys its encodings on them.
inline constexpr int kAnsiCharset = 0;
inline constexpr int kSymbolCharset = 2;
inline constexpr int kShiftJisCharset = 128;
inline constexpr int kHangulCharset = 129;
inline constexpr int kGb2312Charset = 134;
inline constexpr int kBig5Charset = 136;

// The code page of a character set as iconv names it; Windows-1252 for the simple fonts' sets.
inline const char* CodePageName(int charset) {
    switch (charset) {
    case kShiftJisCharset:
        return "CP932";
    case kHangulCharset:
        return "CP949";
    case kGb2312Charset:
        return "CP936";
    case kBig5Charset:
        return "CP950";
    default:
        return "CP1252";
    }
}

// A face found by name: its character set and its complete font program (a standalone sfnt, also
// when the face is one member of a collection file).
struct FontFace {
    int charset = kAnsiCharset;
    std::vector<uint8_t> program;
};

// Looks fonts up by face name. A face the system does not have is not substituted, so a caller
// can try a chain of names.
class FontService {
  public:
    virtual ~FontService() = default;
    virtual std::optional<FontFace> FindFace(const std::string& faceName) = 0;
};

} // namespace platform
