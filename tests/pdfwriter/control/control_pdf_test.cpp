// The control's rules as they show in real documents, checked by qpdf and poppler's tools.

#include "platform/system/process.h"
#include "platform/system/regular_file.h"
#include "tests/pdfwriter/control/control_harness.h"
#include "tests/pdfwriter/writer/pdf_probe.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using pdfwriter::control::test::Control;
using pdfwriter::control::test::Num;
using pdfwriter::control::test::Str;
using platform::com::Variant;

// dir_ is declared before control_, so the control is destroyed before the temporary folder is
// removed.
class ControlPdf : public testing::Test {
  protected:
    // Opens a document in the temporary folder; the test fails when Open does.
    void Open(const std::string& name = "out.pdf") {
        pdf_ = dir_ / name;
        // Open answers I4 0 on success and I4 -1 on refusal, as the later tests show.
        ASSERT_EQ(control_.Call("Open", {Str(pdf_.string())}), Variant::I4(0));
    }
    void Finish() { ASSERT_EQ(control_.Call("Close"), Variant::I4(0)); }
    // InitFont answers the font's id, negative when the font is not found. The failures are
    // expectations, so the caller still gets the id.
    int Font() {
        Variant id = control_.Call("InitFont", {Str("DejaVu Sans")});
        EXPECT_EQ(id.type(), platform::com::VarType::I4);
        EXPECT_GE(id.i4(), 0) << "DejaVu Sans is not installed";
        return id.i4();
    }
    std::string Content() { return pdfwriter::control::test::UncompressedPdf(pdf_); }
    // One page showing "Sudoku" at (72, 700) in `font`, then the document closed.
    void WriteTextPage(int font) {
        control_.Call("NewPage");
        control_.Put("FontID", Variant::I4(font));
        control_.Call("TextOutXY", {Num(72), Num(700), Str("Sudoku")});
        control_.Call("EndPage");
        Finish();
    }

    tests::support::TempDir dir_;
    Control control_;
    std::filesystem::path pdf_;
};

TEST_F(ControlPdf, CloseRightAfterOpenLeavesAnEmptyFile) {
    // With no page between Open and Close, the file exists but has zero bytes.
    Open();
    Finish();
    ASSERT_TRUE(std::filesystem::exists(pdf_));
    EXPECT_EQ(std::filesystem::file_size(pdf_), 0u);
}

TEST_F(ControlPdf, TitleReachesOnlyADocumentOpenWhenItIsAssigned) {
    // A Title put before Open is still returned by Get, yet before.pdf carries no /Title.
    control_.Put("Title", Str("Before"));
    Open("before.pdf");
    EXPECT_EQ(control_.Get("Title"), Variant::Bstr("Before"));
    control_.Call("NewPage");
    control_.Call("EndPage");
    control_.Put("Author", Str("After (open)"));
    control_.Put("Author", Str("")); // an empty text keeps the earlier value
    Finish();
    std::string info = Content();
    EXPECT_EQ(info.find("/Title"), std::string::npos);
    // The parentheses are escaped as \( and \) inside the PDF literal string.
    EXPECT_NE(info.find("/Author (After \\(open\\))"), std::string::npos);
    EXPECT_TRUE(pdfwriter::control::test::QpdfCheckPasses(pdf_));
}

TEST_F(ControlPdf, StrokeColourAssignedBeforeNewPageIsAppliedAgainAtMoveTo) {
    Open();
    control_.Put("StrokeColor", Variant::I4(0xFF0000)); // blue in 0x00BBGGRR
    control_.Call("NewPage");
    control_.Call("MoveTo", {Num(72), Num(600)});
    control_.Call("LineTo", {Num(300), Num(600)});
    control_.Call("Stroke");
    control_.Call("EndPage");
    Finish();
    std::string content = Content();
    // The colour must appear, and come before the next stroke operator S, so the colour set before
    // NewPage is written again on the page ahead of the line.
    size_t colour = content.find("0 0 1 RG\n");
    ASSERT_NE(colour, std::string::npos) << content;
    EXPECT_LT(colour, content.find("S\n", colour));
}

