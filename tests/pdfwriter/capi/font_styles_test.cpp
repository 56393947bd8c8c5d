// Fonts through the C library: faces found by family and style, faces of a collection file, the
// embedding chosen per font, and East Asian fonts, which are shown right only embedded.
#include "tests/pdfwriter/capi/capi_fixture.h"
#include "tests/pdfwriter/writer/pdf_probe.h"
#include "tests/support/source_paths.h"

#include <functional>
#include <ostream>

namespace {

// A face asked for, the name pdffonts lists it under (its full name) and the width of "A" at 10
// points in it: DejaVu Sans' "A" advances 1401 of 2048 units (684/1000 em), the bold faces' 1585
// (773/1000), DejaVu Serif's 1479 (722/1000).
struct Style {
    const char* family;
    const char* style;
    const char* name;
    double widthOfA;
};

// Parameters print as their case, not as their bytes.
void PrintTo(const Style& value, std::ostream* out) {
    *out << value.name;
}

class CapiFontStyleTest : public CapiTest, public ::testing::WithParamInterface<Style> {};

TEST_P(CapiFontStyleTest, FindsTheFaceOfTheFamilyInThatStyle) {
    const Style& style = GetParam();
    int font = -1;
    ASSERT_EQ(folivex_font_add_styled(doc, style.family, style.style, FOLIVEX_EMBED_SUBSET, &font),
              FOLIVEX_OK)
        << folivex_last_error();
    double width = 0;
    ASSERT_EQ(folivex_font_measure(doc, font, 10, "A", &width), FOLIVEX_OK);
    EXPECT_NEAR(width, style.widthOfA, 1e-4) << style.name;
    BeginPage();
    ASSERT_EQ(folivex_font_select(doc, font, 12), FOLIVEX_OK);
    ASSERT_EQ(folivex_text_show(doc, 72, 720, "Styled"), FOLIVEX_OK);
    const std::string file = SavedFile();
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(file));
    const std::string fonts = pdfwriter::writer::test::Run("pdffonts", {file});
    const std::string tag = pdfwriter::writer::test::SubsetTag(fonts, style.name);
    EXPECT_EQ(tag.size(), 6u) << style.name << "\n" << fonts;
    EXPECT_NE(TextOf(file).find("Styled"), std::string::npos);
    // mupdf finds the same face under the same name, a composite font of the glyphs shown since the
    // C library's text is Unicode.
    const std::string info = pdfwriter::writer::test::Run("mutool", {"info", "-F", file});
    EXPECT_NE(info.find("Type0 '" + tag + "+" + style.name + "' Identity-H"), std::string::npos)
        << info;
}

const Style STYLES[] = {
    {"DejaVu Sans", "Bold", "DejaVu Sans Bold", 7.73},
    {"DejaVu Sans", "bold italic", "DejaVu Sans Bold Oblique", 7.73},
    {"DejaVu Sans", "Normal", "DejaVu Sans", 6.84},
    {"DejaVu Sans", "ExtraLight", "DejaVu Sans ExtraLight", 6.84},
    {"DejaVu Serif", "Italic", "DejaVu Serif Italic", 7.22},
    {"DejaVu Sans:bold", nullptr, "DejaVu Sans Bold", 7.73},
    {"DejaVu Serif:slant=italic", nullptr, "DejaVu Serif Italic", 7.22},
};

INSTANTIATE_TEST_SUITE_P(Faces, CapiFontStyleTest, ::testing::ValuesIn(STYLES));

TEST_F(CapiTest, ItalicFacesCarryTheirSlantIntoTheDocument) {
    int italic = -1;
    ASSERT_EQ(folivex_font_add_styled(doc, "DejaVu Serif", "Italic", FOLIVEX_EMBED_SUBSET, &italic),
              FOLIVEX_OK);
    BeginPage();
    ASSERT_EQ(folivex_font_select(doc, italic, 12), FOLIVEX_OK);
    ASSERT_EQ(folivex_text_show(doc, 72, 720, "Slanted"), FOLIVEX_OK);
    // DejaVu Serif Italic's post table gives -11 degrees; the descriptor flags it italic (64).
    const std::string bytes = SavedBytes();
    EXPECT_NE(bytes.find("/ItalicAngle -11"), std::string::npos);
}

// How a font is embedded, as pdffonts lists it: its type, encoding, embedded, subset, unicode,
// under its name, which a subset's tag begins and a font left out ends with the style a reader
// is to give its own font.
struct Embedding {
    int embedding;
    const char* name;
    const char* listed;
};

// Parameters print as their case, not as their bytes.
void PrintTo(const Embedding& value, std::ostream* out) {
    *out << value.name;
}

class CapiEmbeddingTest : public CapiTest, public ::testing::WithParamInterface<Embedding> {};

