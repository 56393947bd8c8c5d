#pragma once

#include "platform/system/font_service.h"

namespace platform {

// Resolves face names through fontconfig. Only a font whose family is the name asked for is
// accepted, or one that fontconfig declares metric-compatible with it (Liberation Sans for Arial);
// any other substitution counts as "not found".
class FontconfigFonts : public FontService {
  public:
    std::optional<FontFace> FindFace(const std::string& faceName) override;
};

} // namespace platform
