// Text shaped a word at a time, from the cache of words shaped before or from the character map,
// gives exactly what HarfBuzz gives shaping each run whole in its context: the same glyphs, the
// same advances, kerning and mark offsets, and the same text behind each glyph, whatever the
// word stood beside before. Checked over texts that reach across words every way a font lets
// them (kerning, ligatures, marks, joining Arabic, right-to-left runs with digits, mixed scripts,
// spaces and no-break spaces), with the few values a reader can work out by hand pinned too.
#include "pdfwriter/writer/text_shaper.h"
#include "platform/system/fontconfig_fonts.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

std::shared_ptr<const pdfwriter::TrueTypeFont> Font(const std::string& family) {
    static std::map<std::string, std::shared_ptr<const pdfwriter::TrueTypeFont>> fonts;
    auto [at, added] = fonts.try_emplace(family);
    if (added) {
        platform::FontconfigFonts fontconfig;
        if (auto face = fontconfig.FindFace(family)) {
            auto read = pdfwriter::TrueTypeFont::Read(std::make_shared<const std::vector<uint8_t>>(
                face->program.begin(), face->program.end()));
            if (read) {
                at->second = std::make_shared<const pdfwriter::TrueTypeFont>(std::move(*read));
            }
        }
    }
    return at->second;
}

std::shared_ptr<const pdfwriter::TrueTypeFont> DejaVuSans() {
    return Font("DejaVu Sans");
}

std::string Describe(const pdfwriter::ShapedText& shaped) {
    std::string out = shaped.rightToLeft ? "rtl" : "ltr";
    for (const pdfwriter::ShapedRun& run : shaped.runs) {
        out += "\n level " + std::to_string(run.level) + ":";
        for (const pdfwriter::ShapedGlyph& g : run.glyphs) {
            out += " g" + std::to_string(g.glyph) + " " + std::to_string(g.advance) + "+" +
                   std::to_string(g.adjust) + "@" + std::to_string(g.xOffset) + "," +
                   std::to_string(g.yOffset) + " c" + std::to_string(g.cluster) + "[" +
                   std::to_string(g.begin) + "," + std::to_string(g.end) + ")" +
                   (g.space ? "s" : "");
        }
    }
    return out;
}

// The text shaped and described, or where and why it could not be (a font without the glyph).
std::string Shaped(const pdfwriter::TextShaper& shaper, const std::string& text) {
    pdfwriter::ShapedText shaped;
    pdfwriter::TextFault fault;
    if (!shaper.Shape(text, shaped, fault)) {
        return "no glyph for U+" + std::to_string(fault.character) + " at byte " +
               std::to_string(fault.offset);
    }
    return Describe(shaped);
}

struct Case {
    const char* what;
    std::string text;
};

void PrintTo(const Case& value, std::ostream* out) {
    *out << value.what;
}

const Case CASES[] = {
    {"kerned pairs, alone and in words", "AV Te. AVAVAV To, Ta AV"},
    {"the same words where they stood before, in other company", "Te AV. (To) AV Te"},
    {"ligatures at a word's start, middle and end", "office ffi fl affine ffi"},
    {"combining marks after letters and after a space", "e\u0301te\u0301 cafe\u0301 \u0301a"},
    {"precomposed letters and their marks", "\u00e9t\u00e9 \u1ec7 a\u0323\u0302"},
    {"joining Arabic", "\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645"},
    {"Hebrew with digits between", "\u05e9\u05dc\u05d5\u05dd 123 \u05e2\u05d5\u05dc\u05dd 4.5"},
    {"mixed scripts", "\u0395\u03bb\u03bb\u03ac\u03b4\u03b1, \u0420\u043e\u0441\u0441\u0438\u044f, "
                      "Polska \u2192 \u2713 AV"},
    {"no-break spaces and runs of spaces", "A\u00a0V  T\u00a0e   AV\u00a0 Te"},
    {"spaces at both ends", "  AV  "},
    {"digits, points and a fraction slash", "12.34 1/2 1\u20442 200.60"},
    {"Greek and Cyrillic sentences",
     "\u039a\u03b1\u03bb\u03b7\u03bc\u03ad\u03c1\u03b1 \u03ba\u03cc\u03c3\u03bc\u03b5 "
     "\u0421\u044a\u0435\u0448\u044c \u0436\u0435 \u0435\u0449\u0451"},
    {"Latin Extended", "Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 P\u0159\u00edli\u0161"},
    {"letters a font kerns against the space", "A Y 1 T. AY Te \"A\" Y, 11"},
};

// The fonts each text is shaped in: DejaVu Sans, with ligatures, marks, Arabic and Hebrew, and
// Liberation Sans, which kerns "A", "T", "Y" and "1" against the space.
const char* const FONTS[] = {"DejaVu Sans", "Liberation Sans"};

