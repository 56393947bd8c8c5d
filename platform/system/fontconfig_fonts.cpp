// Looks a face up with fontconfig and reads its font program, refusing substitutes that are not
// the family asked for or metric-compatible with it.

#include "platform/system/fontconfig_fonts.h"

#include "platform/system/regular_file.h"
#include "platform/system/sfnt_program.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>
#include <vector>

namespace platform {

namespace {

// The family names a match may carry: the name asked for and what fontconfig's configuration
// binds to it as the same (the metric-compatible aliases), not the weak defaults appended for
// any name.
std::vector<std::string> AcceptedFamilies(FcPattern* pattern) {
    std::vector<std::string> families;
    FcValue value;
    FcValueBinding binding;
    for (int i = 0;
         FcPatternGetWithBinding(pattern, FC_FAMILY, i, &value, &binding) == FcResultMatch; ++i) {
        if (value.type == FcTypeString && binding != FcValueBindingWeak) {
            families.emplace_back(reinterpret_cast<const char*>(value.u.s));
        }
    }
    return families;
}

bool FamilyAccepted(FcPattern* font, const std::vector<std::string>& accepted) {
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
        for (const auto& name : accepted) {
            if (strcasecmp(name.c_str(), reinterpret_cast<const char*>(family)) == 0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

FontconfigFonts::FontconfigFonts() : config_(FcInitLoadConfigAndFonts()) {}

FontconfigFonts::~FontconfigFonts() {
    if (config_ != nullptr) {
        FcConfigDestroy(config_);
    }
}

std::optional<FontFace> FontconfigFonts::FindFace(const std::string& faceName) {
    if (config_ == nullptr || faceName.empty()) {
        return std::nullopt;
    }
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(faceName.c_str()));
    FcConfigSubstitute(config_, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    std::vector<std::string> accepted = AcceptedFamilies(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(config_, pattern, &result);
    FcPatternDestroy(pattern);
    if (font == nullptr) {
        return std::nullopt;
    }
    std::string path;
    int index = 0;
    FcChar8* file = nullptr;
    if (FamilyAccepted(font, accepted) &&
        FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) {
        path = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
    }
    FcPatternDestroy(font);
    if (path.empty()) {
        return std::nullopt;
    }
    // The largest collections of East Asian faces stay well within this.
    constexpr std::size_t FONT_FILE_LIMIT = 64 << 20;
    std::string text;
    if (ReadRegularFile(path, FONT_FILE_LIMIT, text) != ReadResult::Read) {
        return std::nullopt;
    }
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    auto program = StandaloneFontProgram(bytes, static_cast<unsigned>(index & 0xFFFF));
    if (!program) {
        return std::nullopt;
    }
    FontFace face;
    face.charset = CharsetFromCodePages(*program);
    face.program = std::move(*program);
    return face;
}

} // namespace platform
