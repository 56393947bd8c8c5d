/*
 * Checks the bytes a written document is made of, from the number and string formatting helpers up
 * to whole files. Most tests drive the fixture's writer, call Finish to get the file as a string,
 * and then match objects, the page tree, the information dictionary and the cross-reference table
 * against exact text. External tools (qpdf, pdfinfo) confirm each file also reads as valid.
 * Further tests cover page-size limits for versions 1.3 and 1.2, an empty document, and output
 * that sits in side files until Close.
 */
#include "pdfwriter/writer/number_format.h"
#include "pdfwriter/writer/pdf_strings.h"
#include "tests/pdfwriter/writer/writer_fixture.h"

namespace {

using pdfwriter::InfoEntry;

// Every cross-reference entry must point at "N 0 obj" for its own number.
void ExpectXrefPointsAtObjects(const std::string& pdf) {
    // rfind takes the last xref section. xref points at the newline before "xref", so its count
    // starts 8 bytes on: 1 for the newline, 4 for "xref", 1 for the newline and 2 for "0 ".
    size_t xref = pdf.rfind("\nxref\n0 ");
    ASSERT_NE(xref, std::string::npos);
    size_t countEnd = pdf.find('\n', xref + 8);
    int count = std::stoi(pdf.substr(xref + 8, countEnd - xref - 8));
    // Entry 0 is the head of the free list, and every entry is exactly 20 bytes, which is what
    // makes plain offset arithmetic work here.
    EXPECT_EQ(pdf.compare(countEnd + 1, 20, "0000000000 65535 f \n"), 0);
    size_t at = countEnd + 21;
    // Each in-use entry has a 10-digit offset, then " 00000 n " and a newline. Each offset must
    // land on "N 0 obj" for that entry's own number N.
    for (int number = 1; number < count; ++number, at += 20) {
        long offset = std::stol(pdf.substr(at, 10));
        EXPECT_EQ(pdf.compare(at + 10, 10, " 00000 n \n"), 0);
        std::string expected = std::to_string(number) + " 0 obj\n";
        EXPECT_EQ(pdf.compare(offset, expected.size(), expected), 0) << "object " << number;
    }
    // startxref gives the offset of "xref" itself, one past the newline that xref points at.
    std::string startxref = "startxref\n" + std::to_string(xref + 1) + "\n%%EOF\n";
    EXPECT_EQ(pdf.substr(pdf.size() - startxref.size()), startxref);
}

// An empty string counts as not digits.
bool IsDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Reals are written rounded to four decimals with trailing zeros and the point dropped. For
// example, 0.333333 gives 0.3333, 1.99999 gives 2, and -0.00002 gives 0 with no sign. Large values
// such as 40000.4 and 32768.6 come out as whole numbers.
TEST(NumberFormat, RealsAsTheWriterWritesThem) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{612, "612"},   {0.333333, "0.3333"}, {-0.5, "-0.5"},     {0.00001, "0"},
                 {1, "1"},       {0.5, "0.5"},         {2.25, "2.25"},     {0.05, "0.05"},
                 {1.99999, "2"}, {-0.00002, "0"},      {40000.4, "40000"}, {32768.6, "32769"},
                 {0, "0"},       {-12.125, "-12.125"}, {0.0007, "0.0007"}, {-3.1001, "-3.1001"}};
    for (const auto& c : cases) {
        std::string out;
        pdfwriter::AppendReal(out, c.value);
        EXPECT_EQ(out, c.text) << c.value;
    }
}

// The value times 10000, rounded. For example, 19.75 gives 197500, 1.99999 gives 19999.9 and so
// 20000, and 0.00001 gives 0.1 and so 0.
TEST(NumberFormat, WrittenRealsCountedInTenThousandths) {
    struct Case {
        double value;
        int64_t units;
    } cases[] = {{612, 6120000},   {0.333333, 3333},    {-0.5, -5000},      {0.00001, 0},
                 {1.99999, 20000}, {-0.00002, 0},       {-12.125, -121250}, {0, 0},
                 {19.75, 197500},  {-680.25, -6802500}, {32767, 327670000}};
    for (const auto& c : cases) {
        EXPECT_EQ(pdfwriter::TenThousandths(c.value), c.units) << c.value;
    }
}

