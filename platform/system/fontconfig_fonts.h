// The font service on fontconfig: faces found by name, without loose substitution.

#pragma once

#include "platform/system/font_service.h"

typedef struct _FcConfig FcConfig;
typedef struct _FcPattern FcPattern;

namespace platform::inline system {

// Resolves face names through fontconfig. Only a font whose family is the name asked for is
// accepted, or one that fontconfig declares metric-compatible with it (Liberation Sans for Arial);
// any other substitution counts as "not found".
class FontconfigFonts : public FontService {
  public:
    FontconfigFonts();
    ~FontconfigFonts() override;
    FontconfigFonts(const FontconfigFonts&) = delete;
    FontconfigFonts& operator=(const FontconfigFonts&) = delete;

    std::optional<FontFace> FindFace(const std::string& faceName) override;
    // A face found by a fontconfig pattern ("DejaVu Sans:bold:italic", "Noto Serif:weight=200"):
    // its family accepted as FindFace accepts it, and the weight, slant and width the pattern asks
    // for the face's own, so a regular face never stands in for a missing bold or italic one.
    // The face's full name ("DejaVu Sans Bold Oblique") in `fullName`.
    std::optional<FontFace> FindPattern(const std::string& pattern, std::string& fullName);

  private:
    // The face fontconfig matches to `pattern` (which it destroys), when `accepted` says so.
    std::optional<FontFace> Match(FcPattern* pattern, std::string* fullName,
                                  bool (*accepted)(FcPattern* asked, FcPattern* found));

    FcConfig* config_;
};

} // namespace platform::inline system
