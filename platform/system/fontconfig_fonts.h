// The font service on fontconfig: faces found by name, without loose substitution.

#pragma once

#include "platform/system/font_service.h"

typedef struct _FcConfig FcConfig;

namespace platform {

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

  private:
    FcConfig* config_;
};

} // namespace platform
