// Images loaded once and drawn by id through the C library: stored once in the file however often
// they are drawn, JPEG files as they are, and what is refused with its reason.
#include "tests/pdfwriter/capi/capi_fixture.h"
#include "tests/pdfwriter/writer/image_files.h"
#include "tests/pdfwriter/writer/pdf_probe.h"

#include <png.h>

namespace {

// Draws one image id twice on each of three pages and checks that the file holds a single image
// object, three pages, and the expected pixel colours at each drawn size under both renderers.
TEST_F(CapiTest, ALoadedImageIsStoredOnceAndDrawnOnEveryPageAtItsSize) {
    // 2 x 2: top row red, green; bottom row blue, white.
    const std::string& rgb = pdfwriter::writer::test::kTopRedGreenBottomBlueWhite;
    int image = -1;
    // The string's bytes are passed as unsigned char with the top row first. The call returns the
    // new id through its last argument.
    ASSERT_EQ(folivex_image_from_pixels(doc, reinterpret_cast<const unsigned char*>(rgb.data()), 2,
                                        2, FOLIVEX_PIXELS_RGB, &image),
              FOLIVEX_OK)
        << folivex_last_error();
    int width = 0, height = 0;
    // The size reported is the image's own size in pixels, not the size it is drawn at.
    ASSERT_EQ(folivex_image_get_size(doc, image, &width, &height), FOLIVEX_OK);
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 2);
    // All three pages draw the same id, so the count of one image object at the check below shows
    // that they share one object.
    for (int page = 0; page < 3; ++page) {
        ASSERT_EQ(folivex_page_begin(doc, 200, 200), FOLIVEX_OK);
        // 100 x 100 points from (50, 50): each pixel 50 points square.
        ASSERT_EQ(folivex_image_draw(doc, image, 50, 50, 100, 100), FOLIVEX_OK)
            << folivex_last_error();
        // This draw stretches the 2 x 2 image to 20 x 10 points, so each pixel covers 10 x 5
        // points. The blue lower-left pixel covers x 0 to 10 and y 0 to 5.
        ASSERT_EQ(folivex_image_draw(doc, image, 0, 0, 20, 10), FOLIVEX_OK);
        // Each page is ended before the next begins, because beginning a page while one is open is
        // refused.
        ASSERT_EQ(folivex_page_end(doc), FOLIVEX_OK);
    }
    const std::string file = SavedFile();
    const std::string pdf = tests::support::ReadFile(file);
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(file));
    // Six draws still give one occurrence of the image subtype.
    EXPECT_EQ(pdfwriter::writer::test::Occurrences(pdf, "/Subtype /Image"), 1u);
    EXPECT_EQ(pdfwriter::writer::test::PdfInfoPages(file), 3);
    // At 72 dpi a point is a pixel; rows counted from the top of the 200-point page.
    for (auto renderer :
         {pdfwriter::writer::test::Renderer::Poppler, pdfwriter::writer::test::Renderer::Mupdf}) {
        // Pages are numbered from 1 when rendered.
        for (int page = 1; page <= 3; ++page) {
            const pdfwriter::writer::test::Raster raster =
                pdfwriter::writer::test::RenderPage(file, 72, renderer, page);
            ASSERT_EQ(raster.width, 200);
            // Pixel (75, 75) is x 75 and page y 200 - 75 = 125. Both fall in the first half of the
            // 50 to 150 span, which is the red top-left pixel of the image.
            EXPECT_EQ(raster.At(75, 75), (std::array<uint8_t, 3>{255, 0, 0}));
            EXPECT_EQ(raster.At(125, 75), (std::array<uint8_t, 3>{0, 255, 0}));
            EXPECT_EQ(raster.At(75, 125), (std::array<uint8_t, 3>{0, 0, 255}));
            EXPECT_EQ(raster.At(125, 125), (std::array<uint8_t, 3>{255, 255, 255}));
            // Pixel (5, 197) is page y 3, which lies inside the blue pixel of the small 20 x 10
            // copy.
            EXPECT_EQ(raster.At(5, 197), (std::array<uint8_t, 3>{0, 0, 255}));
        }
    }
}

