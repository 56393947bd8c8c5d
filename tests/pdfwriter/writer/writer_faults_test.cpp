// Inputs the writer once took wrongly: an OS/2 bitmap, an oversized header's reason, a damaged
// JPEG stored as it was, and text shown in the middle of a path.
#include "pdfwriter/writer/image_readers.h"
#include "tests/pdfwriter/writer/image_files.h"
#include "tests/pdfwriter/writer/writer_fixture.h"

namespace {

using namespace pdfwriter::writer::test;

TEST(Os2Bitmap, IsReadWithItsSixteenBitSizesAndThreeByteColours) {
    const std::string bmp = TwoByTwoOs2Bmp();
    // Head allowance 2^20, 4 bytes a pixel at worst and 8 a row, as for any BMP of 2 x 2.
    EXPECT_EQ(pdfwriter::ImageFileLimit(Bytes(bmp)), size_t{1048576 + 2 * 2 * 4 + 2 * 8});
    std::string refusal;
    auto image = pdfwriter::ReadBmp(Bytes(bmp), &refusal);
    ASSERT_TRUE(image) << refusal;
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->height, 2);
    EXPECT_EQ(std::string(image->pixels.begin(), image->pixels.end()), kTopRedGreenBottomBlueWhite);
}

TEST(ImageFileLimit, AHeaderClaimingTooManyPixelsIsToldByItsSize) {
    std::string refusal;
    // 8193 x 8193 is one row and column past 2^26 pixels, in a file of 64 bytes.
    EXPECT_FALSE(pdfwriter::ImageFileLimit(Bytes(Tga(2, 8193, 8193, 24, "", 0, "")), &refusal));
    EXPECT_EQ(refusal, "image of 8193 x 8193 pixels, more than the limit of 67108864");
}

TEST_F(WriterTest, ADamagedJpegIsRefusedAlsoWhenJpegFilesPassThrough) {
    const std::string damaged =
        WithBogusMarkerLength(pdfwriter::writer::test::EncodeJpeg(16, 16, 3));
    tests::support::WriteFile(dir / "damaged.jpg", damaged);
    writer->SetJpegPassThrough(true);
    writer->NewPage(100, 100);
    EXPECT_FALSE(writer->ImageOut(10, 10, dir / "damaged.jpg"));
    EXPECT_EQ(writer->LastError(), "damaged, truncated or unsupported JPEG file");
    EXPECT_EQ(writer->LoadImage(Bytes(damaged)), -1);
    EXPECT_EQ(writer->LastError(), "damaged, truncated or unsupported JPEG file");
    const std::string pdf = Finish();
    EXPECT_EQ(pdf.find("DCTDecode"), std::string::npos);
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
}

TEST_F(WriterTest, TextIsNotShownInsideAPathBeingBuilt) {
    const int font = writer->AddFont("DejaVu Sans", false);
    ASSERT_GE(font, 0);
    writer->NewPage(200, 200);
    writer->SelectFont(font, 12);
    writer->MoveTo(100, 100);
    EXPECT_TRUE(writer->BuildingPath());
    writer->TextOutXY(20, 20, "lost");
    writer->LineTo(150, 100);
    writer->Stroke();
    EXPECT_FALSE(writer->BuildingPath());
    writer->TextOutXY(20, 20, "shown");
    const std::string content = FinishedContent();
    // The path whole from its move to its painting, the text after it.
    EXPECT_NE(content.find("100 100 m\n150 100 l\n"), std::string::npos) << content;
    EXPECT_EQ(content.find("(lost)"), std::string::npos) << content;
    EXPECT_LT(content.find("S\n"), content.find("BT", content.find(" m\n"))) << content;
    EXPECT_NE(content.find("(shown)"), std::string::npos) << content;
}

} // namespace