// printf-style flags, widths and %% work here, but %f writes 1.5 the way AppendReal does, not as
// 1.500000.
TEST(NumberFormat, IntegersTextAndPadding) {
    std::string out;
    pdfwriter::AppendFormatted(out, "%010ld|%04d|%X|%s|%c|%%|%d|%f",
                               {int64_t{1234}, 7, 255, "ab", 'z', -42, 1.5});
    EXPECT_EQ(out, "0000001234|0007|FF|ab|z|%|-42|1.5");
}

// Parentheses and backslashes get a backslash in front; newline and carriage return become \n and
// \r.
TEST(PdfStrings, LiteralStringEscapes) {
    std::string out;
    pdfwriter::AppendLiteralString(out, "a(b)\\c\nd\re");
    EXPECT_EQ(out, "(a\\(b\\)\\\\c\\nd\\re)");
}

// Space, '#', parentheses, '/' and bytes above 0x7E become '#' plus two uppercase hex digits; '~'
// stays as it is.
TEST(PdfStrings, NameEscapes) {
    std::string out;
    pdfwriter::AppendNameText(out, "Arial Bold#(x)/\x80~");
    EXPECT_EQ(out, "Arial#20Bold#23#28x#29#2F#80~");
}

// Objects are numbered Pages 1, Catalog 2, Info 3, then the page 4 with its content 5, length 6
// and resources 7.
TEST_F(WriterTest, OnePageDocumentLayout) {
    ASSERT_TRUE(writer->NewPage(612, 792));
    writer->EndPage();
    std::string pdf = Finish();
    // Taking sizeof minus one drops only the terminator, so the comparison also covers the four
    // zero bytes after the binary comment line.
    const char header[] = "%PDF-1.3\n%\xE4\xE3\xCF\xD2\n\0\0\0\0";
    ASSERT_EQ(pdf.compare(0, sizeof header - 1, std::string(header, sizeof header - 1)), 0);
    // Page 4, its content stream 5 with length 6, resources 7.
    EXPECT_NE(pdf.find("4 0 obj\n<<\n/Type /Page\n/Parent 1 0 R\n/Resources 7 0 R\n"
                       "/MediaBox [0 0 612 792]\n/Contents [5 0 R ]\n>>\nendobj\n"),
              std::string::npos);
    EXPECT_NE(pdf.find("5 0 obj\n<<\n/Length 6 0 R\n/Filter /FlateDecode\n>>\nstream\n"),
              std::string::npos);
    EXPECT_NE(pdf.find("7 0 obj\n<<\n/ProcSet [/PDF]\n>>\nendobj\n"), std::string::npos);
    EXPECT_NE(pdf.find("1 0 obj\n<<\n/Type /Pages\n/Count 1\n/Kids [4 0 R\n]>>\nendobj\n"),
              std::string::npos);
    EXPECT_NE(pdf.find("2 0 obj\n<<\n/Type /Catalog\n/Pages 1 0 R\n>>\nendobj\n"),
              std::string::npos);
    // After "(D:" comes a 14-digit date and time, checked apart from the rest because it changes
    // on every run.
    std::string info = pdfwriter::writer::test::ObjectText(pdf, 3);
    ASSERT_EQ(info.substr(0, 20), "<<\n/CreationDate (D:");
    EXPECT_TRUE(IsDigits(info.substr(20, 14)));
    EXPECT_EQ(info.substr(34), ")\n/Producer (Corvantis PDF Generator)\n>>\n");
    // /Size 8 counts objects 0 to 7.
    EXPECT_NE(pdf.find("trailer\n<<\n/Size 8\n/Info 3 0 R\n/Root 2 0 R\n/ID[<"), std::string::npos);
    // The two halves of /ID are equal and 32 hex digits long.
    auto [first, second] = pdfwriter::writer::test::FileIdHalves(pdf);
    EXPECT_EQ(first.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first, second);
    ExpectXrefPointsAtObjects(pdf);
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
}