TEST_P(CapiEmbeddingTest, IsTheOneChosenForTheFont) {
    const Embedding& embedding = GetParam();
    int font = -1;
    ASSERT_EQ(folivex_font_add_styled(doc, "DejaVu Sans", "Bold", embedding.embedding, &font),
              FOLIVEX_OK)
        << folivex_last_error();
    BeginPage();
    ASSERT_EQ(folivex_font_select(doc, font, 12), FOLIVEX_OK);
    ASSERT_EQ(folivex_text_show(doc, 72, 720, "Embedded"), FOLIVEX_OK);
    const std::string file = SavedFile();
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(file));
    const std::string fonts = pdfwriter::writer::test::Run("pdffonts", {file});
    const std::string tag = pdfwriter::writer::test::SubsetTag(fonts, "DejaVu Sans Bold");
    const std::string name =
        embedding.embedding == FOLIVEX_EMBED_SUBSET ? tag + "+" + embedding.name : embedding.name;
    EXPECT_EQ(pdfwriter::writer::test::FontLine(fonts, name), embedding.listed) << fonts;
    EXPECT_NE(TextOf(file).find("Embedded"), std::string::npos);
}

const Embedding EMBEDDINGS[] = {
    {FOLIVEX_EMBED_NONE, "DejaVu Sans Bold,Bold", "TrueType WinAnsi no no no"},
    // An embedded font takes Unicode text: a composite font with a ToUnicode map.
    {FOLIVEX_EMBED_SUBSET, "DejaVu Sans Bold", "CID TrueType Identity-H yes yes yes"},
    {FOLIVEX_EMBED_WHOLE, "DejaVu Sans Bold", "CID TrueType Identity-H yes no yes"},
};

INSTANTIATE_TEST_SUITE_P(Choices, CapiEmbeddingTest, ::testing::ValuesIn(EMBEDDINGS));

TEST_F(CapiTest, TwoFontsOfADocumentEachKeepTheirEmbedding) {
    int whole = -1, subset = -1;
    ASSERT_EQ(folivex_font_add_styled(doc, "DejaVu Sans", "Bold", FOLIVEX_EMBED_WHOLE, &whole),
              FOLIVEX_OK);
    ASSERT_EQ(folivex_font_add_styled(doc, "DejaVu Serif", nullptr, FOLIVEX_EMBED_SUBSET, &subset),
              FOLIVEX_OK);
    BeginPage();
    ASSERT_EQ(folivex_font_select(doc, whole, 12), FOLIVEX_OK);
    ASSERT_EQ(folivex_text_show(doc, 72, 720, "Whole"), FOLIVEX_OK);
    ASSERT_EQ(folivex_font_select(doc, subset, 12), FOLIVEX_OK);
    ASSERT_EQ(folivex_text_show(doc, 72, 700, "Part"), FOLIVEX_OK);
    const std::string fonts = pdfwriter::writer::test::Run("pdffonts", {SavedFile()});
    EXPECT_EQ(pdfwriter::writer::test::SubsetTag(fonts, "DejaVu Sans Bold"), "") << fonts;
    EXPECT_EQ(pdfwriter::writer::test::FontLine(fonts, "DejaVu Sans Bold"),
              "CID TrueType Identity-H yes no yes");
    EXPECT_EQ(pdfwriter::writer::test::SubsetTag(fonts, "DejaVu Serif").size(), 6u) << fonts;
}

// WenQuanYi Micro Hei, a collection of a proportional face and a monospaced one.
const char* const CJK_COLLECTION = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// "中文" (Chinese) in UTF-8.
const char* const CHINESE = "\xe4\xb8\xad\xe6\x96\x87";

TEST_F(CapiTest, FacesOfACollectionAreFoundByIndex) {
    int first = -1, second = -1;
    ASSERT_EQ(folivex_font_add_file_face(doc, CJK_COLLECTION, 0, FOLIVEX_EMBED_SUBSET, &first),
              FOLIVEX_OK)
        << folivex_last_error();
    ASSERT_EQ(folivex_font_add_file_face(doc, CJK_COLLECTION, 1, FOLIVEX_EMBED_SUBSET, &second),
              FOLIVEX_OK)
        << folivex_last_error();
    EXPECT_NE(first, second);
    // The second face sets every Latin letter in the same width, the first does not.
    double i0 = 0, m0 = 0, i1 = 0, m1 = 0;
    ASSERT_EQ(folivex_font_measure(doc, first, 10, "i", &i0), FOLIVEX_OK);
    ASSERT_EQ(folivex_font_measure(doc, first, 10, "m", &m0), FOLIVEX_OK);
    ASSERT_EQ(folivex_font_measure(doc, second, 10, "i", &i1), FOLIVEX_OK);
    ASSERT_EQ(folivex_font_measure(doc, second, 10, "m", &m1), FOLIVEX_OK);
    EXPECT_LT(i0, m0);
    EXPECT_EQ(i1, m1);
    int third = -1;
    EXPECT_EQ(folivex_font_add_file_face(doc, CJK_COLLECTION, 2, FOLIVEX_EMBED_SUBSET, &third),
              FOLIVEX_ERROR_ARGUMENT);
    EXPECT_EQ(std::string(folivex_last_error()), std::string("no face 2 in ") + CJK_COLLECTION);
}