TEST_F(ControlPdf, FillColourIsResetByNewPageAndTheLastFillOrTextColourWins) {
    Open();
    // Green, which NewPage resets: page 1 fills black.
    control_.Put("FillColor", Variant::I4(0x00FF00));
    control_.Call("NewPage");
    control_.Call("SetRect", {Num(72), Num(72), Num(100), Num(100)});
    control_.Call("Fill");
    control_.Call("EndPage");
    control_.Call("NewPage");
    control_.Put("TextColor", Variant::I4(0x0000FF));
    // TextColor and FillColor set the same fill colour. The later blue replaces the red and is
    // written once for the text and once for the rectangle.
    control_.Put("FillColor", Variant::I4(0xFF0000));
    control_.Put("FontID", Variant::I4(Font()));
    control_.Call("TextOutXY", {Num(72), Num(700), Str("Blue text")});
    control_.Call("SetRect", {Num(72), Num(72), Num(100), Num(100)});
    control_.Call("Fill");
    control_.Call("EndPage");
    Finish();
    std::string content = Content();
    EXPECT_EQ(content.find("0 1 0 rg"), std::string::npos); // page 1 fills black
    EXPECT_EQ(content.find("1 0 0 rg"), std::string::npos); // TextColor was overridden
    EXPECT_EQ(pdfwriter::writer::test::Occurrences(content, "0 0 1 rg\n"), 2u)
        << content; // text, then the fill
    EXPECT_TRUE(pdfwriter::control::test::QpdfCheckPasses(pdf_));
}

TEST_F(ControlPdf, FontSizeZeroIsIgnoredAndTextNeedsAFontOnItsPage) {
    Open();
    int font = Font();
    // A second InitFont of the same name gives the same id, and only one font descriptor is
    // written.
    EXPECT_EQ(control_.Call("InitFont", {Str("DejaVu Sans")}), Variant::I4(font));
    control_.Call("NewPage");
    control_.Put("FontID", Variant::I4(font));
    control_.Put("FontSize", Num(12));
    // Size 0 is kept as the property value, but text is still set at 12 points.
    control_.Put("FontSize", Num(0));
    EXPECT_EQ(control_.Get("FontSize"), Variant::R4(0));
    control_.Call("TextOutXY", {Num(72), Num(700), Str("Twelve point")});
    // StringWidth answers R4: 0 for empty text, and 0 on a page with no font selected.
    EXPECT_EQ(control_.Call("StringWidth", {Str("")}), Variant::R4(0));
    EXPECT_GT(control_.Call("StringWidth", {Str("abc")}).r4(), 0.0f);
    control_.Call("EndPage");
    control_.Call("NewPage"); // no font selected on this page
    control_.Call("TextOutXY", {Num(72), Num(700), Str("Never shown")});
    EXPECT_EQ(control_.Call("StringWidth", {Str("abc")}), Variant::R4(0));
    control_.Call("EndPage");
    Finish();
    std::string content = Content();
    EXPECT_NE(content.find("/F0 12 Tf"), std::string::npos);
    EXPECT_EQ(content.find(" 0 Tf"), std::string::npos);
    EXPECT_EQ(pdfwriter::writer::test::Occurrences(content, "/Type /FontDescriptor"), 1u);
    std::string text = pdfwriter::control::test::PdfText(pdf_);
    EXPECT_NE(text.find("Twelve point"), std::string::npos);
    EXPECT_EQ(text.find("Never shown"), std::string::npos);
}

TEST_F(ControlPdf, LineCapOutsideZeroToTwoIsIgnored) {
    Open();
    control_.Call("NewPage");
    // Cap 3 is out of range and dropped, so cap 1 is the one written as "1 J"; j is the join and w
    // the width.
    control_.Put("LineCap", Variant::I4(3));
    control_.Put("LineCap", Variant::I4(1));
    control_.Put("LineJoin", Variant::I4(2));
    control_.Put("LineWidth", Num(4));
    control_.Call("MoveTo", {Num(72), Num(72)});
    control_.Call("LineTo", {Num(200), Num(200)});
    control_.Call("Stroke");
    control_.Call("EndPage");
    Finish();
    std::string content = Content();
    EXPECT_EQ(content.find("3 J"), std::string::npos);
    EXPECT_NE(content.find("1 J\n"), std::string::npos);
    EXPECT_NE(content.find("2 j\n"), std::string::npos);
    EXPECT_NE(content.find("4 w\n"), std::string::npos);
}