// Each pixel format gets its own document, and the test checks the colour space and the mask
// written for each.
TEST_F(CapiTest, PixelFormatsAreStoredAsTheyNeed) {
    // Grey pixels are stored grey; RGBA with a transparent pixel gets a soft mask (the document is
    // PDF 1.4 by default) and stays RGB (four
    // colours indexed in 2 bits take 2 bytes and a palette of 12, more than the 12 of RGB).
    const unsigned char grey[4] = {0, 80, 160, 240};
    // The second pixel has alpha 0; that transparent pixel is the one that gives this format its
    // soft mask.
    const unsigned char rgba[16] = {255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 255, 9, 9, 9, 255};
    const struct {
        folivex_pixel_format format;
        const unsigned char* pixels;
        const char* colorSpace;
        bool masked;
    } cases[] = {
        {FOLIVEX_PIXELS_GREY, grey, "/ColorSpace/DeviceGray", false},
        {FOLIVEX_PIXELS_RGBA, rgba, "/ColorSpace/DeviceRGB", true},
    };
    // A fresh document per case keeps one case's image out of the other case's saved bytes.
    for (const auto& c : cases) {
        folivex_document* own = nullptr;
        ASSERT_EQ(folivex_document_create(&own), FOLIVEX_OK);
        int image = -1;
        ASSERT_EQ(folivex_image_from_pixels(own, c.pixels, 2, 2, c.format, &image), FOLIVEX_OK)
            << folivex_last_error();
        ASSERT_EQ(folivex_page_begin(own, 100, 100), FOLIVEX_OK);
        ASSERT_EQ(folivex_image_draw(own, image, 10, 10, 40, 40), FOLIVEX_OK);
        unsigned char* bytes = nullptr;
        size_t size = 0;
        // The bytes handed back belong to the caller. They are copied into a string before
        // folivex_memory_free releases them, and the document is freed only after that.
        ASSERT_EQ(folivex_document_save_memory(own, &bytes, &size), FOLIVEX_OK);
        const std::string pdf(reinterpret_cast<const char*>(bytes), size);
        folivex_memory_free(bytes);
        folivex_document_free(own);
        EXPECT_NE(pdf.find(c.colorSpace), std::string::npos) << c.colorSpace;
        EXPECT_EQ(pdf.find("/SMask ") != std::string::npos, c.masked) << c.colorSpace;
        // Neither format may become a stencil mask.
        EXPECT_EQ(pdf.find("/ImageMask true"), std::string::npos) << c.colorSpace;
    }
}

// Loads the same JPEG from a file and from memory, refuses a damaged copy by every route with the
// same reason, and checks that the sound bytes appear in the file unchanged.
TEST_F(CapiTest, AJpegPassesThroughUnchangedAndADamagedOneIsRefused) {
    const std::string jpeg = pdfwriter::writer::test::EncodeJpeg(16, 8, 3);
    const std::string damaged = pdfwriter::writer::test::WithBogusMarkerLength(jpeg);
    tests::support::WriteFile(dir / "photo.jpg", jpeg);
    tests::support::WriteFile(dir / "damaged.jpg", damaged);
    int fromFile = -1, fromMemory = -1, refused = -1;
    ASSERT_EQ(folivex_image_load_file(doc, (dir / "photo.jpg").c_str(), &fromFile), FOLIVEX_OK)
        << folivex_last_error();
    ASSERT_EQ(folivex_image_load_memory(doc, jpeg.data(), jpeg.size(), &fromMemory), FOLIVEX_OK);
    // Loading identical bytes twice still gives two ids.
    EXPECT_NE(fromFile, fromMemory);
    int width = 0, height = 0;
    // The size comes from the JPEG itself: the 16 x 8 it was encoded at.
    ASSERT_EQ(folivex_image_get_size(doc, fromMemory, &width, &height), FOLIVEX_OK);
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 8);
    // WithBogusMarkerLength damages the first Huffman table after the frame header.
    const std::string reason =
        "damaged JPEG file: a segment length shorter than its own two bytes at byte " +
        std::to_string(jpeg.find("\xFF\xC4", jpeg.find("\xFF\xC0")));
    // The expected reason finds the byte of the first Huffman table marker by searching onward
    // from the frame header marker. Each route then prefixes it with what failed.
    EXPECT_EQ(folivex_image_load_file(doc, (dir / "damaged.jpg").c_str(), &refused),
              FOLIVEX_ERROR_WRITER);
    // folivex_last_error gives a C string, and comparing it with a std::string compares content,
    // not pointers.
    EXPECT_EQ(folivex_last_error(), "image not loaded: " + reason);
    EXPECT_EQ(folivex_image_load_memory(doc, damaged.data(), damaged.size(), &refused),
              FOLIVEX_ERROR_WRITER);
    // Two refused loads leave the output id untouched.
    EXPECT_EQ(refused, -1);
    BeginPage();
    // Only the file-loaded id is drawn. The memory-loaded one never is.
    ASSERT_EQ(folivex_image_draw(doc, fromFile, 10, 10, 160, 80), FOLIVEX_OK);
    // draw_file loads and draws in one call, so its refusal carries the "not drawn" prefix
    // instead.
    ASSERT_EQ(folivex_image_draw_file(doc, (dir / "damaged.jpg").c_str(), 10, 10, 1, 1),
              FOLIVEX_ERROR_WRITER);
    EXPECT_EQ(folivex_last_error(), "image not drawn: " + reason);
    const std::string file = SavedFile();
    const std::string pdf = tests::support::ReadFile(file);
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(file));
    // The whole JPEG appears byte for byte inside the PDF.
    EXPECT_NE(pdf.find(jpeg), std::string::npos);
    EXPECT_EQ(pdfwriter::writer::test::Occurrences(pdf, "/Filter[/DCTDecode]"),
              1u); // the image never drawn is not written
}