TEST_F(CapiTest, AnEastAsianFontLeftOutOfTheFileIsRefusedWithTheReason) {
    int font = -1;
    EXPECT_EQ(folivex_font_add(doc, "WenQuanYi Micro Hei", 0, &font), FOLIVEX_ERROR_WRITER);
    EXPECT_STREQ(folivex_last_error(),
                 "font not added: WenQuanYi Micro Hei: an East Asian font is drawn right only "
                 "when embedded: add it with FOLIVEX_EMBED_SUBSET or FOLIVEX_EMBED_WHOLE");
    EXPECT_EQ(
        folivex_font_add_styled(doc, "WenQuanYi Micro Hei", nullptr, FOLIVEX_EMBED_NONE, &font),
        FOLIVEX_ERROR_WRITER);
}

TEST_F(CapiTest, AnEmbeddedEastAsianFontShowsItsTextAtItsWidthInBothReaders) {
    int font = -1;
    ASSERT_EQ(folivex_font_add(doc, "WenQuanYi Micro Hei", 1, &font), FOLIVEX_OK)
        << folivex_last_error();
    BeginPage();
    ASSERT_EQ(folivex_font_select(doc, font, 20), FOLIVEX_OK);
    ASSERT_EQ(folivex_text_show(doc, 100, 700, CHINESE), FOLIVEX_OK) << folivex_last_error();
    double width = 0;
    ASSERT_EQ(folivex_text_measure(doc, CHINESE, &width), FOLIVEX_OK);
    // Ideographs are a full em wide: two of them at 20 points are 40.
    EXPECT_NEAR(width, 40, 0.01);
    const std::string file = SavedFile();
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(file));
    EXPECT_NE(TextOf(file).find(CHINESE), std::string::npos) << TextOf(file);
    // Both readers end the text where its width says: 100 + 40.
    const std::string words = pdfwriter::writer::test::Run("pdftotext", {"-bbox", file, "-"});
    EXPECT_NE(words.find("xMin=\"100.000000\""), std::string::npos) << words;
    EXPECT_NE(words.find("xMax=\"140.000000\""), std::string::npos) << words;
    const std::string structured =
        pdfwriter::writer::test::Run("mutool", {"draw", "-q", "-F", "stext", "-o", "-", file, "1"});
    EXPECT_NE(structured.find("x=\"120\""), std::string::npos) << structured;
}

// Ideographs have no spaces between them: a box breaks their text between characters.
TEST_F(CapiTest, EastAsianTextInABoxBreaksBetweenCharacters) {
    int font = -1;
    ASSERT_EQ(folivex_font_add(doc, "WenQuanYi Micro Hei", 1, &font), FOLIVEX_OK);
    folivex_font_metrics metrics{};
    ASSERT_EQ(folivex_font_get_metrics(doc, font, &metrics), FOLIVEX_OK);
    BeginPage();
    ASSERT_EQ(folivex_font_select(doc, font, 20), FOLIVEX_OK);
    // Six ideographs of 20 points in a box 45 wide: two a line. A box as high as one line and
    // half the leading of 20 more holds one line; what is left starts at the third character,
    // byte 6.
    const std::string text = std::string(CHINESE) + CHINESE + CHINESE;
    const double oneLine = (metrics.ascent - metrics.descent) * 20 / 1000 + 10;
    size_t next = 0;
    ASSERT_EQ(
        folivex_text_show_box(doc, 100, 500, 45, oneLine, FOLIVEX_ALIGN_LEFT, text.c_str(), &next),
        FOLIVEX_OK)
        << folivex_last_error();
    EXPECT_EQ(next, 6u);
    ASSERT_EQ(
        folivex_text_show_box(doc, 100, 100, 45, 300, FOLIVEX_ALIGN_LEFT, text.c_str(), &next),
        FOLIVEX_OK);
    EXPECT_EQ(next, text.size());
    const std::string file = SavedFile();
    ASSERT_TRUE(pdfwriter::writer::test::QpdfChecks(file));
    // Four lines in all, each of the two characters, each starting at the box's left edge.
    const std::string words = pdfwriter::writer::test::Run("pdftotext", {"-bbox", file, "-"});
    size_t lines = 0;
    for (size_t at = words.find("<word "); at != std::string::npos;
         at = words.find("<word ", at + 1), ++lines) {
        const std::string start = "<word xMin=\"100.000000\" ";
        EXPECT_EQ(words.compare(at, start.size(), start), 0) << words;
        const size_t close = words.find('>', at);
        EXPECT_EQ(words.substr(close + 1, 6), CHINESE) << words;
    }
    EXPECT_EQ(lines, 4u) << words;
}

