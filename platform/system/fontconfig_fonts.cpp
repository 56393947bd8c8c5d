// Looks a face up with fontconfig and reads its font program, refusing substitutes that are not
// the family asked for or metric-compatible with it.

#include "platform/system/fontconfig_fonts.h"

#include "platform/system/regular_file.h"
#include "platform/system/sfnt_program.h"

#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <strings.h>
#include <vector>

namespace platform::inline system {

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

// Whether the weight, slant and width `asked` names are those of `found`. Weights within 5 are
// the same (book and regular, bold and extra bold, not bold and black); italic and oblique both
// answer a slanted face.
bool StyleAccepted(FcPattern* asked, FcPattern* found) {
    const auto value = [](FcPattern* pattern, const char* object) {
        int v = -1;
        return FcPatternGetInteger(pattern, object, 0, &v) == FcResultMatch ? v : -1;
    };
    const int weight = value(asked, FC_WEIGHT), slant = value(asked, FC_SLANT),
              width = value(asked, FC_WIDTH);
    if (weight >= 0 && std::abs(weight - value(found, FC_WEIGHT)) > 5) {
        return false;
    }
    if (slant >= 0 && (slant == FC_SLANT_ROMAN) != (value(found, FC_SLANT) == FC_SLANT_ROMAN)) {
        return false;
    }
    return width < 0 || width == value(found, FC_WIDTH);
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
    return Match(pattern, nullptr, [](FcPattern*, FcPattern*) { return true; });
}

std::optional<FontFace> FontconfigFonts::FindPattern(const std::string& pattern,
                                                     std::string& fullName) {
    if (config_ == nullptr || pattern.empty()) {
        return std::nullopt;
    }
    FcPattern* parsed = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (parsed == nullptr) {
        return std::nullopt;
    }
    return Match(parsed, &fullName, StyleAccepted);
}

std::optional<FontFace> FontconfigFonts::Match(FcPattern* pattern, std::string* fullName,
                                               bool (*accepted)(FcPattern*, FcPattern*)) {
    // What was asked, before fontconfig adds its defaults to it.
    FcPattern* asked = FcPatternDuplicate(pattern);
    FcConfigSubstitute(config_, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    std::vector<std::string> families = AcceptedFamilies(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(config_, pattern, &result);
    FcPatternDestroy(pattern);
    std::string path;
    int index = 0;
    FcChar8* file = nullptr;
    if (font != nullptr && asked != nullptr && FamilyAccepted(font, families) &&
        accepted(asked, font) && FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) {
        path = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        FcChar8* name = nullptr;
        if (fullName != nullptr) {
            *fullName = FcPatternGetString(font, FC_FULLNAME, 0, &name) == FcResultMatch
                            ? reinterpret_cast<const char*>(name)
                            : std::string();
        }
    }
    if (asked != nullptr) {
        FcPatternDestroy(asked);
    }
    if (font != nullptr) {
        FcPatternDestroy(font);
    }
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

} // namespace platform::inline system
