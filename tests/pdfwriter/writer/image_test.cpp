/*
 * Checks the image readers and the writer's image drawing. ReadImage and ReadTga get bytes built
 * by the image_files helpers and must return width, height, bitsPerPixel and pixels as
 * top-row-first RGB or grey, or nothing for damaged input; most cases compare against
 * kTopRedGreenBottomBlueWhite. ImagePageTest opens a page in SetUp, draws through ImageOut or
 * ImageOutMem, then inspects the finished PDF text, its inflated streams, qpdf's check and the
 * pdfimages listing.
 */
#include "pdfwriter/writer/image_readers.h"
#include "tests/pdfwriter/writer/image_files.h"
#include "tests/pdfwriter/writer/writer_fixture.h"

#include <png.h>

namespace {

using namespace pdfwriter::writer::test;
using pdfwriter::ReadImage;

TEST(ImageReaders, BmpOfEveryDepthAndCompression) {
    // Palette: 0 red, 1 green, 2 blue, 3 white (blue, green, red, spare).
    std::string palette = std::string("\x00\x00\xFF\x00\x00\xFF\x00\x00\xFF\x00\x00\x00"
                                      "\xFF\xFF\xFF\x00",
                                      16);
    // Filled out to 2^bits entries, matching the 0 colours-used field Bmp writes: 4 + 12 = 16 for
    // 4 bits, 4 + 252 = 256 for 8.
    std::string palette16 = palette + std::string(12 * 4, '\0');
    std::string palette256 = palette + std::string(252 * 4, '\0');
    // All but 1-bit store indices 2 3 (blue, white) then 0 1 (red, green), bottom row first: 4-bit
    // packs them high nibble first as 0x23 and 0x01; RLE8 writes each as a run of one (01 02, 01
    // 03) with 00 00 ending a row and 00 01 the bitmap; RLE4 as a run of two alternating nibbles
    // (02 23).
    struct Case {
        const char* name;
        std::string file;
    } cases[] = {
        {"24-bit", TwoByTwoBmp()},
        {"1-bit", Bmp(2, 2, 1, 0, std::string("\x00\x00\xFF\x00\xFF\xFF\xFF\x00", 8),
                      std::string("\x40\0\0\0\x00\0\0\0", 8))}, // see below
        {"4-bit", Bmp(2, 2, 4, 0, palette16, std::string("\x23\0\0\0\x01\0\0\0", 8))},
        {"8-bit", Bmp(2, 2, 8, 0, palette256, std::string("\x02\x03\0\0\x00\x01\0\0", 8))},
        {"RLE8", Bmp(2, 2, 8, 1, palette256,
                     std::string("\x01\x02\x01\x03\x00\x00\x01\x00\x01\x01\x00\x01", 12))},
        {"RLE4", Bmp(2, 2, 4, 2, palette16, std::string("\x02\x23\x00\x00\x02\x01\x00\x01", 8))},
    };
    for (const auto& c : cases) {
        auto image = ReadImage(Bytes(c.file));
        ASSERT_TRUE(image) << c.name;
        EXPECT_EQ(image->width, 2) << c.name;
        EXPECT_EQ(image->height, 2) << c.name;
        // Palette and run-length files come out at 24 bits too: each index is replaced by its
        // palette colour.
        EXPECT_EQ(image->bitsPerPixel, 24) << c.name;
        if (std::string(c.name) == "1-bit") {
            // Two colours only: 0 red, 1 white; top row 0 0 -> red red, bottom 0 1.
            EXPECT_EQ(std::string(image->pixels.begin(), image->pixels.end()),
                      std::string("\xFF\0\0\xFF\0\0\xFF\0\0\xFF\xFF\xFF", 12));
        } else {
            EXPECT_EQ(std::string(image->pixels.begin(), image->pixels.end()),
                      kTopRedGreenBottomBlueWhite)
                << c.name;
        }
    }
}

TEST(ImageReaders, TrueColourBmpLargerThanAPaletteReadsItsPixels) {
    // 40 x 40 grey pixels: far more bytes after the header than a 256-entry palette could take.
    const int side = 40;
    std::string pixels;
    for (int row = 0; row < side; ++row) {
        // 40 pixels x 3 = 120 bytes a row, already a multiple of four, so no padding; 4800 pixel
        // bytes against 1024 for a 256-entry palette.
        pixels += std::string(side * 3, '\x80');
    }
    auto image = ReadImage(Bytes(Bmp(side, side, 24, 0, "", pixels)));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, side);
    EXPECT_EQ(image->pixels, std::vector<uint8_t>(side * side * 3, 0x80));
}

