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
