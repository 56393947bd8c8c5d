// Which face the screens draw in on machines with different fonts installed.

#include "platform/qt/screen_font.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// One machine: its installed families and the family expected back, where an empty string means
// neither named face is there.
struct FontCase {
    const char* machine;
    std::set<std::string> installed;
    std::string expected;
};

TEST(ScreenFont, TheNamedFaceThenItsFallbackThenTheSystemsSans) {
    const FontCase cases[] = {
        {"the package's dependencies", {"DejaVu Sans", "Liberation Sans"}, "DejaVu Sans"},
        {"a desktop with Noto as its default", {"Noto Sans", "DejaVu Sans"}, "DejaVu Sans"},
        {"without DejaVu", {"Noto Sans", "Liberation Sans"}, "Liberation Sans"},
        {"neither face", {"Noto Sans", "Cantarell"}, ""},
        {"no fonts at all", {}, ""},
    };
    for (const FontCase& c : cases) {
        // What ScreenFontFamily is given to ask about the machine: true only for families in this
        // case's set, so the Noto desktop still gets DejaVu Sans.
        const auto installed = [&](const std::string& family) {
            return c.installed.count(family) > 0;
        };
        EXPECT_EQ(platform::ScreenFontFamily(installed), c.expected) << c.machine;
    }
}

} // namespace