TEST(ImageReaders, SixteenBitBmpChannelsRepeatTheirBitsToEight) {
    // 5 bits abcde widen to abcdeabc: 31 -> 255, 1 -> 8, 16 -> 132, 15 -> 123, 30 -> 247.
    // Pixels 0rrrrrgggggbbbbb, little-endian: (31, 0, 1) and (16, 15, 30).
    std::string pixels = Le16(31 << 10 | 0 << 5 | 1) + Le16(16 << 10 | 15 << 5 | 30);
    // One row of two 16-bit pixels is 4 bytes, a whole multiple of four.
    auto image = ReadImage(Bytes(Bmp(2, 1, 16, 0, "", pixels)));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, (std::vector<uint8_t>{255, 0, 8, 132, 123, 247}));
    // A mask whose bits are not side by side names no channel.
    std::string masks = Le32(0xF801) + Le32(0x07E0) + Le32(0x001E);
    // With compression 3 the masks sit where the palette goes; 0xF801 leaves bit 0 apart from bits
    // 11 to 15, and ReadImage returns nothing for the whole file.
    EXPECT_FALSE(ReadImage(Bytes(Bmp(2, 1, 16, 3, masks, pixels))));
}

TEST(ImageReaders, RunLengthTgaAndTgaWithAnIdentifier) {
    // 2 x 2 bottom row first (blue, white), top row (red, green), pixels blue-green-red: a run of
    // two whites would need equal pixels, so a raw packet of three and a run of one.
    std::string rle = std::string("\x02", 1) +
                      std::string("\xFF\x00\x00\xFF\xFF\xFF\x00\x00\xFF", 9) +
                      std::string("\x80\x00\xFF\x00", 4);
    // Stored bottom row first, each pixel as blue, green, red: blue, white, then red, green.
    std::string plain = std::string("\xFF\x00\x00\xFF\xFF\xFF\x00\x00\xFF\x00\xFF\x00", 12);
    for (const std::string& file :
         {Tga(10, 2, 2, 24, "", 0, rle), Tga(2, 2, 2, 24, "an identifier", 0, plain)}) {
        auto image = ReadImage(Bytes(file));
        ASSERT_TRUE(image);
        EXPECT_EQ(std::string(image->pixels.begin(), image->pixels.end()),
                  kTopRedGreenBottomBlueWhite);
    }
    // A run-length body that ends before its last pixel (the reader itself: a file this short
    // would not even be recognised).
    EXPECT_FALSE(pdfwriter::ReadTga(Bytes(Tga(10, 2, 2, 24, "", 0, rle).substr(0, 18 + 12))));
}

TEST(ImageReaders, RleAbsoluteRunsAndDeltas) {
    std::string palette = std::string("\x00\x00\xFF\x00\x00\xFF\x00\x00\xFF\x00\x00\x00", 12) +
                          std::string(253 * 4, '\0');
    // 3 x 2: bottom row an absolute run 2 1 0 (padded), end of line, a delta to x 1, one pixel
    // of 1; the rest stays index 0.
    std::string data("\x00\x03\x02\x01\x00\x00\x00\x00\x00\x02\x01\x00\x01\x01\x00\x01", 16);
    // Palette 0 red, 1 green, 2 blue. 00 03 opens an absolute run of three indices, padded by one
    // byte to an even length; 00 00 ends the row; 00 02 01 00 moves 1 right and 0 up; 01 01 draws
    // one index 1; 00 01 ends the bitmap, so top x 0 and x 2 keep index 0.
    auto image = ReadImage(Bytes(Bmp(3, 2, 8, 1, palette, data)));
    ASSERT_TRUE(image);
    EXPECT_EQ(std::string(image->pixels.begin(), image->pixels.end()),
              std::string("\xFF\0\0\0\xFF\0\xFF\0\0"  // top: red green red
                          "\0\0\xFF\0\xFF\0\xFF\0\0", // bottom: blue green red
                          18));
}

TEST(ImageReaders, TgaRowsAndPixelsReversed) {
    std::string header("\0\0\x02\0\0\0\0\0\0\0\0\0", 12);
    // 0x18 is 24 bits and descriptor 0 leaves rows bottom first; with pixels stored blue, green,
    // red, the reader must turn both row order and byte order around.
    std::string tga = header + Le16(2) + Le16(2) + std::string("\x18\x00", 2) +
                      std::string("\xFF\x00\x00\xFF\xFF\xFF\x00\x00\xFF\x00\xFF\x00", 12);
    // Grown to the 64 bytes the helpers give every recognised file.
    tga.resize(64, '\0');
    auto image = ReadImage(Bytes(tga));
    ASSERT_TRUE(image);
    EXPECT_EQ(std::string(image->pixels.begin(), image->pixels.end()), kTopRedGreenBottomBlueWhite);
}

