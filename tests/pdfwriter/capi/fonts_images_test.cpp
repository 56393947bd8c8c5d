// Fonts by file and by family, text in them and its width, and images from files and from memory,
// through the C library.
#include "tests/pdfwriter/capi/capi_fixture.h"
#include "tests/pdfwriter/writer/pdf_probe.h"
#include "tests/support/source_paths.h"
#include "tests/support/temp_dir.h"

#include <vector>

namespace {

// A DejaVu Sans subset with the glyphs "A", "B" and "a"; its "A" advances 1401 of 2048 units, its
// "B" 1405, and it keeps DejaVu Sans' kerning, which sets "A" before "A" 57 units further apart
// (hb-shape gives "AA" advances of 1458 and 1401).
std::string SubsetFont() {
    return (tests::support::SourceDir() /
            "tests/pdfwriter/writer/fuzz/corpus/truetype/dejavu-subset.ttf")
        .string();
}

TEST_F(CapiTest, FontFromAFileIsEmbeddedAsASubsetUnderTheFilesName) {
    int font = -1;
    ASSERT_EQ(folivex_font_add_file(doc, SubsetFont().c_str(), &font), FOLIVEX_OK)
        << folivex_last_error();
    int again = -1;
    ASSERT_EQ(folivex_font_add_file(doc, SubsetFont().c_str(), &again), FOLIVEX_OK);
    EXPECT_EQ(again, font);
    BeginPage();
    ASSERT_EQ(folivex_font_select(doc, font, 20), FOLIVEX_OK);
    ASSERT_EQ(folivex_text_show(doc, 50, 700, "ABBA"), FOLIVEX_OK);
    const std::string file = SavedFile();
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(file));
    const std::string fonts = pdfwriter::writer::test::Run("pdffonts", {file});
    const std::string tag = pdfwriter::writer::test::SubsetTag(fonts, "dejavu-subset");
    ASSERT_EQ(tag.size(), 6u) << fonts;
    EXPECT_EQ(pdfwriter::writer::test::FontLine(fonts, tag + "+dejavu-subset"),
              "CID TrueType Identity-H yes yes yes")
        << fonts;
    EXPECT_NE(TextOf(file).find("ABBA"), std::string::npos);
}

TEST_F(CapiTest, TextWidthFollowsTheFontsAdvances) {
    int font = -1;
    ASSERT_EQ(folivex_font_add_file(doc, SubsetFont().c_str(), &font), FOLIVEX_OK);
    BeginPage();
    // At 20.48 points one unit of 2048 is 0.01 point: "AB" is 14.01 + 14.05 points; text is
    // shaped, so "AA" is 2 x 14.01 and the 0.57 its kerning adds.
    ASSERT_EQ(folivex_font_select(doc, font, 20.48), FOLIVEX_OK);
    double width = 0;
    ASSERT_EQ(folivex_text_measure(doc, "AB", &width), FOLIVEX_OK);
    EXPECT_NEAR(width, 28.06, 0.02);
    ASSERT_EQ(folivex_text_measure(doc, "AA", &width), FOLIVEX_OK);
    EXPECT_NEAR(width, 28.59, 0.02);
}

TEST_F(CapiTest, FontFilesThatCannotServeAreRefused) {
    tests::support::WriteFile(dir / "notes.ttf", "not a font at all");
    // A collection header announcing five faces and holding none.
    tests::support::WriteFile(dir / "empty.ttc", std::string("ttcf\0\1\0\0\0\0\0\5", 12));
    std::filesystem::create_directory(dir / "folder.ttf");
    const struct {
        std::string path;
        folivex_status status;
        std::string reason;
    } cases[] = {
        {(dir / "missing.ttf").string(), FOLIVEX_ERROR_FILE, "cannot read the font file "},
        {(dir / "folder.ttf").string(), FOLIVEX_ERROR_FILE, "cannot read the font file "},
        {(dir / "empty.ttc").string(), FOLIVEX_ERROR_ARGUMENT, "not a font file: "},
        {(dir / "notes.ttf").string(), FOLIVEX_ERROR_WRITER, "font not added: "},
    };
    for (const auto& c : cases) {
        int font = -1;
        EXPECT_EQ(folivex_font_add_file(doc, c.path.c_str(), &font), c.status) << c.path;
        EXPECT_EQ(std::string(folivex_last_error()).rfind(c.reason + c.path, 0), 0u)
            << folivex_last_error();
    }
}

TEST_F(CapiTest, TextTheFontCannotShowIsRefusedWithItsByte) {
    int font = -1;
    ASSERT_EQ(folivex_font_add_file(doc, SubsetFont().c_str(), &font), FOLIVEX_OK);
    BeginPage();
    ASSERT_EQ(folivex_font_select(doc, font, 12), FOLIVEX_OK);
    // The subset has no Omega; a lone continuation byte is not UTF-8.
    EXPECT_EQ(folivex_text_show(doc, 10, 10, "A\xce\xa9"), FOLIVEX_ERROR_ARGUMENT);
    EXPECT_STREQ(folivex_last_error(), "the font has no glyph for U+03A9 at byte 1 of the text");
    EXPECT_EQ(folivex_text_show(doc, 10, 10, "A\x80"), FOLIVEX_ERROR_ARGUMENT);
    EXPECT_STREQ(folivex_last_error(), "the text is not UTF-8 at byte 1 of the text");
}

