/*
 * Tests how the writer shows text: choosing fonts and bold variants, placing strings, leading,
 * spacing, rise, rotation and underline, mostly by matching the page's content stream byte for
 * byte. Each test starts from WriterTest with one font at index 0 and an open 595 by 842 point
 * page. Content ends that page, returns its stream and runs qpdf on the file, so it is called
 * once, after all drawing. Later tests read the finished file with pdftotext and pdffonts to see
 * what outside readers find.
 */
#include "tests/pdfwriter/writer/writer_fixture.h"

namespace {

class TextTest : public WriterTest {
  protected:
    // The face is the first one added, so its index must be 0, which the expected "/F0" operators
    // rely on.
    void SetUp() override {
        WriterTest::SetUp();
        font = writer->AddFont("DejaVu Sans", false);
        ASSERT_EQ(font, 0);
        ASSERT_TRUE(writer->NewPage(595, 842));
    }
    // EndPage comes first, so nothing can be drawn after this call.
    std::string Content() {
        writer->EndPage();
        std::string content = FinishedContent();
        EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
        return content;
    }
    int font = -1;
};

// The first string sets font, matrix and leading (12 TL, the font size, as none was set). The
// second repeats Tf and Tm but not TL, since the leading is unchanged. Its parentheses are escaped
// with backslashes.
TEST_F(TextTest, TextStateSequenceAt72And700) {
    writer->SelectFont(font, 12);
    writer->TextOutXY(72, 700, "Hello");
    writer->TextOutXY(72, 680, "(World)");
    std::string content = Content();
    // "rg" comes from the fill colour owed since the document opened.
    EXPECT_EQ(content, "BT\n0 0 0 rg\n/F0 12 Tf\n1 0 0 1 72 700 Tm 12 TL\n(Hello)Tj\n"
                       "/F0 12 Tf\n1 0 0 1 72 680 Tm (\\(World\\))Tj\nET\n");
}

// With no font selected, text calls write nothing and widths are 0, so the stream stays empty.
TEST_F(TextTest, NothingIsShownWithoutAFont) {
    writer->TextOutXY(72, 700, "Hello");
    writer->TextOut("again");
    EXPECT_EQ(writer->StringWidth("Hello"), 0);
    EXPECT_EQ(Content(), "");
}

// SelectFont gives -1 for an unknown index, a zero size or a repeat of the current choice, and 0
// when the choice changes. Adding a face already added returns its index even with the other embed
// flag. A name of 32 characters is refused.
TEST_F(TextTest, SelectionRules) {
    EXPECT_EQ(writer->SelectFont(5, 12), -1);
    EXPECT_EQ(writer->SelectFont(font, 0), -1);
    EXPECT_EQ(writer->SelectFont(font, 12), 0);
    EXPECT_EQ(writer->SelectFont(font, 12), -1); // nothing changes
    EXPECT_EQ(writer->AddFont("DejaVu Sans", true), font);
    EXPECT_EQ(writer->AddFont("No Such Face Anywhere", false), -1);
    EXPECT_EQ(writer->AddFont("A Face Name Of Thirty-Two Chars!", false), -1);
    EXPECT_EQ(writer->AddFont("DejaVuMM_Sans", true), -1);
    Content();
}

// Each TextOut moves down by the leading of 14: 500, then 486, then 472. An empty string still
// writes "()Tj".
TEST_F(TextTest, TextOutMovesDownByTheLeading) {
    writer->SelectFont(font, 10);
    writer->SetLeading(14);
    writer->TextOutXY(50, 500, "a");
    writer->TextOut("b");
    writer->TextOut("");
    EXPECT_EQ(Content(), "BT\n0 0 0 rg\n/F0 10 Tf\n1 0 0 1 50 500 Tm 14 TL\n(a)Tj\n"
                         "/F0 10 Tf\n1 0 0 1 50 486 Tm (b)Tj\n/F0 10 Tf\n1 0 0 1 50 472 Tm ()Tj\n"
                         "ET\n");
}

// At size 10 a space is between 2 and 4 wide. Word spacing 2 adds 2 per space (4 for two), and
// character spacing 1 adds 1 per character (2 more).
TEST_F(TextTest, WidthsComeFromTheFont) {
    writer->SelectFont(font, 10);
    float space = writer->StringWidth(" ");
    EXPECT_GT(space, 2.0f);
    EXPECT_LT(space, 4.0f);
    writer->SetWordSpacing(2);
    EXPECT_FLOAT_EQ(writer->StringWidth("  "), 2 * space + 4);
    writer->SetCharSpacing(1);
    EXPECT_FLOAT_EQ(writer->StringWidth("  "), 2 * space + 4 + 2);
    EXPECT_EQ(writer->StringWidth(""), 0);
    EXPECT_GT(writer->StringWidth("W"), writer->StringWidth("i"));
    Content();
}

// The 90 degree rotation gives the matrix 0 1 -1 0. A Tm at the origin comes before the positioned
// one, and Tc follows TL.
TEST_F(TextTest, SpacingRiseAndRotation) {
    writer->SelectFont(font, 10);
    writer->SetCharSpacing(0.5f);
    writer->SetWordSpacing(0); // cancels at once
    writer->SetRise(3);
    writer->SetRotation(90);
    writer->TextOutXY(100, 100, "x");
    EXPECT_EQ(Content(), "BT\n0 0 0 rg\n0 Tw\n3 Ts\n/F0 10 Tf\n0 1 -1 0 0 0 Tm "
                         "/F0 10 Tf\n0 1 -1 0 100 100 Tm 10 TL\n0.5 Tc\n(x)Tj\nET\n");
}

// The text block closes at once, so the underline is stroked between q and Q. It starts at x 100,
// just under the baseline at y 100, before the text block opens again.
TEST_F(TextTest, UnderlineIsAStrokeBelowTheBaseline) {
    writer->SelectFont(font, 10);
    writer->SetUnderline(true);
    writer->TextOutXY(100, 100, "ab");
    std::string content = Content();
    EXPECT_EQ(content.substr(0, 14), "BT\n0 0 0 rg\nET");
    size_t q = content.find("q\n");
    ASSERT_NE(q, std::string::npos);
    EXPECT_NE(content.find(" m\n", q), std::string::npos);
    EXPECT_NE(content.find("S\nQ\nBT\n/F0 10 Tf\n1 0 0 1 100 100 Tm"), std::string::npos);
    EXPECT_NE(content.find("100 99."), std::string::npos); // the line lies just below y = 100
}

// Bold becomes a second font, F1, with ",Bold" after the face name. Its Flags 262176 are ForceBold
// (262144) plus Nonsymbolic (32). Choosing bold again adds no F2.
TEST_F(TextTest, BoldVariantIsASecondFontWithTheSameFace) {
    writer->SelectFont(font, 10);
    writer->SelectStyle(true, 0);
    writer->TextOutXY(10, 10, "bold");
    writer->SelectStyle(false, 0);
    writer->TextOutXY(10, 30, "plain");
    writer->SelectStyle(true, 0); // the variant made before is reused
    writer->EndPage();
    std::string pdf = Finish();
    EXPECT_NE(pdf.find("/Name /F1\n/BaseFont /DejaVu#20Sans,Bold/FirstChar 0"), std::string::npos);
    EXPECT_NE(pdf.find("/FontName /DejaVu#20Sans,Bold/Flags 262176\n"), std::string::npos);
    EXPECT_EQ(pdf.find("/Name /F2"), std::string::npos);
    EXPECT_NE(pdf.find("/Font<<\n/F0 "), std::string::npos);
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
}

// Font 1 gets its own font object, but the page's resources name only F0, the one it selected.
TEST_F(TextTest, FontsAreListedOnlyOnThePagesThatSelectThem) {
    int other = writer->AddFont("Liberation Serif", false);
    ASSERT_EQ(other, 1);
    writer->SelectFont(font, 10);
    writer->TextOutXY(10, 10, "x");
    writer->EndPage();
    std::string pdf = Finish();
    EXPECT_NE(pdf.find("/Font<<\n/F0 "), std::string::npos);
    EXPECT_EQ(pdf.find("/F1 "), std::string::npos);
    EXPECT_NE(pdf.find("/Name /F1\n/BaseFont /Liberation#20Serif/FirstChar"), std::string::npos);
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
}

// In WinAnsi, bytes E9 and 80 are é and €, so pdftotext must give their UTF-8 forms. The pdffonts
// columns are type, encoding, embedded, subset and ToUnicode.
TEST_F(TextTest, OutsideReadersFindTheTextAndTheFonts) {
    int embedded = writer->AddFont("Liberation Sans", true);
    writer->SelectFont(font, 14);
    writer->TextOutXY(72, 700, "Sudoku Classic (Easy)");
    writer->SelectFont(embedded, 12);
    writer->TextOutXY(72, 650, "Caf\xE9 \x80 5");
    writer->EndPage();
    Finish();
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
    std::string text = pdfwriter::writer::test::Run("pdftotext", {path().string(), "-"});
    EXPECT_NE(text.find("Sudoku Classic (Easy)"), std::string::npos);
    EXPECT_NE(text.find("Caf\xC3\xA9 \xE2\x82\xAC 5"), std::string::npos);
    std::string fontList = pdfwriter::writer::test::Run("pdffonts", {path().string()});
    EXPECT_EQ(pdfwriter::writer::test::FontLine(fontList, "DejaVu Sans"),
              "TrueType WinAnsi no no no")
        << fontList;
    EXPECT_EQ(pdfwriter::writer::test::FontLine(fontList, "Liberation Sans"),
              "TrueType WinAnsi yes no no")
        << fontList;
}

// The GBK text holds two full-width characters at 14 points, so it is wider than 28. Unembedded,
// the face uses the GBK-EUC-H CMap with the GB1 ordering. Embedded, it is a subset with Identity-H
// and a ToUnicode map.
TEST_F(TextTest, EastAsianFontsAsCompositeFonts) {
    int plain = writer->AddFont("WenQuanYi Micro Hei", false);
    int embedded = writer->AddFont("WenQuanYi Micro Hei Mono", true);
    ASSERT_GE(plain, 0);
    ASSERT_GE(embedded, 0);
    const char gbk[] = "\xD6\xD0\xCE\xC4 abc"; // "中文 abc" in GBK
    writer->SelectFont(plain, 14);
    writer->TextOutXY(72, 700, gbk);
    writer->SelectFont(embedded, 14);
    writer->TextOutXY(72, 650, gbk);
    EXPECT_GT(writer->StringWidth(gbk), 14 * 2); // two full-width characters at least
    writer->EndPage();
    std::string pdf = Finish();
    EXPECT_NE(pdf.find("/Encoding /GBK-EUC-H\n"), std::string::npos);
    EXPECT_NE(pdf.find("/Ordering(GB1)\n/Supplement 2\n"), std::string::npos);
    EXPECT_NE(pdf.find("/Encoding /Identity-H\n/ToUnicode "), std::string::npos);
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
    std::string fontList = pdfwriter::writer::test::Run("pdffonts", {path().string()});
    EXPECT_EQ(pdfwriter::writer::test::FontLine(fontList, "ABCDEF+WenQuanYi Micro Hei Mono"),
              "CID TrueType Identity-H yes yes yes")
        << fontList;
    EXPECT_EQ(pdfwriter::writer::test::FontLine(fontList, "WenQuanYi Micro Hei"),
              "CID TrueType GBK-EUC-H no no no")
        << fontList;
    std::string text = pdfwriter::writer::test::Run("pdftotext", {path().string(), "-"});
    EXPECT_NE(text.find("\xE4\xB8\xAD\xE6\x96\x87 abc"), std::string::npos) << text;
}

} // namespace