TEST(ImageReaders, DamagedOrUnknownFilesAreRefused) {
    std::string bmp = TwoByTwoBmp();
    // 60 bytes is below the 64 a recognised file has.
    std::string truncated = bmp.substr(0, 60);
    std::string badPlanes = bmp;
    badPlanes[26] = 2;
    std::string hugeWidth = bmp;
    hugeWidth.replace(18, 4, Le32(0x7FFFFFFF));
    std::string pixelsPastEnd = bmp;
    // Pixel data said to start at 60 needs bytes up to 76, but the file ends at 70.
    pixelsPastEnd.replace(10, 4, Le32(60));
    std::string brokenJpeg = pdfwriter::writer::test::EncodeJpeg(8, 8, 3).substr(0, 100);
    std::string brokenPng =
        pdfwriter::writer::test::EncodePng(8, 8, PNG_COLOR_TYPE_RGB, 8).substr(0, 70);
    for (const std::string* file :
         {&truncated, &badPlanes, &hugeWidth, &pixelsPastEnd, &brokenJpeg, &brokenPng}) {
        EXPECT_FALSE(ReadImage(Bytes(*file)));
    }
}

TEST(ImageReaders, EveryKindOfPngIsAccepted) {
    struct Case {
        // Alpha is dropped and 16-bit samples come out at 8, so colour types give 24 and grey
        // types 8 whatever the stored depth.
        int colorType, bitDepth, bitsPerPixel;
    } cases[] = {{PNG_COLOR_TYPE_RGB, 8, 24},     {PNG_COLOR_TYPE_RGB_ALPHA, 8, 24},
                 {PNG_COLOR_TYPE_RGB, 16, 24},    {PNG_COLOR_TYPE_GRAY, 8, 8},
                 {PNG_COLOR_TYPE_GRAY, 1, 8},     {PNG_COLOR_TYPE_GRAY_ALPHA, 8, 8},
                 {PNG_COLOR_TYPE_PALETTE, 8, 24}, {PNG_COLOR_TYPE_PALETTE, 2, 24},
                 {PNG_COLOR_TYPE_GRAY, 16, 8}};
    for (const auto& c : cases) {
        auto image =
            ReadImage(Bytes(pdfwriter::writer::test::EncodePng(13, 5, c.colorType, c.bitDepth)));
        ASSERT_TRUE(image) << c.colorType << "/" << c.bitDepth;
        EXPECT_EQ(image->width, 13);
        EXPECT_EQ(image->bitsPerPixel, c.bitsPerPixel);
        // No row padding: 13 x 5 x 3 = 195 bytes for colour, 65 for grey.
        EXPECT_EQ(image->pixels.size(), 13u * 5 * c.bitsPerPixel / 8);
    }
    auto rgba =
        ReadImage(Bytes(pdfwriter::writer::test::EncodePng(2, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8)));
    ASSERT_TRUE(rgba); // the alpha byte of each pixel is dropped: samples 0, 13, 26, (39) 52...
    EXPECT_EQ(rgba->pixels, (std::vector<uint8_t>{0, 13, 26, 52, 65, 78}));
}

class ImagePageTest : public WriterTest {
  protected:
    // Opening the page here lets each test draw at once; a fatal failure in SetUp skips the test
    // body.
    void SetUp() override {
        WriterTest::SetUp();
        ASSERT_TRUE(writer->NewPage(595, 842));
    }
    std::filesystem::path Fixture(const std::string& name, const std::string& bytes) {
        tests::support::WriteFile(dir / name, bytes);
        return dir / name;
    }
};

TEST_F(ImagePageTest, TwoByTwoBmpBecomesAnRgbXObject) {
    EXPECT_TRUE(writer->ImageOut(10, 20, Fixture("a.bmp", TwoByTwoBmp())));
    writer->EndPage();
    std::string pdf = Finish();
    // The whole dictionary up to its length is matched, so key order and line breaks are part of
    // the check.
    EXPECT_NE(pdf.find("<<\n/Type /XObject\n/Subtype /Image\n/Width 2\n/Height 2\n"
                       "/BitsPerComponent 8\n/ColorSpace/DeviceRGB\n/Filter[/FlateDecode]\n"
                       "/Length "),
              std::string::npos);
    auto streams = pdfwriter::writer::test::InflatedStreams(pdf);
    EXPECT_NE(std::find(streams.begin(), streams.end(), kTopRedGreenBottomBlueWhite),
              streams.end());
    // ImageC in the procedure set marks a colour image, and the image is named I0 in the page's
    // XObject resources.
    EXPECT_NE(pdf.find("/ProcSet [/PDF/ImageC]\n/XObject<<\n/I0 "), std::string::npos);
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
    std::string list = pdfwriter::writer::test::Run("pdfimages", {"-list", path().string()});
    EXPECT_NE(list.find("image       2     2  rgb     3   8  image  no"), std::string::npos)
        << list;
}