TEST_F(ControlPdf, APageTwoPointsWideIsNotBegun) {
    Open();
    // A page only 2 points wide is not begun, so its EndPage does nothing.
    control_.Put("PaperWidth", Num(2));
    control_.Call("NewPage");
    control_.Call("EndPage");
    control_.Put("PaperWidth", Num(300));
    control_.Call("NewPage");
    control_.Call("EndPage");
    Finish();
    std::string content = Content();
    // The newline keeps "/Type /Pages" from counting. The one page is 300 wide with the default
    // height of 842.
    EXPECT_EQ(pdfwriter::writer::test::Occurrences(content, "/Type /Page\n"), 1u);
    EXPECT_NE(tests::support::ReadFile(pdf_).find("/MediaBox [0 0 300 842]"), std::string::npos);
    EXPECT_TRUE(pdfwriter::control::test::QpdfCheckPasses(pdf_));
}

TEST_F(ControlPdf, PageSizeAssignedBeforeOpenIsStillUsed) {
    // Set before Open, the size still applies to the document opened next.
    control_.Put("PaperWidth", Num(612));
    control_.Put("PaperHeight", Num(792));
    Open();
    control_.Call("NewPage");
    control_.Call("EndPage");
    Finish();
    EXPECT_NE(tests::support::ReadFile(pdf_).find("/MediaBox [0 0 612 792]"), std::string::npos);
}

TEST_F(ControlPdf, ASecondOpenStartsANewDocumentInPlaceOfTheFirst) {
    Open("first.pdf");
    control_.Call("NewPage");
    auto first = pdf_;
    // The second Open comes without a Close. The first file stays unfinished, so qpdf rejects it.
    Open("second.pdf");
    control_.Call("NewPage");
    control_.Call("EndPage");
    Finish();
    EXPECT_TRUE(pdfwriter::control::test::QpdfCheckPasses(pdf_));
    EXPECT_FALSE(pdfwriter::control::test::QpdfCheckPasses(first)); // left unfinished
}

TEST_F(ControlPdf, ImageOutMemDrawsPixelsHandedOverByHandle) {
    // 3 by 2 pixels at 3 bytes each is 18 bytes. AddImageMemory hands back a handle that
    // ImageOutMem takes as an I4.
    std::vector<std::uint8_t> pixels(3 * 2 * 3, 0);
    pixels[0] = 255; // a red first pixel
    std::int32_t image = control_.native().AddImageMemory(pixels);
    Open();
    control_.Call("NewPage");
    // A scale of 10 makes the 3 by 2 image 30 by 20 points, the "30 0 0 20 100 100 cm" found
    // below.
    control_.Put("ImageScaleX", Num(10));
    control_.Put("ImageScaleY", Num(10));
    EXPECT_EQ(
        control_.Call("ImageOutMem", {Num(100), Num(100), Variant::I4(image), Num(3), Num(2)}),
        Variant::I4(0));
    // More pixels than the block holds: nothing is read past it, nothing drawn.
    control_.Call("ImageOutMem", {Num(100), Num(300), Variant::I4(image), Num(3), Num(3)});
    control_.Call("EndPage");
    Finish();
    auto list = platform::RunProcess("pdfimages", {"-list", pdf_.string()});
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(pdfwriter::writer::test::Occurrences(list->output, "\n"), 3u)
        << list->output; // two heading lines, one image
    EXPECT_NE(Content().find("30 0 0 20 100 100 cm"), std::string::npos);
}

TEST_F(ControlPdf, EncryptedDocumentOpensWithTheUserPassword) {
    Open();
    // Encrypt comes after Open but before the first page, where the later test shows it is
    // accepted.
    control_.Call("Encrypt", {Variant::I4(-4), Str("owner"), Str("user")});
    control_.Call("NewPage");
    control_.Put("FontID", Variant::I4(Font()));
    control_.Call("TextOutXY", {Num(72), Num(700), Str("Secret text")});
    control_.Call("EndPage");
    Finish();
    auto check = platform::RunProcess("qpdf", {"--password=user", "--check", pdf_.string()});
    ASSERT_TRUE(check.has_value());
    EXPECT_EQ(check->exitCode, 0) << check->output;
    auto text = platform::RunProcess("pdftotext", {"-upw", "user", pdf_.string(), "-"});
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->output.find("Secret text"), std::string::npos);
}