// A font left out of the file is named only: its text goes in Windows-1252, which readers know it
// by.
TEST_F(CapiTest, TextOfAFontLeftOutIsInTheCodePage) {
    int font = -1;
    ASSERT_EQ(folivex_font_add(doc, "DejaVu Sans", 0, &font), FOLIVEX_OK);
    BeginPage();
    ASSERT_EQ(folivex_font_select(doc, font, 12), FOLIVEX_OK);
    // Omega is not in Windows-1252.
    EXPECT_EQ(folivex_text_show(doc, 10, 10, "A\xce\xa9"), FOLIVEX_ERROR_ARGUMENT);
    EXPECT_STREQ(folivex_last_error(), "the font is not embedded and its code page (CP1252) has no "
                                       "U+03A9 at byte 1 of the text");
    // The euro sign is, at code 0x80, which WinAnsiEncoding reads back as the euro.
    EXPECT_EQ(folivex_text_show(doc, 10, 10, "A\xe2\x82\xac"), FOLIVEX_OK);
    const std::string content = pdfwriter::writer::test::PageContent(SavedBytes());
    EXPECT_NE(content.find("(A\x80)"), std::string::npos) << content;
}

TEST_F(CapiTest, PixelsFromMemoryBecomeAnImageOfTheirSize) {
    BeginPage();
    // Two by two: red, green / blue, white.
    const std::vector<unsigned char> pixels{255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
    ASSERT_EQ(folivex_image_draw_rgb(doc, pixels.data(), 2, 2, 100, 100, 50, 50), FOLIVEX_OK);
    const std::string file = SavedFile();
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(file));
    const std::string list = pdfwriter::writer::test::Run("pdfimages", {"-list", file});
    EXPECT_NE(list.find("image       2     2  rgb     3   8"), std::string::npos) << list;
}

TEST_F(CapiTest, ImageFileIsDrawnAndOneThatCannotBeIsReported) {
    tests::support::WriteFile(dir / "tile.png", pdfwriter::writer::test::EncodePng(3, 5, 2, 8));
    tests::support::WriteFile(dir / "broken.png", "\x89PNG\r\n\x1a\nbroken");
    BeginPage();
    EXPECT_EQ(folivex_image_draw_file(doc, (dir / "tile.png").c_str(), 0, 0, 1, 1), FOLIVEX_OK)
        << folivex_last_error();
    EXPECT_EQ(folivex_image_draw_file(doc, (dir / "broken.png").c_str(), 0, 0, 1, 1),
              FOLIVEX_ERROR_WRITER);
    // A PNG signature with no header chunk after it is no image the writer recognises.
    EXPECT_STREQ(folivex_last_error(), "image not drawn: not recognised");
    const std::string missing = (dir / "missing.png").string();
    EXPECT_EQ(folivex_image_draw_file(doc, missing.c_str(), 0, 0, 1, 1), FOLIVEX_ERROR_FILE);
    EXPECT_EQ(std::string(folivex_last_error()),
              "cannot read the image file " + missing + ": it is missing or not a regular file");
    const std::string list = pdfwriter::writer::test::Run("pdfimages", {"-list", SavedFile()});
    EXPECT_NE(list.find("image       3     5  rgb     3   8"), std::string::npos) << list;
}

} // namespace

namespace {

TEST_F(CapiTest, AFamilyNameOfMoreThan31BytesIsFound) {
    // 32 bytes: one past what the control's face names may have.
    const char* family = "Noto Sans Inscriptional Parthian";
    ASSERT_EQ(std::string(family).size(), 32u);
    int font = -1;
    ASSERT_EQ(folivex_font_add(doc, family, 1, &font), FOLIVEX_OK) << folivex_last_error();
    const std::string longer(64, 'x');
    EXPECT_EQ(folivex_font_add(doc, longer.c_str(), 1, &font), FOLIVEX_ERROR_WRITER);
    EXPECT_EQ(folivex_last_error(),
              "font not added: " + longer + ": face name empty or longer than 63 bytes");
    BeginPage();
    ASSERT_EQ(folivex_font_select(doc, font, 12), FOLIVEX_OK);
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(SavedFile()));
}

TEST_F(CapiTest, PrintingIsAllowedAtEveryResolution) {
    ASSERT_EQ(folivex_document_encrypt(doc, FOLIVEX_PERMIT_PRINT, "owner", ""), FOLIVEX_OK);
    BeginPage();
    const std::string file = SavedFile();
    const std::string shown = pdfwriter::writer::test::Run("qpdf", {"--show-encryption", file});
    EXPECT_NE(shown.find("print low resolution: allowed"), std::string::npos) << shown;
    EXPECT_NE(shown.find("print high resolution: allowed"), std::string::npos) << shown;
    EXPECT_NE(shown.find("modify anything: not allowed"), std::string::npos) << shown;
    // Revision 3's P: bits 7, 8 and 13 to 32 set, printing (3) and printing in full (12).
    EXPECT_NE(shown.find("P = -1852"), std::string::npos) << shown;
}

} // namespace
