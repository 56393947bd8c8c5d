// Unicode text through the C library, read back by outside readers: lines in Greek, Cyrillic,
// Latin Extended and symbols, mixed, shown, set in a box and given as the title and outline,
// extracted exactly by poppler and drawn without a complaint by poppler, mupdf and Ghostscript;
// kerning measured and drawn by the font's own values; right-to-left text laid out for display;
// and refusals that name the byte at fault.
#include "tests/pdfwriter/capi/capi_fixture.h"
#include "tests/pdfwriter/capi/text_positions.h"
#include "tests/pdfwriter/writer/pdf_probe.h"

#include <algorithm>
#include <cstring>
#include <ostream>

namespace {

const char* const DEJAVU_SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

const char* const GREEK = "Καλημέρα κόσμε";
const char* const CYRILLIC = "Съешь же ещё этих мягких французских булок";
const char* const POLISH = "Zażółć gęślą jaźń";
// Arrows, a check mark, the euro and the ffi ligature (one glyph copied out as three letters).
const char* const SYMBOLS = "→ ✓ € office";
const char* const MIXED = "Ελλάδα, Россия, Polska → ✓";

// What a reader says on its error output when it draws the file, but for the line this build of
// mupdf prints on every run whatever the file.
std::string Complaints(const std::string& command) {
    return pdfwriter::writer::test::Run(
        "sh",
        {"-c", command + " 2>&1 >/dev/null | grep -vx 'warning: ICC support is not available'"});
}

TEST_F(CapiTest, TextInAnyScriptTheFontHasIsShownAndReadBackExactly) {
    int font = -1;
    ASSERT_EQ(folivex_font_add_file(doc, DEJAVU_SANS, &font), FOLIVEX_OK) << folivex_last_error();
    const std::string title = std::string(GREEK) + " — " + POLISH;
    ASSERT_EQ(folivex_document_set_info(doc, FOLIVEX_INFO_TITLE, title.c_str()), FOLIVEX_OK);
    BeginPage();
    ASSERT_EQ(folivex_font_select(doc, font, 14), FOLIVEX_OK);
    double y = 780;
    for (const char* line : {GREEK, CYRILLIC, POLISH, SYMBOLS, MIXED}) {
        ASSERT_EQ(folivex_text_show(doc, 50, y, line), FOLIVEX_OK) << folivex_last_error();
        y -= 30;
    }
    // The box holds the five lines, one a paragraph.
    const std::string boxed =
        std::string(GREEK) + "\n" + CYRILLIC + "\n" + POLISH + "\n" + SYMBOLS + "\n" + MIXED;
    size_t next = 0;
    ASSERT_EQ(
        folivex_text_show_box(doc, 50, 300, 495, 200, FOLIVEX_ALIGN_LEFT, boxed.c_str(), &next),
        FOLIVEX_OK)
        << folivex_last_error();
    EXPECT_EQ(next, boxed.size());
    int entry = 0;
    ASSERT_EQ(folivex_outline_add(doc, 0, CYRILLIC, 1, 800, &entry), FOLIVEX_OK);
    const std::string file = SavedFile();

    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(file));
    const std::string text = pdfwriter::writer::test::Run("pdftotext", {file, "-"});
    const std::string lines =
        std::string(GREEK) + "\n" + CYRILLIC + "\n" + POLISH + "\n" + SYMBOLS + "\n" + MIXED + "\n";
    // pdftotext ends each block of lines with an empty line.
    EXPECT_EQ(text, lines + "\n" + lines + "\n\f") << text;
    EXPECT_NE(
        pdfwriter::writer::test::Run("pdfinfo", {file}).find("Title:           " + title + "\n"),
        std::string::npos);
    EXPECT_EQ(pdfwriter::writer::test::Run("mutool", {"show", file, "outline"}),
              std::string("|\t\"") + CYRILLIC + "\"\t#page=1&zoom=nan,nan,42\n");
    const std::string fonts = pdfwriter::writer::test::Run("pdffonts", {file});
    const std::string tag = pdfwriter::writer::test::SubsetTag(fonts, "DejaVuSans");
    EXPECT_EQ(pdfwriter::writer::test::FontLine(fonts, tag + "+DejaVuSans"),
              "CID TrueType Identity-H yes yes yes")
        << fonts;
    EXPECT_EQ(Complaints("pdftoppm -r 50 -png '" + file + "' '" + (dir / "page").string() + "'"),
              "");
    EXPECT_EQ(Complaints("mutool draw -q -o '" + (dir / "page.png").string() + "' '" + file + "'"),
              "");
    EXPECT_EQ(Complaints("gs -q -dNOPAUSE -dBATCH -sDEVICE=nullpage '" + file + "'"), "");
    // Every line is drawn: dark pixels in the band of the first line (its baseline 62 points from
    // the top) and of the box's last (the box's top 342 from the page's, the first baseline the
    // ascent of 10.6 below it and the fifth four leadings of 14 further: 408.6).
    const pdfwriter::writer::test::Raster page =
        pdfwriter::writer::test::RenderPage(file, 72, pdfwriter::writer::test::Renderer::Mupdf);
    const auto inked = [&](int top, int bottom) {
        for (int row = top; row < bottom; ++row) {
            for (int column = 50; column < 300; ++column) {
                if (page.At(column, row)[0] < 128) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(inked(50, 65));
    EXPECT_TRUE(inked(396, 412));
}

TEST_F(CapiTest, InformationKeepsItsBytesWherePdfDocEncodingHasTheText) {
    ASSERT_EQ(folivex_document_set_info(doc, FOLIVEX_INFO_AUTHOR, "Ad\xc3\xa9le"), FOLIVEX_OK);
    ASSERT_EQ(folivex_document_set_info(doc, FOLIVEX_INFO_SUBJECT, "\xce\xa9"), FOLIVEX_OK);
    BeginPage();
    const std::string bytes = SavedBytes();
    // Latin-1 text one byte a character, as before; Omega in UTF-16BE after its byte order mark.
    EXPECT_NE(bytes.find("/Author (Ad\xe9le)"), std::string::npos);
    EXPECT_NE(bytes.find(std::string("/Subject (\xfe\xff\x03\xa9)")), std::string::npos);
}

TEST_F(CapiTest, AnAddressBeyondSevenBitsIsPercentEncoded) {
    BeginPage();
    ASSERT_EQ(
        folivex_link_add_uri(doc, 10, 10, 50, 20, "https://el.example/\xce\xb1?q=caf\xc3\xa9"),
        FOLIVEX_OK)
        << folivex_last_error();
    const std::string bytes = SavedBytes();
    EXPECT_NE(bytes.find("/URI (https://el.example/%CE%B1?q=caf%C3%A9)"), std::string::npos);
}

// Kerning as DejaVu Sans has it, worked out with hb-shape: "A" and "V" both advance 1401 of 2048
// units (684/1000 em in the font's widths), "A" before "V" 131 units less (1270) and "A" before
// "A" 57 more (1458). At 100 points the pair "AV" closes by 131/2048 x 100 = 6.40 points (to the
// thousandth of the em the writer rounds to): 136.8 unkerned, 130.4 kerned; seven "A"s before "V"
// in "AVAVAVAV" make 4 x 130.4 - 6.4 = 515.2... worked per glyph: 7 x 62.0 + 68.4 = 502.4; in
// "AAAAVVVV" three "A"s before "A" (71.2), one before "V" (62.0) and four "V"s: 549.2.
struct Kerned {
    const char* text;
    double width;
};

void PrintTo(const Kerned& value, std::ostream* out) {
    *out << value.text;
}

class CapiKerningTest : public CapiTest, public ::testing::WithParamInterface<Kerned> {};

TEST_P(CapiKerningTest, MeasuresAndDrawsWithTheFontsKerning) {
    const Kerned& kerned = GetParam();
    int font = -1;
    ASSERT_EQ(folivex_font_add_file(doc, DEJAVU_SANS, &font), FOLIVEX_OK);
    double measured = 0;
    ASSERT_EQ(folivex_font_measure(doc, font, 100, kerned.text, &measured), FOLIVEX_OK);
    EXPECT_NEAR(measured, kerned.width, 1e-3);
    ASSERT_EQ(folivex_page_begin(doc, 842, 300), FOLIVEX_OK);
    ASSERT_EQ(folivex_font_select(doc, font, 100), FOLIVEX_OK);
    ASSERT_EQ(folivex_text_measure(doc, kerned.text, &measured), FOLIVEX_OK);
    EXPECT_NEAR(measured, kerned.width, 1e-3);
    ASSERT_EQ(folivex_text_show(doc, 100, 100, kerned.text), FOLIVEX_OK);
    const std::string file = SavedFile();
    // poppler's word box ends where the last glyph's advance ends.
    const std::string words = pdfwriter::writer::test::Run("pdftotext", {"-bbox", file, "-"});
    const size_t xMax = words.find("xMax=\"");
    ASSERT_NE(xMax, std::string::npos) << words;
    EXPECT_NEAR(std::stod(words.substr(xMax + 6)), 100 + kerned.width, 0.01) << words;
}

const Kerned KERNED[] = {{"AV", 130.4}, {"AVAVAVAV", 502.4}, {"AAAAVVVV", 549.2}, {"VV", 136.8}};

INSTANTIATE_TEST_SUITE_P(Pairs, CapiKerningTest, ::testing::ValuesIn(KERNED));

TEST_F(CapiTest, ArabicLettersTakeTheirJoiningForms) {
    int font = -1;
    ASSERT_EQ(folivex_font_add(doc, "Noto Sans Arabic", 1, &font), FOLIVEX_OK)
        << folivex_last_error();
    // hb-shape: beh alone advances 993 of 1000 units; three behs joined 269, 343 and 1093.
    double alone = 0, joined = 0;
    ASSERT_EQ(folivex_font_measure(doc, font, 10, "\xd8\xa8", &alone), FOLIVEX_OK);
    ASSERT_EQ(folivex_font_measure(doc, font, 10, "\xd8\xa8\xd8\xa8\xd8\xa8", &joined), FOLIVEX_OK);
    EXPECT_NEAR(alone, 9.93, 1e-3);
    EXPECT_NEAR(joined, 17.05, 1e-3);
}

// A text and its characters as they stand on the page from left to right.
struct Displayed {
    const char* what;
    const char* text;
    const char* leftToRight;
};

void PrintTo(const Displayed& value, std::ostream* out) {
    *out << value.what;
}

class CapiDisplayOrderTest : public CapiTest, public ::testing::WithParamInterface<Displayed> {};

TEST_P(CapiDisplayOrderTest, RightToLeftTextIsLaidOutForDisplay) {
    const Displayed& displayed = GetParam();
    int font = -1;
    ASSERT_EQ(folivex_font_add_file(doc, DEJAVU_SANS, &font), FOLIVEX_OK);
    BeginPage();
    ASSERT_EQ(folivex_font_select(doc, font, 20), FOLIVEX_OK);
    ASSERT_EQ(folivex_text_show(doc, 50, 700, displayed.text), FOLIVEX_OK) << folivex_last_error();
    auto characters = pdfwriter::capi::test::MupdfCharacters(SavedFile());
    std::erase_if(characters, [](const auto& c) { return c.text == " "; });
    std::sort(characters.begin(), characters.end(),
              [](const auto& a, const auto& b) { return a.x < b.x; });
    std::string leftToRight;
    for (const auto& c : characters) {
        leftToRight += c.text;
    }
    EXPECT_EQ(leftToRight, displayed.leftToRight);
}

// Shalom in Hebrew letters: shin, lamed, vav, final mem; shin is read first and stands rightmost.
const Displayed DISPLAYED[] = {
    {"Hebrew inside Latin text", "abc \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d 12",
     "abc\xd7\x9d\xd7\x95\xd7\x9c\xd7\xa9"
     "12"},
    // Text that begins in Hebrew reads from the right: the Latin word after it stands to its left,
    // itself read left to right.
    {"Latin inside Hebrew text", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d abc",
     "abc\xd7\x9d\xd7\x95\xd7\x9c\xd7\xa9"},
};

INSTANTIATE_TEST_SUITE_P(Texts, CapiDisplayOrderTest, ::testing::ValuesIn(DISPLAYED));

// Text a call refuses, and the reason naming its byte.
struct BadText {
    const char* what;
    const char* text;
    const char* reason;
};

void PrintTo(const BadText& value, std::ostream* out) {
    *out << value.what;
}

class CapiBadTextTest : public CapiTest, public ::testing::WithParamInterface<BadText> {};

TEST_P(CapiBadTextTest, IsRefusedByEveryTextCallWithItsByte) {
    const BadText& bad = GetParam();
    int font = -1;
    ASSERT_EQ(folivex_font_add_file(doc, DEJAVU_SANS, &font), FOLIVEX_OK);
    double width = 0;
    EXPECT_EQ(folivex_font_measure(doc, font, 10, bad.text, &width), FOLIVEX_ERROR_ARGUMENT);
    EXPECT_STREQ(folivex_last_error(), bad.reason);
    BeginPage();
    ASSERT_EQ(folivex_font_select(doc, font, 10), FOLIVEX_OK);
    EXPECT_EQ(folivex_text_show(doc, 10, 10, bad.text), FOLIVEX_ERROR_ARGUMENT);
    EXPECT_STREQ(folivex_last_error(), bad.reason);
    EXPECT_EQ(folivex_text_measure(doc, bad.text, &width), FOLIVEX_ERROR_ARGUMENT);
    EXPECT_STREQ(folivex_last_error(), bad.reason);
    size_t next = 99;
    EXPECT_EQ(folivex_text_show_box(doc, 10, 10, 300, 300, FOLIVEX_ALIGN_LEFT, bad.text, &next),
              FOLIVEX_ERROR_ARGUMENT);
    EXPECT_STREQ(folivex_last_error(), bad.reason);
    EXPECT_EQ(next, 99u);
    // Nothing of it reached the page.
    EXPECT_EQ(pdfwriter::writer::test::Run("pdftotext", {SavedFile(), "-"}), "\f");
}

const BadText BAD_TEXTS[] = {
    {"an ideograph DejaVu Sans lacks", "ab \xe4\xb8\xad",
     "the font has no glyph for U+4E2D at byte 3 of the text"},
    {"a character beyond the first plane it lacks", "\xf0\xa0\x80\x80",
     "the font has no glyph for U+20000 at byte 0 of the text"},
    {"a tab, which is no glyph", "a\tb", "the font has no glyph for U+0009 at byte 1 of the text"},
    {"a lone continuation byte", "ab\x80", "the text is not UTF-8 at byte 2 of the text"},
    {"an overlong slash", "a\xc0\xaf", "the text is not UTF-8 at byte 1 of the text"},
    {"a surrogate", "ab\xed\xa0\x80", "the text is not UTF-8 at byte 2 of the text"},
    {"a sequence cut short", "abc\xe2\x82", "the text is not UTF-8 at byte 3 of the text"},
    {"a value past U+10FFFF", "\xf4\x90\x80\x80", "the text is not UTF-8 at byte 0 of the text"},
};

INSTANTIATE_TEST_SUITE_P(Refusals, CapiBadTextTest, ::testing::ValuesIn(BAD_TEXTS));

} // namespace