// An image id is refused by any document other than the one that created it, and freeing one
// document leaves the other's images usable.
TEST_F(CapiTest, AnImageIdIsKnownOnlyToItsDocument) {
    const unsigned char grey[1] = {128};
    int image = -1;
    ASSERT_EQ(folivex_image_from_pixels(doc, grey, 1, 1, FOLIVEX_PIXELS_GREY, &image), FOLIVEX_OK);
    folivex_document* other = nullptr;
    ASSERT_EQ(folivex_document_create(&other), FOLIVEX_OK);
    int own = -1;
    // For the draw below to be refused, the id returned here must differ from image, the first
    // image of doc.
    ASSERT_EQ(folivex_image_from_pixels(other, grey, 1, 1, FOLIVEX_PIXELS_GREY, &own), FOLIVEX_OK);
    ASSERT_EQ(folivex_page_begin(other, 100, 100), FOLIVEX_OK);
    EXPECT_EQ(folivex_image_draw(other, image, 0, 0, 10, 10), FOLIVEX_ERROR_ARGUMENT);
    EXPECT_STREQ(folivex_last_error(), "the image id is not one of this document's images");
    int width = 0, height = 0;
    // Reading the size is refused for a foreign id as well, with the same status.
    EXPECT_EQ(folivex_image_get_size(other, image, &width, &height), FOLIVEX_ERROR_ARGUMENT);
    EXPECT_EQ(folivex_image_draw(other, own, 0, 0, 10, 10), FOLIVEX_OK);
    // Freed in either order, each with its images.
    folivex_document_free(other);
    BeginPage();
    EXPECT_EQ(folivex_image_draw(doc, image, 0, 0, 10, 10), FOLIVEX_OK);
}

// Loads a 2 x 2 OS/2 bitmap and draws it over the whole 100-point page.
TEST_F(CapiTest, AnOs2BitmapIsDrawn) {
    tests::support::WriteFile(dir / "os2.bmp", pdfwriter::writer::test::TwoByTwoOs2Bmp());
    int image = -1;
    ASSERT_EQ(folivex_image_load_file(doc, (dir / "os2.bmp").c_str(), &image), FOLIVEX_OK)
        << folivex_last_error();
    ASSERT_EQ(folivex_page_begin(doc, 100, 100), FOLIVEX_OK);
    ASSERT_EQ(folivex_image_draw(doc, image, 0, 0, 100, 100), FOLIVEX_OK);
    const std::string file = SavedFile();
    const pdfwriter::writer::test::Raster raster =
        pdfwriter::writer::test::RenderPage(file, 72, pdfwriter::writer::test::Renderer::Poppler);
    // Each pixel covers a 50-point quarter of the page. Pixel (25, 25), counted from the top, lies
    // in the top-left quarter and (75, 75) in the bottom-right.
    EXPECT_EQ(raster.At(25, 25), (std::array<uint8_t, 3>{255, 0, 0}));
    EXPECT_EQ(raster.At(75, 75), (std::array<uint8_t, 3>{255, 255, 255}));
}

} // namespace
