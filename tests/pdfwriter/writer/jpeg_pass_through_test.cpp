// JPEG files stored as they are (DCTDecode) when asked for and readers of the document's version
// can decode them; decoded and compressed with Flate otherwise, as by default.
#include "tests/pdfwriter/writer/writer_fixture.h"

namespace {

using pdfwriter::writer::test::Raster;
using pdfwriter::writer::test::Renderer;

// One file under one document version: whether, with pass-through asked for, its bytes must appear
// whole behind /Filter[/DCTDecode], and the colour space that file's image dictionary must name.
struct Case {
    const char* what;
    std::string jpeg;
    pdfwriter::PdfVersion version;
    bool passesThrough;
    const char* colorSpace;
};

// The progressive file passes through in 1.4 but not in 1.3, while the CMYK file and the file cut
// two bytes short (its end-of-image marker gone) are decoded and named DeviceRGB even in 1.3.
std::vector<Case> Cases() {
    using pdfwriter::PdfVersion;
    std::string baseline = pdfwriter::writer::test::EncodeJpeg(40, 24, 3);
    std::string progressive = pdfwriter::writer::test::EncodeJpeg(40, 24, 3, true, false, true);
    return {
        {"baseline RGB", baseline, PdfVersion::V13, true, "DeviceRGB"},
        {"baseline grey", pdfwriter::writer::test::EncodeJpeg(40, 24, 1), PdfVersion::V13, true,
         "DeviceGray"},
        {"progressive in 1.3", progressive, PdfVersion::V13, false, "DeviceRGB"},
        {"progressive in 1.4", progressive, PdfVersion::V14, true, "DeviceRGB"},
        {"CMYK", pdfwriter::writer::test::EncodeJpeg(40, 24, 4), PdfVersion::V13, false,
         "DeviceRGB"},
        {"without its end marker", baseline.substr(0, baseline.size() - 2), PdfVersion::V13, false,
         "DeviceRGB"},
    };
}

class JpegPassThrough : public WriterTest {
  protected:
    // A page with `jpeg` drawn 1 point a pixel; the file's bytes.
    std::string Write(const std::string& jpeg, pdfwriter::PdfVersion version, bool passThrough) {
        // Each call reopens the writer on the same path, so a case's second Write replaces the
        // file its first one made.
        writer = pdfwriter::DocumentWriter::Open(path(), fonts, version);
        EXPECT_NE(writer, nullptr);
        writer->SetJpegPassThrough(passThrough);
        writer->NewPage(60, 40);
        tests::support::WriteFile(dir / "photo.jpg", jpeg);
        EXPECT_TRUE(writer->ImageOut(10, 8, dir / "photo.jpg")) << writer->LastError();
        writer->EndPage();
        return Finish();
    }
};

TEST_F(JpegPassThrough, StoresTheFileAsItIsOnlyWhereReadersCanDecodeIt) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        // Written without pass-through, the file never holds DCTDecode, and its renderings by both
        // readers are what the pass-through file is compared with.
        std::string decoded = Write(c.jpeg, c.version, false);
        EXPECT_EQ(decoded.find("DCTDecode"), std::string::npos);
        // Rendered now, before the second Write replaces the file at path(); index 0 holds
        // poppler's page and 1 mupdf's, as picked below.
        const Raster decodedPages[2] = {
            pdfwriter::writer::test::RenderPage(path(), 72, Renderer::Poppler),
            pdfwriter::writer::test::RenderPage(path(), 72, Renderer::Mupdf)};

        std::string pdf = Write(c.jpeg, c.version, true);
        ASSERT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
        // The filter and the unchanged bytes of c.jpeg must both be present exactly when the case
        // expects pass-through, and both absent otherwise.
        EXPECT_EQ(pdf.find("/Filter[/DCTDecode]") != std::string::npos, c.passesThrough);
        EXPECT_EQ(pdf.find(c.jpeg) != std::string::npos, c.passesThrough);
        EXPECT_NE(pdf.find(std::string("/ColorSpace/") + c.colorSpace + "\n"), std::string::npos);
        // The reader's decoder and the writer's agree within rounding.
        for (Renderer renderer : {Renderer::Poppler, Renderer::Mupdf}) {
            Raster page = pdfwriter::writer::test::RenderPage(path(), 72, renderer);
            const Raster& decodedPage = decodedPages[renderer == Renderer::Poppler ? 0 : 1];
            ASSERT_EQ(page.rgb.size(), decodedPage.rgb.size());
            // The greatest difference over every byte of the two RGB rasters: samples 130 and 127
            // differ by 3 and pass, while a difference of 5 fails.
            int largest = 0;
            for (size_t i = 0; i < page.rgb.size(); ++i) {
                largest = std::max(largest, std::abs(static_cast<uint8_t>(page.rgb[i]) -
                                                     static_cast<uint8_t>(decodedPage.rgb[i])));
            }
            EXPECT_LE(largest, 4) << (renderer == Renderer::Poppler ? "poppler" : "mupdf");
        }
    }
}

// Drawn again, a file is read again: the document holds it as it is, once when images are shared
// and at every drawing when not.
TEST_F(JpegPassThrough, AFileDrawnAgainIsStoredAsItIsOnceOrEveryTime) {
    std::string jpeg = pdfwriter::writer::test::EncodeJpeg(40, 24, 3);
    tests::support::WriteFile(dir / "logo.jpg", jpeg);
    // One document with images shared and one without, each of three pages drawing the same file
    // twice, six drawings in all.
    for (bool shared : {true, false}) {
        writer = pdfwriter::DocumentWriter::Open(path(), fonts);
        ASSERT_NE(writer, nullptr);
        writer->SetJpegPassThrough(true);
        writer->SetShareImages(shared);
        for (int page = 0; page < 3; ++page) {
            ASSERT_TRUE(writer->NewPage(60, 40));
            ASSERT_TRUE(writer->ImageOut(10, 8, dir / "logo.jpg"));
            ASSERT_TRUE(writer->ImageOut(30, 8, dir / "logo.jpg"));
            writer->EndPage();
        }
        std::string pdf = Finish();
        EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
        size_t copies = 0;
        // Counts each place the file's bytes occur whole, stepping one byte past each match so
        // that every later start is tried.
        for (size_t at = pdf.find(jpeg); at != std::string::npos; at = pdf.find(jpeg, at + 1)) {
            ++copies;
        }
        // Shared, all six drawings use a single copy; not shared, each drawing stores its own.
        EXPECT_EQ(copies, shared ? 1u : 6u) << (shared ? "shared" : "not shared");
    }
}

} // namespace
