#include "platform/system/fontconfig_fonts.h"

namespace platform {

std::optional<FontFace> FontconfigFonts::FindFace(const std::string&) {
    return std::nullopt;
}

} // namespace platform
