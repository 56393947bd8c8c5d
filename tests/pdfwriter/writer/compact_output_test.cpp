// Compact output: the same pages in fewer bytes. Readers draw and read a compact document as they
// do the default one; its streams' lengths stand in their dictionaries, each page has one content
// stream, text moves with Td, and a page like the one before shares its resource dictionary.
#include "tests/pdfwriter/writer/writer_fixture.h"

#include <algorithm>

namespace {

using pdfwriter::writer::test::Renderer;

// Three pages, so that the first two draw alike and can share resources while the third differs.
constexpr int PAGES = 3;

// When SetCompactOutput(true) is called.
enum class Asked { Never, BeforeTheFirstPage, OnceAPageHasBegun };

// WriteSample reopens the fixture's writer on a file of its own, so one test can write and compare
// several files.
class CompactOutput : public WriterTest {
  protected:
    // Writes to `name` three pages of text (plain, moved by fractions, line by line, spaced,
    // turned, underlined, larger inside a saved state), a stroked rectangle, a filled curve and a
    // JPEG image drawn between two texts, shared by the pages; the third page also shows a second
    // font, so its resources differ. The embedded font is a subset. Returns the file's path.
    std::filesystem::path WriteSample(const std::string& name, Asked asked, bool encrypt = false) {
        std::filesystem::path file = dir / name;
        // This replaces the fixture's writer; later calls in the test go to this file, and the
        // checks read the path returned.
        writer = pdfwriter::DocumentWriter::Open(file, fonts);
        EXPECT_NE(writer, nullptr);
        if (encrypt) {
            EXPECT_TRUE(writer->Encrypt(4, "owner", "user"));
        }
        // Asking before anything is written is the only case the form test expects to change the
        // output form.
        if (asked == Asked::BeforeTheFirstPage) {
            writer->SetCompactOutput(true);
        }
        // Sharing makes the JPEG one image object drawn on all three pages. Subsetting makes the
        // sans font program the only stream with /Length1.
        writer->SetShareImages(true);
        writer->SetSubsetFonts(true);
        tests::support::WriteFile(dir / "photo.jpg",
                                  pdfwriter::writer::test::EncodeJpeg(40, 24, 3));
        int sans = writer->AddFont("DejaVu Sans", true);
        // The serif face is not embedded, so it adds no font program.
        int serif = writer->AddFont("Liberation Serif", false);
        EXPECT_GE(sans, 0);
        EXPECT_GE(serif, 0);
        for (int page = 1; page <= PAGES; ++page) {
            writer->NewPage(300, 200);
            // Asked after NewPage on every page, compact output is expected to change nothing
            // about the written form.
            if (asked == Asked::OnceAPageHasBegun) {
                writer->SetCompactOutput(true);
            }
            writer->SelectFont(sans, 12);
            writer->TextOutXY(20, 170, "Plain text");
            writer->TextOutXY(20.5f, 150.25f, "moved by fractions");
            writer->SetLeading(14);
            writer->TextOut("the next line");
            writer->SetCharSpacing(1.5f);
            writer->SetWordSpacing(3);
            writer->TextOutXY(20, 110, "spaced out words");
            writer->SetCharSpacing(0);
            writer->SetWordSpacing(0);
            writer->SetRotation(30);
            writer->TextOutXY(200, 40, "turned");
            writer->SetRotation(0);
            writer->SetUnderline(true);
            writer->TextOutXY(20, 95, "underlined");
            writer->SetUnderline(false);
            // Selecting size 20 inside a saved state must be undone by RestoreState, so that
            // "small again" draws at 12.
            writer->SaveState();
            writer->SelectFont(sans, 20);
            writer->SetFillColor(0.8f, 0.1f, 0.1f);
            writer->TextOutXY(170, 170, "large");
            writer->RestoreState();
            writer->TextOutXY(170, 150, "small again");
            writer->SetStrokeColor(0, 0, 1);
            writer->SetLineWidth(2);
            writer->Rectangle(10, 10, 120, 60);
            writer->Stroke();
            writer->MoveTo(140, 10);
            writer->CurveTo(150, 60, 190, 60, 200, 10);
            writer->SetFillColor(0, 0.6f, 0);
            writer->Fill();
            // On the first page, the image is written where it is drawn, and this is what splits
            // the default form's content there.
            EXPECT_TRUE(writer->ImageOut(20, 20, dir / "photo.jpg")) << writer->LastError();
            writer->TextOutXY(20, 75, "after the image");
            // Only the last page uses the second font, so its resources cannot be shared with page
            // 2.
            if (page == PAGES) {
                writer->SelectFont(serif, 12);
                writer->TextOutXY(170, 95, "serif");
            }
            writer->EndPage();
        }
        EXPECT_TRUE(writer->Close());
        return file;
    }
};

// Each page is rendered at 100 dpi by both readers, and the compact raster must equal the default
// one byte for byte.
TEST_F(CompactOutput, ReadersDrawAndReadItAsTheDefaultDocument) {
    auto plain = WriteSample("default.pdf", Asked::Never);
    auto compact = WriteSample("compact.pdf", Asked::BeforeTheFirstPage);
    ASSERT_TRUE(pdfwriter::writer::test::QpdfChecks(plain));
    ASSERT_TRUE(pdfwriter::writer::test::QpdfChecks(compact));
    for (int page = 1; page <= PAGES; ++page) {
        for (Renderer renderer : {Renderer::Poppler, Renderer::Mupdf}) {
            SCOPED_TRACE("page " + std::to_string(page) +
                         (renderer == Renderer::Poppler ? " in poppler" : " in mupdf"));
            pdfwriter::writer::test::Raster expected =
                pdfwriter::writer::test::RenderPage(plain, 100, renderer, page);
            // Requiring more than 1000 bytes keeps two empty renders from passing as equal.
            ASSERT_GT(expected.rgb.size(), 1000u);
            EXPECT_TRUE(pdfwriter::writer::test::RenderPage(compact, 100, renderer, page).rgb ==
                        expected.rgb);
        }
    }
    std::string text = pdfwriter::writer::test::Run("pdftotext", {compact.string(), "-"});
    EXPECT_NE(text.find("after the image"), std::string::npos) << text;
    EXPECT_EQ(text, pdfwriter::writer::test::Run("pdftotext", {plain.string(), "-"}));
    EXPECT_LT(std::filesystem::file_size(compact), std::filesystem::file_size(plain));
}

struct FormCase {
    const char* what;
    Asked asked;
    bool compact;
};

TEST_F(CompactOutput, LengthsOneContentStreamAndSharedResourcesOnlyWhenAskedBeforeTheFirstPage) {
    const FormCase cases[] = {
        {"default", Asked::Never, false},
        {"asked before the first page", Asked::BeforeTheFirstPage, true},
        {"asked once a page has begun", Asked::OnceAPageHasBegun, false},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string pdf = tests::support::ReadFile(WriteSample("sample.pdf", c.asked));
        ASSERT_TRUE(pdfwriter::writer::test::QpdfChecks(dir / "sample.pdf"));
        // The page contents, an image and a font program at least.
        std::vector<pdfwriter::writer::test::StreamObject> streams =
            pdfwriter::writer::test::StreamObjects(pdf);
        // Three page contents, the shared image and the sans program.
        ASSERT_GE(streams.size(), PAGES + 2u);
        int fontPrograms = 0;
        for (const pdfwriter::writer::test::StreamObject& stream : streams) {
            SCOPED_TRACE("object " + std::to_string(stream.number));
            // The size of the stream's data as stored in the file, written in decimal.
            std::string bytes = std::to_string(stream.data.size());
            if (c.compact) {
                // In compact form, /Length is a direct number.
                EXPECT_EQ(stream.length, bytes);
            } else {
                // By default, /Length is an indirect reference "N 0 R". stol reads N up to the
                // space, and that object must hold the size plus a newline.
                ASSERT_TRUE(stream.length.ends_with(" 0 R")) << stream.length;
                EXPECT_EQ(pdfwriter::writer::test::ObjectText(pdf, std::stol(stream.length)),
                          bytes + "\n");
            }
            // Only font programs carry /Length1; other streams end their checks here.
            if (stream.length1.empty()) {
                continue;
            }
            ++fontPrograms;
            // /Length1 counts the program before compression, so the data is inflated before its
            // size is taken.
            std::string programBytes =
                std::to_string(pdfwriter::writer::test::Inflated(stream.data).size());
            EXPECT_EQ(c.compact
                          ? stream.length1
                          : pdfwriter::writer::test::ObjectText(pdf, std::stol(stream.length1)),
                      c.compact ? programBytes : programBytes + "\n");
        }
        EXPECT_EQ(fontPrograms, 1);

        std::vector<std::string> contents = pdfwriter::writer::test::PageEntries(pdf, "/Contents");
        ASSERT_EQ(contents.size(), static_cast<size_t>(PAGES));
        for (size_t page = 0; page < contents.size(); ++page) {
            const std::string& entry = contents[page];
            // By default /Contents is an array of references; compact form gives one reference.
            EXPECT_EQ(entry.starts_with("["), !c.compact) << entry;
            // The image, written where the first page draws it, splits the default form's content
            // there in two.
            EXPECT_EQ(std::count(entry.begin(), entry.end(), 'R'), c.compact || page > 0 ? 1 : 2)
                << entry;
        }
        std::vector<std::string> resources =
            pdfwriter::writer::test::PageEntries(pdf, "/Resources");
        ASSERT_EQ(resources.size(), static_cast<size_t>(PAGES));
        // Pages 1 and 2 draw alike: compact form lets them point at one resource dictionary, while
        // the default gives each page its own.
        EXPECT_EQ(resources[0] == resources[1], c.compact);
        EXPECT_NE(resources[1], resources[2]);
    }
}

TEST_F(CompactOutput, TextMovesFromTheLineStartWrittenBefore) {
    writer->SetCompactOutput(true);
    int font = writer->AddFont("DejaVu Sans", false);
    ASSERT_TRUE(writer->NewPage(595, 842));
    writer->SelectFont(font, 12);
    // The first text in a text object moves from the origin, so it writes 72 700 Td. Later moves
    // are relative to the last line start: b is 72.5-72 = 0.5 and 680.25-700 = -19.75 away.
    writer->TextOutXY(72, 700, "a");
    writer->TextOutXY(72.5f, 680.25f, "b");
    writer->SetLeading(14);
    writer->TextOut("c");
    writer->Rectangle(10, 10, 5, 5); // ends the text object; the font stays selected
    writer->Stroke();
    // A new text object starts again from the origin, so d is written at 72 600. The font is not
    // written again, because the reader keeps it outside BT/ET.
    writer->TextOutXY(72, 600, "d");
    // The size 9 set inside q is dropped by Q, so f writes no Tf of its own.
    writer->SaveState();
    writer->SelectFont(font, 9);
    writer->TextOutXY(72, 500, "e");
    writer->RestoreState(); // size 12 again, in the reader too
    writer->TextOutXY(72, 450, "f");
    // A size change inside the same text object writes Tf, then a move of 0 -20 (430 less 450).
    writer->SelectFont(font, 9);
    writer->TextOutXY(72, 430, "g");
    writer->SelectFont(font, 12);
    // The move to h is 30000-72 = 29928 across and 400-430 = -30 down. After i is placed with Tm,
    // j moves 0 -100 from it.
    writer->TextOutXY(30000, 400, "h");
    writer->TextOutXY(-30000, 400, "i"); // a move of 60000 is more than readers take
    writer->TextOutXY(-30000, 300, "j");
    writer->EndPage();
    // The fill colour is written once, at the first text; the stroke colour and line width are
    // written just before S.
    EXPECT_EQ(FinishedContent(), "BT\n0 0 0 rg\n/F0 12 Tf\n72 700 Td (a)Tj\n"
                                 "0.5 -19.75 Td (b)Tj\n0 -14 Td (c)Tj\nET\n"
                                 "10 10 5 5 re\n0 0 0 RG\n1 w\nS\n"
                                 "BT\n72 600 Td (d)Tj\nET\n"
                                 "q\nBT\n/F0 9 Tf\n72 500 Td (e)Tj\nET\nQ\n"
                                 "BT\n72 450 Td (f)Tj\n/F0 9 Tf\n0 -20 Td (g)Tj\n"
                                 "/F0 12 Tf\n29928 -30 Td (h)Tj\n1 0 0 1 -30000 400 Tm (i)Tj\n"
                                 "0 -100 Td (j)Tj\nET\n");
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
}

TEST_F(CompactOutput, EncryptedStreamsCarryTheirEncipheredLengths) {
    auto file = WriteSample("secret.pdf", Asked::BeforeTheFirstPage, true);
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(file, "user"));
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(file, "owner"));
    std::string pdf = tests::support::ReadFile(file);
    // The text is enciphered, so it does not appear in the file.
    EXPECT_EQ(pdf.find("Plain text"), std::string::npos);
    for (const pdfwriter::writer::test::StreamObject& stream :
         pdfwriter::writer::test::StreamObjects(pdf)) {
        // Every stream's /Length is a direct number equal to its enciphered size.
        EXPECT_EQ(stream.length, std::to_string(stream.data.size())) << stream.number;
    }
    std::string text =
        pdfwriter::writer::test::Run("pdftotext", {"-upw", "user", file.string(), "-"});
    EXPECT_NE(text.find("after the image"), std::string::npos) << text;
}

} // namespace
