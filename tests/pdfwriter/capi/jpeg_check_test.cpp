// JPEG files through the C library: stored as they are after a check of their structure, whatever
// their size, refused with the reason when truncated, and decoded as well on request.
#include "tests/pdfwriter/capi/capi_fixture.h"
#include "tests/pdfwriter/writer/pdf_probe.h"

namespace {

// 9000 x 8000 pixels, more than the 67108864 an image may have to be decoded: it goes in as it
// is, byte for byte, its size read from its frame header.
TEST_F(CapiTest, AJpegTooLargeToDecodeIsStoredAsItIs) {
    const std::string jpeg = pdfwriter::writer::test::EncodeJpeg(
        {.width = 9000, .height = 8000, .components = 1, .quality = 5});
    tests::support::WriteFile(dir / "large.jpg", jpeg);
    int image = -1;
    ASSERT_EQ(folivex_image_load_file(doc, (dir / "large.jpg").c_str(), &image), FOLIVEX_OK)
        << folivex_last_error();
    int width = 0, height = 0;
    ASSERT_EQ(folivex_image_get_size(doc, image, &width, &height), FOLIVEX_OK);
    EXPECT_EQ(width, 9000);
    EXPECT_EQ(height, 8000);
    BeginPage();
    ASSERT_EQ(folivex_image_draw(doc, image, 0, 0, 540, 480), FOLIVEX_OK);
    const std::string file = SavedFile();
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(file));
    const std::string pdf = tests::support::ReadFile(file);
    EXPECT_EQ(pdfwriter::writer::test::Occurrences(pdf, jpeg), 1u);
    EXPECT_NE(pdf.find("/Width 9000\n/Height 8000\n"), std::string::npos);
}

// A truncated file is refused by every way in, with the reason: the scan's data starts after the
// 8-byte scan header of its one component.
TEST_F(CapiTest, ATruncatedJpegIsRefusedWithTheReason) {
    const std::string jpeg = pdfwriter::writer::test::EncodeJpeg(64, 64, 1);
    const size_t data = jpeg.find("\xFF\xDA") + 2 + 8;
    const std::string truncated = jpeg.substr(0, jpeg.size() * 3 / 4);
    tests::support::WriteFile(dir / "truncated.jpg", truncated);
    const std::string reason =
        "truncated JPEG file: the scan's data runs to the end of the file from its start at "
        "byte " +
        std::to_string(data);
    int image = -1;
    EXPECT_EQ(folivex_image_load_memory(doc, truncated.data(), truncated.size(), &image),
              FOLIVEX_ERROR_WRITER);
    EXPECT_EQ(folivex_last_error(), "image not loaded: " + reason);
    EXPECT_EQ(folivex_image_load_file(doc, (dir / "truncated.jpg").c_str(), &image),
              FOLIVEX_ERROR_WRITER);
    EXPECT_EQ(folivex_last_error(), "image not loaded: " + reason);
    BeginPage();
    EXPECT_EQ(folivex_image_draw_file(doc, (dir / "truncated.jpg").c_str(), 0, 0, 1, 1),
              FOLIVEX_ERROR_WRITER);
    EXPECT_EQ(folivex_last_error(), "image not drawn: " + reason);
    EXPECT_EQ(SavedBytes().find("/Subtype /Image"), std::string::npos);
}

// Cut short and given its end marker again, a file is sound in structure: its coded data ends too
// early, which only decoding finds. The full check refuses it; the structural one stores it.
TEST(CapiJpegCheck, AFullCheckDecodesTheCodedDataToo) {
    const std::string jpeg = pdfwriter::writer::test::EncodeJpeg(64, 64, 1);
    const size_t data = jpeg.find("\xFF\xDA") + 2 + 8;
    const std::string shortened = jpeg.substr(0, data + (jpeg.size() - data) / 2) + "\xFF\xD9";
    for (int check : {FOLIVEX_JPEG_CHECK_STRUCTURE, FOLIVEX_JPEG_CHECK_FULL}) {
        folivex_document* doc = nullptr;
        ASSERT_EQ(folivex_document_create(&doc), FOLIVEX_OK);
        ASSERT_EQ(folivex_document_set_jpeg_check(doc, check), FOLIVEX_OK);
        int sound = -1, image = -1;
        EXPECT_EQ(folivex_image_load_memory(doc, jpeg.data(), jpeg.size(), &sound), FOLIVEX_OK);
        const folivex_status status =
            folivex_image_load_memory(doc, shortened.data(), shortened.size(), &image);
        if (check == FOLIVEX_JPEG_CHECK_FULL) {
            EXPECT_EQ(status, FOLIVEX_ERROR_WRITER);
            EXPECT_STREQ(folivex_last_error(),
                         "image not loaded: damaged JPEG file: its coded data does not decode "
                         "cleanly");
        } else {
            EXPECT_EQ(status, FOLIVEX_OK) << folivex_last_error();
        }
        folivex_document_free(doc);
    }
}

TEST_F(CapiTest, AJpegCheckIsOneOfTheTwo) {
    EXPECT_EQ(folivex_document_set_jpeg_check(doc, 2), FOLIVEX_ERROR_ARGUMENT);
    EXPECT_STREQ(folivex_last_error(), "the check is not a FOLIVEX_JPEG_CHECK_ value");
    EXPECT_EQ(folivex_document_set_jpeg_check(nullptr, FOLIVEX_JPEG_CHECK_FULL),
              FOLIVEX_ERROR_ARGUMENT);
}

} // namespace