folivex_status AddStyled(folivex_document* d, const char* family, const char* style,
                         int embedding = FOLIVEX_EMBED_SUBSET) {
    int font = -1;
    return folivex_font_add_styled(d, family, style, embedding, &font);
}

const Refusal FONT_REFUSALS[] = {
    {"a weight the family lacks",
     [](folivex_document* d) { return AddStyled(d, "DejaVu Sans", "Black"); }, FOLIVEX_ERROR_WRITER,
     "font not added: DejaVu Sans:black: no face of that family and style"},
    {"light where the family has only extra light",
     [](folivex_document* d) { return AddStyled(d, "DejaVu Sans", "Light"); }, FOLIVEX_ERROR_WRITER,
     "font not added: DejaVu Sans:light: no face of that family and style"},
    {"a width the family lacks",
     [](folivex_document* d) { return AddStyled(d, "DejaVu Sans Mono", "Expanded"); },
     FOLIVEX_ERROR_WRITER,
     "font not added: DejaVu Sans Mono:expanded: no face of that family and style"},
    {"a style word that is none",
     [](folivex_document* d) { return AddStyled(d, "DejaVu Sans", "Bold Fancy"); },
     FOLIVEX_ERROR_ARGUMENT, "the style word \"Fancy\" is not a weight, slant or width"},
    {"a family the system lacks, in a style",
     [](folivex_document* d) { return AddStyled(d, "No Such Family", "Bold"); },
     FOLIVEX_ERROR_WRITER, "font not added: No Such Family:bold: no face of that family and style"},
    {"a family whose name would be read as a pattern is taken as it is",
     [](folivex_document* d) { return AddStyled(d, "DejaVu Sans:bold", "Italic"); },
     FOLIVEX_ERROR_WRITER,
     "font not added: DejaVu Sans\\:bold:italic: no face of that family and style"},
    {"an unknown embedding",
     [](folivex_document* d) { return AddStyled(d, "DejaVu Sans", "Bold", 3); },
     FOLIVEX_ERROR_ARGUMENT, "the embedding is not a FOLIVEX_EMBED_ value"},
    {"no family", [](folivex_document* d) { return AddStyled(d, nullptr, "Bold"); },
     FOLIVEX_ERROR_ARGUMENT, "the family is NULL or empty, or font_id is NULL"},
    {"a pattern fontconfig cannot read",
     [](folivex_document* d) { return AddStyled(d, "DejaVu Sans:weight=", nullptr); },
     FOLIVEX_ERROR_WRITER, "font not added: DejaVu Sans:weight=: no face of that family and style"},
    {"a file's font not embedded",
     [](folivex_document* d) {
         int font = -1;
         return folivex_font_add_file_face(d, "any.ttf", 0, FOLIVEX_EMBED_NONE, &font);
     },
     FOLIVEX_ERROR_ARGUMENT,
     "a font from a file is embedded: the embedding is FOLIVEX_EMBED_SUBSET or "
     "FOLIVEX_EMBED_WHOLE"},
    {"a negative face index",
     [](folivex_document* d) {
         int font = -1;
         return folivex_font_add_file_face(d, "any.ttc", -1, FOLIVEX_EMBED_SUBSET, &font);
     },
     FOLIVEX_ERROR_ARGUMENT, "the face index is not 0 to 65535"},
};

INSTANTIATE_TEST_SUITE_P(Fonts, CapiRefusalTest, ::testing::ValuesIn(FONT_REFUSALS));

TEST_F(CapiTest, ASecondFaceOfASingleFontFileIsRefused) {
    const std::string single = (tests::support::SourceDir() /
                                "tests/pdfwriter/writer/fuzz/corpus/truetype/dejavu-subset.ttc")
                                   .string();
    int font = -1;
    ASSERT_EQ(folivex_font_add_file_face(doc, single.c_str(), 0, FOLIVEX_EMBED_WHOLE, &font),
              FOLIVEX_OK)
        << folivex_last_error();
    EXPECT_EQ(folivex_font_add_file_face(doc, single.c_str(), 1, FOLIVEX_EMBED_WHOLE, &font),
              FOLIVEX_ERROR_ARGUMENT);
    EXPECT_EQ(std::string(folivex_last_error()), "no face 1 in " + single);
}

} // namespace