class WordShapingTest : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        for (const char* family : FONTS) {
            ASSERT_NE(Font(family), nullptr) << family << " is not installed";
        }
    }
};

// Every case shaped by one shaper taking shortcuts, after all the others, so that its words come
// from the cache where other texts left them, and then once more from the cache: each time the
// same as a shaper that shapes every run whole.
TEST_P(WordShapingTest, GivesWhatShapingTheWholeTextGives) {
    for (const char* family : FONTS) {
        SCOPED_TRACE(family);
        const auto whole =
            pdfwriter::TextShaper::Open(Font(family), pdfwriter::TextShaper::Shortcuts::Never);
        const auto words = pdfwriter::TextShaper::Open(Font(family));
        ASSERT_NE(whole, nullptr);
        ASSERT_NE(words, nullptr);
        for (const Case& other : CASES) {
            Shaped(*words, other.text);
        }
        const std::string expected = Shaped(*whole, GetParam().text);
        EXPECT_EQ(Shaped(*words, GetParam().text), expected);
        EXPECT_EQ(Shaped(*words, GetParam().text), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, WordShapingTest, ::testing::ValuesIn(CASES));

// More words than the cache keeps: it starts again, and the words shaped after still match.
TEST_F(WordShapingTest, StaysExactWhenTheCacheStartsAgain) {
    const auto whole =
        pdfwriter::TextShaper::Open(DejaVuSans(), pdfwriter::TextShaper::Shortcuts::Never);
    const auto words = pdfwriter::TextShaper::Open(DejaVuSans());
    for (int n = 0; n < 5000; ++n) {
        const std::string text = "AV" + std::to_string(n) + " Te" + std::to_string(n % 7);
        const std::string expected = Shaped(*whole, text);
        ASSERT_EQ(Shaped(*words, text), expected) << text;
    }
}

// The values themselves, as DejaVu Sans has them (2048 units to the em; worked with hb-shape):
// "A" (glyph 36) and "V" (glyph 57) advance 1401 units, 684 thousandths in the font's widths,
// the pair "AV" closer by 131 units, 64 thousandths; "1" (glyph 20), which no lookup but the
// placing of marks takes in, advances 1303 units, 636 thousandths, and stands for its own byte.
TEST_F(WordShapingTest, KeepsTheFontsOwnValues) {
    const auto words = pdfwriter::TextShaper::Open(DejaVuSans());
    pdfwriter::ShapedText shaped;
    pdfwriter::TextFault fault;
    ASSERT_TRUE(words->Shape("AV 1", shaped, fault));
    ASSERT_EQ(shaped.runs.size(), 1u);
    const std::vector<pdfwriter::ShapedGlyph>& glyphs = shaped.runs[0].glyphs;
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[0].glyph, 36);
    EXPECT_EQ(glyphs[0].advance, 684);
    EXPECT_EQ(glyphs[0].adjust, -64);
    EXPECT_EQ(glyphs[1].glyph, 57);
    EXPECT_EQ(glyphs[1].adjust, 0);
    EXPECT_TRUE(glyphs[2].space);
    EXPECT_EQ(glyphs[3].glyph, 20);
    EXPECT_EQ(glyphs[3].advance, 636);
    EXPECT_EQ(glyphs[3].adjust, 0);
    EXPECT_EQ(glyphs[3].cluster, 3u);
    EXPECT_EQ(glyphs[3].begin, 3u);
    EXPECT_EQ(glyphs[3].end, 4u);
}

// Liberation Sans (2048 units to the em; worked with hb-shape) kerns the space before "A": the
// space (glyph 3) advances 569 units, 277 thousandths in the font's widths, and 113 units less,
// 55 thousandths, before "A" (glyph 36), which keeps its 1366.
TEST_F(WordShapingTest, KeepsTheKerningOfASpace) {
    const auto words = pdfwriter::TextShaper::Open(Font("Liberation Sans"));
    pdfwriter::ShapedText shaped;
    pdfwriter::TextFault fault;
    ASSERT_TRUE(words->Shape("A A", shaped, fault));
    ASSERT_EQ(shaped.runs.size(), 1u);
    const std::vector<pdfwriter::ShapedGlyph>& glyphs = shaped.runs[0].glyphs;
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[1].glyph, 3);
    EXPECT_EQ(glyphs[1].advance, 277);
    EXPECT_EQ(glyphs[1].adjust, -55);
    EXPECT_EQ(glyphs[2].glyph, 36);
    EXPECT_EQ(glyphs[2].adjust, 0);
}

} // namespace