// Information alone makes no document: with no pages, nothing at all is written.
TEST_F(WriterTest, DocumentWithoutPagesLeavesAnEmptyFile) {
    writer->SetInfo(InfoEntry::Title, "nothing");
    EXPECT_EQ(Finish(), "");
}

// Page nodes hold at most ten kids, so 25 pages go 10, 10 and 5 under a root node.
TEST_F(WriterTest, TwentyFivePagesHangUnderARootOfThreeNodes) {
    for (int i = 0; i < 25; ++i) {
        ASSERT_TRUE(writer->NewPage(595, 842));
        writer->EndPage();
    }
    std::string pdf = Finish();
    // The root is the node reserved at Close: the highest-numbered /Count 25 node.
    size_t rootAt = pdf.find("<<\n/Type /Pages\n/Count 25\n/Kids [");
    ASSERT_NE(rootAt, std::string::npos);
    // rootAt is the "<<" just after "N 0 obj\n". Stepping back 8 bytes lands on N's last digit,
    // and rfind then finds the newline just before N.
    size_t numberStart = pdf.rfind('\n', rootAt - 8) + 1;
    std::string root = pdf.substr(numberStart, pdf.find(' ', numberStart) - numberStart);
    std::string rootText = pdfwriter::writer::test::ObjectText(pdf, std::stol(root));
    std::vector<std::string> kids;
    // Each kid reads "N 0 R\n"; the loop takes each N until the closing bracket.
    for (size_t at = rootText.find('[') + 1; rootText[at] != ']';
         at = rootText.find('\n', at) + 1) {
        kids.push_back(rootText.substr(at, rootText.find(' ', at) - at));
    }
    ASSERT_EQ(kids.size(), 3u);
    EXPECT_EQ(kids[0], "1");
    int counts[] = {10, 10, 5};
    for (size_t i = 0; i < kids.size(); ++i) {
        std::string expected = "<<\n/Type /Pages\n/Count " + std::to_string(counts[i]) +
                               "\n/Parent " + root + " 0 R\n/Kids [";
        EXPECT_EQ(
            pdfwriter::writer::test::ObjectText(pdf, std::stol(kids[i])).substr(0, expected.size()),
            expected);
    }
    ExpectXrefPointsAtObjects(pdf);
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
    EXPECT_EQ(pdfwriter::writer::test::PdfInfoPages(path()), 25);
}

// Ten pages fit in node 1, so it stays the root and the catalog points at it, with no /Parent.
TEST_F(WriterTest, TenPagesNeedNoExtraRoot) {
    for (int i = 0; i < 10; ++i) {
        writer->NewPage(595, 842);
        writer->EndPage();
    }
    std::string pdf = Finish();
    EXPECT_NE(pdf.find("1 0 obj\n<<\n/Type /Pages\n/Count 10\n/Kids ["), std::string::npos);
    EXPECT_EQ(pdf.find("/Count 10\n/Parent"), std::string::npos);
    EXPECT_NE(pdf.find("/Type /Catalog\n/Pages 1 0 R"), std::string::npos);
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
}

// 1001 pages need more than two levels of ten-kid nodes; qpdf and pdfinfo must still find every
// page.
TEST_F(WriterTest, ThousandAndOnePagesMakeADeeperTree) {
    for (int i = 0; i < 1001; ++i) {
        writer->NewPage(100, 100);
        writer->EndPage();
    }
    Finish();
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
    EXPECT_EQ(pdfwriter::writer::test::PdfInfoPages(path()), 1001);
}