// A document that cannot be written whole leaves an earlier file of that name as it was, and
// LastError says why.
TEST_F(ControlPdf, CloseReportsAFileThatCouldNotBeCompletelyWritten) {
    const std::filesystem::path earlier = dir_ / "earlier.pdf";
    tests::support::WriteFile(earlier, "an earlier document");
    // The earlier file is opened as the target, so a failed Close must leave its content in place.
    ASSERT_EQ(control_.Call("Open", {Str(earlier.string())}), Variant::I4(0));
    control_.Call("NewPage");
    control_.Call("SetRect", {Num(10), Num(10), Num(100), Num(100)});
    control_.Call("Stroke");
    control_.Call("EndPage");
    {
        // The limit holds only inside this block, so the reads below are unaffected.
        tests::support::FileSizeLimit full(64); // as a disk with 64 bytes free
        EXPECT_EQ(control_.Call("Close"), Variant::I4(-1));
    }
    EXPECT_EQ(control_.Get("LastError").bstr(),
              "cannot write " + earlier.string() + ": " + platform::ErrorText(EFBIG));
    EXPECT_EQ(tests::support::ReadFile(earlier), "an earlier document");
    // Only earlier.pdf may remain in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file is left behind";
}

// What cannot take a document is refused by Open at once, with the reason: nothing blocks on a
// FIFO without a reader, and a device or folder is never written to.
TEST_F(ControlPdf, OpenRefusesWhatIsNotARegularFile) {
    // A FIFO with no reader; Open has to refuse it rather than wait for one.
    ASSERT_EQ(mkfifo((dir_ / "fifo.pdf").c_str(), 0600), 0);
    std::filesystem::create_directory(dir_ / "folder.pdf");
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {(dir_ / "fifo.pdf").string(), "it is not a regular file"},
        {"/dev/full", "it is not a regular file"},
        {(dir_ / "folder.pdf").string(), "it is a folder"},
        {(dir_ / "missing" / "x.pdf").string(), "No such file or directory"},
        {"", ""},
    };
    // Each case must give -1 and its reason. An empty path gives "no file name" rather than a
    // "cannot write" message.
    for (const auto& c : cases) {
        EXPECT_EQ(control_.Call("Open", {Str(c.path)}), Variant::I4(-1)) << c.path;
        EXPECT_EQ(control_.Get("LastError").bstr(),
                  c.path.empty() ? "no file name" : "cannot write " + c.path + ": " + c.reason);
    }
}

TEST_F(ControlPdf, EncryptAfterTheFirstPageIsRefusedAndTheFileStaysPlain) {
    Open();
    control_.Call("NewPage");
    // Once a page has begun, Encrypt answers -1 and the file is written unencrypted.
    EXPECT_EQ(control_.Call("Encrypt", {Variant::I4(-4), Str("owner"), Str("user")}),
              Variant::I4(-1));
    control_.Call("EndPage");
    Finish();
    auto check = platform::RunProcess("qpdf", {"--show-encryption", pdf_.string()});
    ASSERT_TRUE(check.has_value());
    EXPECT_NE(check->output.find("File is not encrypted"), std::string::npos) << check->output;

    Open("second.pdf");
    // After a fresh Open, before any page, the same call is accepted.
    EXPECT_EQ(control_.Call("Encrypt", {Variant::I4(-4), Str("owner"), Str("user")}),
              Variant::I4(0));
}

TEST_F(ControlPdf, ShareImagesAssignedBeforeOpenDrawsOneImageOnEveryPage) {
    // A 2 x 1 24-bit BMP: file header (pixels at 54), 40-byte information header
    // (2 x 1, one plane, 24 bits, the rest 0), one row red, green padded to 8 bytes, and zeros up
    // to the 64 bytes a recognised file has.
    std::string bmp = std::string("BM\x40\0\0\0\0\0\0\0\x36\0\0\0", 14) +
                      std::string("\x28\0\0\0\x02\0\0\0\x01\0\0\0\x01\0\x18\0", 16) +
                      std::string(24, '\0') + std::string("\x00\x00\xFF\x00\xFF\x00\0\0", 8) +
                      std::string(2, '\0');
    tests::support::WriteFile(dir_ / "logo.bmp", bmp);
    // Set before Open, so it applies to the document opened next.
    control_.Put("ShareImages", Variant::Bool(true));
    Open();
    for (int page = 0; page < 3; ++page) {
        control_.Call("NewPage");
        control_.Call("ImageOut", {Num(40), Num(60), Str((dir_ / "logo.bmp").string())});
        control_.Call("EndPage");
    }
    Finish();
    std::string pdf = tests::support::ReadFile(pdf_);
    // Three ImageOut calls on one file write a single image object.
    EXPECT_EQ(pdfwriter::writer::test::Occurrences(pdf, "/Subtype /Image"), 1u);
    auto list = platform::RunProcess("pdfimages", {"-list", pdf_.string()});
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(pdfwriter::writer::test::Occurrences(list->output, "\n"), 2u + 3u)
        << list->output; // two heading lines, 3 uses
}

