// Images with an alpha channel drawn over a coloured rectangle: pixels less than half opaque let
// the rectangle show, the others cover it, in the pixels poppler renders; opaque images carry no
// mask at all.
#include "tests/pdfwriter/writer/image_files.h"
#include "tests/pdfwriter/writer/writer_fixture.h"

#include <png.h>

namespace {

using pdfwriter::writer::test::Raster;

// One row of four pixels of opacity 0, 100, 200 and 255: the first two fall below half.
constexpr uint8_t OPACITY[4] = {0, 100, 200, 255};
constexpr std::array<uint8_t, 3> RED{255, 0, 0};
constexpr std::array<uint8_t, 3> BLUE{0, 0, 255};
constexpr std::array<uint8_t, 3> BLACK{0, 0, 0};

// A 4 x 2 image, each column of one opacity, as `colour` in each kind of file.
struct Case {
    const char* what;
    const char* extension;
    std::string file;
    std::array<uint8_t, 3> colour;
};

std::vector<Case> Cases() {
    std::string rgba, greyAlpha, bgra;
    for (int row = 0; row < 2; ++row) {
        for (uint8_t opacity : OPACITY) {
            rgba += std::string{0, 0, '\xFF', static_cast<char>(opacity)};
            greyAlpha += std::string{0, static_cast<char>(opacity)};
            bgra += std::string{'\xFF', 0, 0, static_cast<char>(opacity)};
        }
    }
    constexpr int TOP_FIRST = 0x20, EIGHT_ALPHA_BITS = 0x08;
    return {
        {"RGBA PNG", "png",
         pdfwriter::writer::test::EncodePngSamples(4, 2, PNG_COLOR_TYPE_RGB_ALPHA, rgba), BLUE},
        {"grey and alpha PNG", "png",
         pdfwriter::writer::test::EncodePngSamples(4, 2, PNG_COLOR_TYPE_GRAY_ALPHA, greyAlpha),
         BLACK},
        {"32-bit TGA with alpha", "tga",
         pdfwriter::writer::test::Tga(2, 4, 2, 32, "", TOP_FIRST | EIGHT_ALPHA_BITS, bgra), BLUE},
    };
}

class ImageTransparency : public WriterTest {};

TEST_F(ImageTransparency, PixelsBelowHalfOpacityShowWhatIsUnderThem) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        writer = pdfwriter::DocumentWriter::Open(path(), fonts);
        ASSERT_NE(writer, nullptr);
        ASSERT_TRUE(writer->NewPage(100, 50));
        writer->SetFillColor(1, 0, 0);
        writer->Rectangle(0, 0, 100, 50);
        writer->Fill();
        auto file = dir / (std::string("image.") + c.extension);
        tests::support::WriteFile(file, c.file);
        // Each image pixel becomes 20 x 20 points, at 72 dpi as many device pixels.
        ASSERT_TRUE(writer->ImageOut(10, 5, file, 20, 20)) << writer->LastError();
        writer->EndPage();
        Finish();
        ASSERT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
        Raster page = pdfwriter::writer::test::RenderPage(
            path(), 72, pdfwriter::writer::test::Renderer::Poppler);
        ASSERT_EQ(page.width, 100);
        for (int column = 0; column < 4; ++column) {
            auto expected = OPACITY[column] < 128 ? RED : c.colour;
            for (int row : {15, 35}) { // the centres of the image's two rows
                EXPECT_EQ(page.At(20 + 20 * column, row), expected)
                    << "column " << column << ", row " << row;
            }
        }
        EXPECT_EQ(page.At(5, 25), RED); // beside the image
    }
}

TEST_F(ImageTransparency, AnOpaqueAlphaChannelAddsNoMask) {
    std::string rgba, rgb;
    for (int i = 0; i < 8; ++i) {
        uint8_t opacity = i % 2 == 0 ? 255 : 128; // at least half opaque everywhere
        rgba += std::string{static_cast<char>(i * 30), 20, 40, static_cast<char>(opacity)};
        rgb += std::string{static_cast<char>(i * 30), 20, 40};
    }
    tests::support::WriteFile(dir / "opaque.png", pdfwriter::writer::test::EncodePngSamples(
                                                      4, 2, PNG_COLOR_TYPE_RGB_ALPHA, rgba));
    ASSERT_TRUE(writer->NewPage(100, 50));
    ASSERT_TRUE(writer->ImageOut(10, 5, dir / "opaque.png"));
    writer->EndPage();
    std::string pdf = Finish();
    EXPECT_EQ(pdf.find("/Mask"), std::string::npos);
    EXPECT_NE(pdf.find("<<\n/Type /XObject\n/Subtype /Image\n/Width 4\n/Height 2\n"
                       "/BitsPerComponent 8\n/ColorSpace/DeviceRGB\n/Filter[/FlateDecode]\n"),
              std::string::npos);
    auto streams = pdfwriter::writer::test::InflatedStreams(pdf);
    EXPECT_NE(std::find(streams.begin(), streams.end(), rgb), streams.end());
}

TEST_F(ImageTransparency, TheMaskIsAOneBitStencilOfTheTransparentPixels) {
    std::string rgba;
    for (int i = 0; i < 9 * 2; ++i) { // two rows of nine: the stencil rows take two bytes each
        rgba += std::string{0, 0, 0, static_cast<char>(i == 0 || i == 8 || i == 10 ? 0 : 255)};
    }
    tests::support::WriteFile(dir / "nine.png", pdfwriter::writer::test::EncodePngSamples(
                                                    9, 2, PNG_COLOR_TYPE_RGB_ALPHA, rgba));
    ASSERT_TRUE(writer->NewPage(100, 50));
    ASSERT_TRUE(writer->ImageOut(10, 5, dir / "nine.png"));
    writer->EndPage();
    std::string pdf = Finish();
    EXPECT_NE(pdf.find("/ImageMask true\n/BitsPerComponent 1\n"), std::string::npos);
    // Row 0: pixels 0 and 8 transparent (1000 0000, 1000 0000); row 1: pixel 1 (0100 0000, 0).
    const std::string stencil{'\x80', '\x80', '\x40', '\x00'};
    auto streams = pdfwriter::writer::test::InflatedStreams(pdf);
    EXPECT_NE(std::find(streams.begin(), streams.end(), stencil), streams.end());
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
}

} // namespace