// For version 1.3, each side must be from 3 to 14400 points. A refused size starts no page, so the
// file holds one page only.
TEST_F(WriterTest, PageSizesOutsideTheRangeBeginNoPage) {
    EXPECT_FALSE(writer->NewPage(2, 842));
    EXPECT_FALSE(writer->NewPage(595, 14401));
    EXPECT_FALSE(writer->NewPage(0, 0));
    EXPECT_TRUE(writer->NewPage(3, 14400));
    writer->EndPage();
    EXPECT_NE(Finish().find("/Count 1\n"), std::string::npos);
}

// The entries are written in the reverse of the order they were first set.
TEST_F(WriterTest, InformationEntriesInTheirOrderWithEscapes) {
    writer->SetInfo(InfoEntry::Author, "Ann");
    writer->SetInfo(InfoEntry::Title, "Sudoku (hard)\nday");
    writer->SetInfo(InfoEntry::Title, ""); // ignored: the earlier value stays
    writer->SetInfo(InfoEntry::Keywords, "grid");
    writer->NewPage(595, 842);
    writer->EndPage();
    std::string pdf = Finish();
    EXPECT_NE(pdf.find("3 0 obj\n<<\n/Keywords (grid)\n/Title (Sudoku \\(hard\\)\\nday)\n"
                       "/Author (Ann)\n/CreationDate (D:"),
              std::string::npos);
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
}

// Each page goes to the file's new version beside it as it ends; the file itself appears whole, at
// Close.
TEST_F(WriterTest, OutputIsHandedToTheFileAfterEveryPage) {
    // Adds up the sizes of the side files named after the output plus ".saving-".
    const auto written = [&] {
        std::uintmax_t size = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            if (entry.path().filename().string().starts_with(path().filename().string() +
                                                             ".saving-")) {
                size += entry.file_size();
            }
        }
        return size;
    };
    writer->NewPage(595, 842);
    writer->EndPage();
    auto afterFirst = written();
    EXPECT_GT(afterFirst, 0u);
    writer->NewPage(595, 842);
    for (int i = 0; i < 100; ++i) {
        writer->Rectangle(10 + i, 10, 5, 5);
        writer->Stroke();
    }
    writer->EndPage();
    EXPECT_GT(written(), afterFirst);
    // The output file does not exist until Close.
    EXPECT_FALSE(std::filesystem::exists(path()));
    Finish();
    // Close leaves no side file behind.
    EXPECT_EQ(written(), 0u);
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
}

TEST_F(WriterTest, OpenFailsForAFolderThatDoesNotExist) {
    auto other = pdfwriter::DocumentWriter::Open(dir / "missing" / "x.pdf", fonts);
    EXPECT_EQ(other, nullptr);
}

} // namespace

namespace {

// A page that is never ended is ended by the next NewPage or by Close, so both rectangles make it
// into the file.
TEST_F(WriterTest, OpenPagesAreEndedByTheNextPageAndByClose) {
    writer->NewPage(595, 842);
    writer->Rectangle(1, 1, 2, 2);
    writer->NewPage(595, 842); // the first page is ended, not lost
    writer->Rectangle(3, 3, 4, 4);
    Finish();
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
    EXPECT_EQ(pdfwriter::writer::test::PdfInfoPages(path()), 2);
}

// Version 1.2 allows sides from 72 to 3240 points only.
TEST(WriterVersions, Version12HeaderAndPageRange) {
    tests::support::TempDir dir;
    platform::FontconfigFonts fonts;
    auto writer =
        pdfwriter::DocumentWriter::Open(dir / "v12.pdf", fonts, pdfwriter::PdfVersion::V12);
    ASSERT_NE(writer, nullptr);
    EXPECT_FALSE(writer->NewPage(71, 800));
    EXPECT_FALSE(writer->NewPage(595, 3241));
    EXPECT_TRUE(writer->NewPage(72, 3240));
    writer->EndPage();
    writer->Close();
    std::string pdf = tests::support::ReadFile(dir / "v12.pdf");
    EXPECT_EQ(pdf.substr(0, 9), "%PDF-1.2\n");
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(dir / "v12.pdf"));
}

} // namespace