TEST_F(ControlPdf, JpegPassThroughAssignedBeforeOpenStoresTheFileAsItIs) {
    // A small JPEG written to disk, whose exact bytes are searched for in the PDF.
    std::string jpeg = pdfwriter::writer::test::EncodeJpeg(16, 8, 3);
    tests::support::WriteFile(dir_ / "photo.jpg", jpeg);
    EXPECT_EQ(control_.Get("JpegPassThrough"), Variant::Bool(false));
    control_.Put("JpegPassThrough", Variant::Bool(true));
    Open();
    control_.Call("NewPage");
    control_.Call("ImageOut", {Num(40), Num(60), Str((dir_ / "photo.jpg").string())});
    control_.Call("EndPage");
    Finish();
    std::string pdf = tests::support::ReadFile(pdf_);
    EXPECT_NE(pdf.find("/Filter[/DCTDecode]"), std::string::npos);
    // The file's bytes appear unchanged inside the PDF, behind a DCTDecode filter.
    EXPECT_NE(pdf.find(jpeg), std::string::npos);
    EXPECT_TRUE(pdfwriter::control::test::QpdfCheckPasses(pdf_));
}

TEST_F(ControlPdf, CompactOutputAssignedBeforeOpenWritesLengthsAndMovesDirectly) {
    EXPECT_EQ(control_.Get("CompactOutput"), Variant::Bool(false));
    control_.Put("CompactOutput", Variant::Bool(true));
    Open();
    WriteTextPage(Font());
    std::string pdf = tests::support::ReadFile(pdf_);
    std::vector<pdfwriter::writer::test::StreamObject> streams =
        pdfwriter::writer::test::StreamObjects(pdf);
    // The font is not embedded here, so the page content is the only stream.
    ASSERT_EQ(streams.size(), 1u); // the page's content
    // Length is written as a direct number equal to the stream's size.
    EXPECT_EQ(streams[0].length, std::to_string(streams[0].data.size()));
    // Text is placed by Td straight at 72 700.
    EXPECT_NE(pdfwriter::writer::test::PageContent(pdf).find("72 700 Td (Sudoku)Tj"),
              std::string::npos);
    EXPECT_TRUE(pdfwriter::control::test::QpdfCheckPasses(pdf_));
}

TEST_F(ControlPdf, SubsetFontsAssignedBeforeOpenEmbedsTheFontAsASubset) {
    // Each pass opens a new document, so the SubsetFonts put before Open applies to that file
    // alone. FontEmbed is put after Open.
    for (bool subset : {false, true}) {
        control_.Put("SubsetFonts", Variant::Bool(subset));
        Open(subset ? "subset.pdf" : "whole.pdf");
        control_.Put("FontEmbed", Variant::Bool(true));
        WriteTextPage(Font());
        auto fonts = platform::RunProcess("pdffonts", {pdf_.string()});
        ASSERT_TRUE(fonts.has_value());
        // A subset is listed under its tag; pdffonts' columns: type, encoding, embedded, subset,
        // unicode.
        const std::string tag = pdfwriter::writer::test::SubsetTag(fonts->output, "DejaVu Sans");
        // A subset font carries a tag in pdffonts' listing, and a whole font has none.
        EXPECT_EQ(tag.empty(), !subset) << fonts->output;
        EXPECT_EQ(pdfwriter::writer::test::FontLine(fonts->output,
                                                    subset ? tag + "+DejaVu Sans" : "DejaVu Sans"),
                  subset ? "TrueType WinAnsi yes yes no" : "TrueType WinAnsi yes no no")
            << fonts->output;
    }
}

} // namespace