TEST_F(ImagePageTest, ScaledImageMatrix) {
    std::string pixels(200 * 100 * 3, '\x80');
    // 200 x 100 pixels at scale 0.5 give 100 x 50 points, the matrix's a and d; 100 100 is the
    // position.
    EXPECT_TRUE(writer->ImageOutMem(100, 100, reinterpret_cast<const uint8_t*>(pixels.data()), 200,
                                    100, 0.5f, 0.5f));
    writer->EndPage();
    // q and Q save and restore the graphics state around cm, so the scaling ends with the image.
    EXPECT_NE(FinishedContent().find("q\n100 0 0 50 100 100 cm\n/I0 Do\nQ\n"), std::string::npos);
}

TEST_F(ImagePageTest, ThreeByTwoFromMemoryReadsEighteenBytes) {
    std::vector<uint8_t> pixels(18);
    // Values 0, 10, ..., 170 make each byte distinct, so the stream must be exactly the 3 x 2 x 3
    // bytes with no padding or reordering.
    for (size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = static_cast<uint8_t>(i * 10);
    }
    EXPECT_TRUE(writer->ImageOutMem(0, 0, pixels.data(), 3, 2));
    writer->EndPage();
    auto streams = pdfwriter::writer::test::InflatedStreams(Finish());
    EXPECT_NE(std::find(streams.begin(), streams.end(), std::string(pixels.begin(), pixels.end())),
              streams.end());
}

TEST_F(ImagePageTest, TwoImagesGiveThreeContentStreams) {
    writer->Rectangle(1, 1, 5, 5);
    writer->Stroke();
    auto jpeg = Fixture("a.jpg", pdfwriter::writer::test::EncodeJpeg(16, 8, 3));
    auto gray = Fixture("g.jpg", pdfwriter::writer::test::EncodeJpeg(8, 8, 1));
    EXPECT_TRUE(writer->ImageOut(10, 10, jpeg));
    EXPECT_TRUE(writer->ImageOut(40, 10, gray));
    writer->EndPage();
    std::string pdf = Finish();
    size_t contents = pdf.find("/Contents [");
    ASSERT_NE(contents, std::string::npos);
    std::string list = pdf.substr(contents, pdf.find(']', contents) - contents);
    // Each indirect reference in the Contents array ends in R, so counting Rs counts content
    // streams.
    EXPECT_EQ(std::count(list.begin(), list.end(), 'R'), 3) << list;
    // One grey and one colour image put both ImageB and ImageC in the procedure set.
    EXPECT_NE(pdf.find("/ProcSet [/PDF/ImageB/ImageC]\n/XObject<<\n/I0 "), std::string::npos);
    EXPECT_NE(pdf.find("/I1 "), std::string::npos);
    EXPECT_NE(pdf.find("/ColorSpace/DeviceGray"), std::string::npos);
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
    std::string images = pdfwriter::writer::test::Run("pdfimages", {"-list", path().string()});
    EXPECT_NE(images.find("image      16     8  rgb"), std::string::npos) << images;
    EXPECT_NE(images.find("image       8     8  gray"), std::string::npos) << images;
}

TEST_F(ImagePageTest, UnreadableFilesDrawNothing) {
    EXPECT_FALSE(writer->ImageOut(0, 0, dir / "missing.png"));
    // Three bytes starting with the BMP signature, far short of the 64 a recognised file has.
    EXPECT_FALSE(writer->ImageOut(0, 0, Fixture("short.bmp", "BM\x10")));
    writer->EndPage();
    std::string pdf = Finish();
    EXPECT_EQ(pdf.find("/XObject"), std::string::npos);
}

TEST_F(ImagePageTest, PngKindsOnARealPage) {
    int x = 0;
    for (int colorType : {PNG_COLOR_TYPE_RGB_ALPHA, PNG_COLOR_TYPE_PALETTE, PNG_COLOR_TYPE_GRAY}) {
        auto file = Fixture("p" + std::to_string(colorType) + ".png",
                            pdfwriter::writer::test::EncodePng(20, 10, colorType, 8));
        // x steps to 30, 60 and 90, so the three images sit side by side.
        EXPECT_TRUE(writer->ImageOut(static_cast<float>(x += 30), 100, file, 1, 1));
    }
    writer->EndPage();
    Finish();
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
    // pdfimages -list prints two header lines, then one line for each image or mask.
    std::string images = pdfwriter::writer::test::Run("pdfimages", {"-list", path().string()});
    // The RGBA image's alpha falls below half in places: its mask is listed too.
    EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2 + 3 + 1) << images;
}

} // namespace
