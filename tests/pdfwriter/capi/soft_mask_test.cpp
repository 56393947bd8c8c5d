// Images with partial opacity drawn over a background, rendered by poppler and mupdf: in PDF 1.4
// (the default) each pixel shows its colour over the background in proportion to its opacity,
// colour x a + background x (1 - a); in PDF 1.3 a pixel is left out below half opacity and painted
// whole from half on.
#include "tests/pdfwriter/capi/capi_fixture.h"
#include "tests/pdfwriter/writer/pdf_probe.h"
#include "tests/support/temp_dir.h"

#include <array>
#include <png.h>

namespace {

struct Case {
    const char* what;
    int version;
    double background; // grey, 0 black to 1 white
    std::string png;   // the image, 1 x 1 pixel, or when empty `rgba`
    std::string rgba;
    std::array<int, 3> expected; // worked out by hand from the rule above
    bool softMask;               // the file holds an /SMask
};

// A case is named by what it draws (and not shown byte by byte, padding and all).
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int value : values) {
        bytes += static_cast<char>(value);
    }
    return bytes;
}

std::vector<Case> Cases() {
    return {
        // 255 x 128/255 + 0 = 128.
        {"white RGBA pixels at 128 over black",
         14,
         0,
         {},
         Bytes({255, 255, 255, 128}),
         {128, 128, 128},
         true},
        // Red at 153/255 = 60 % over white: 255, and 255 x 0.4 = 102 for green and blue.
        {"8-bit RGBA PNG, red at 60 % over white",
         14,
         1,
         pdfwriter::writer::test::EncodePngSamples(1, 1, PNG_COLOR_TYPE_RGB_ALPHA,
                                                   Bytes({255, 0, 0, 153})),
         {},
         {255, 102, 102},
         true},
        // 0x9999 of 0xFFFF is 60 % as well.
        {"16-bit RGBA PNG, red at 60 % over white",
         14,
         1,
         pdfwriter::writer::test::EncodePngRows(1, 1, PNG_COLOR_TYPE_RGB_ALPHA, 16,
                                                Bytes({255, 255, 0, 0, 0, 0, 0x99, 0x99})),
         {},
         {255, 102, 102},
         true},
        // Black at 0x4000 of 0xFFFF, a quarter, over white: 255 x 0.75 = 191.
        {"16-bit grey and alpha PNG, black at 25 % over white",
         14,
         1,
         pdfwriter::writer::test::EncodePngRows(1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 16,
                                                Bytes({0, 0, 0x40, 0})),
         {},
         {191, 191, 191},
         true},
        // White at 77/255 = 30 % over black: 77.
        {"8-bit grey and alpha PNG, white at 30 % over black",
         14,
         0,
         pdfwriter::writer::test::EncodePngSamples(1, 1, PNG_COLOR_TYPE_GRAY_ALPHA,
                                                   Bytes({255, 77})),
         {},
         {77, 77, 77},
         true},
        // Blue at 51/255 = 20 % through the palette's opacity, over white: 204, 204, 255.
        {"palette PNG with an opacity per entry, blue at 20 % over white",
         14,
         1,
         pdfwriter::writer::test::EncodePngRows(1, 1, PNG_COLOR_TYPE_PALETTE, 8, Bytes({0}),
                                                Bytes({0, 0, 255}), Bytes({51})),
         {},
         {204, 204, 255},
         true},
        {"an alpha channel all opaque carries no mask",
         14,
         0,
         {},
         Bytes({255, 255, 255, 255}),
         {255, 255, 255},
         false},
        {"PDF 1.3: at 128 the pixel is painted whole",
         13,
         0,
         {},
         Bytes({255, 255, 255, 128}),
         {255, 255, 255},
         false},
        {"PDF 1.3: at 127 the pixel is left out",
         13,
         0,
         {},
         Bytes({255, 255, 255, 127}),
         {0, 0, 0},
         false},
    };
}

class SoftMask : public ::testing::TestWithParam<Case> {
  protected:
    tests::support::TempDir dir;
};

TEST_P(SoftMask, APixelShowsItsColourInProportionToItsOpacity) {
    const Case& c = GetParam();
    folivex_document* doc = nullptr;
    ASSERT_EQ(folivex_document_create(&doc), FOLIVEX_OK);
    if (c.version != 14) {
        ASSERT_EQ(folivex_document_set_version(doc, c.version), FOLIVEX_OK);
    }
    int image = -1;
    const folivex_status loaded =
        c.png.empty()
            ? folivex_image_from_pixels(doc, reinterpret_cast<const unsigned char*>(c.rgba.data()),
                                        1, 1, FOLIVEX_PIXELS_RGBA, &image)
            : folivex_image_load_memory(doc, c.png.data(), c.png.size(), &image);
    ASSERT_EQ(loaded, FOLIVEX_OK) << folivex_last_error();
    ASSERT_EQ(folivex_page_begin(doc, 40, 40), FOLIVEX_OK);
    ASSERT_EQ(folivex_color_set_fill_grey(doc, c.background), FOLIVEX_OK);
    ASSERT_EQ(folivex_path_rectangle(doc, 0, 0, 40, 40), FOLIVEX_OK);
    ASSERT_EQ(folivex_path_fill(doc), FOLIVEX_OK);
    ASSERT_EQ(folivex_image_draw(doc, image, 0, 0, 40, 40), FOLIVEX_OK);
    const std::string file = (dir.path() / "mask.pdf").string();
    ASSERT_EQ(folivex_document_save_file(doc, file.c_str()), FOLIVEX_OK) << folivex_last_error();
    folivex_document_free(doc);
    ASSERT_TRUE(pdfwriter::writer::test::QpdfChecks(file));
    const std::string pdf = tests::support::ReadFile(file);
    EXPECT_EQ(pdf.find("/SMask ") != std::string::npos, c.softMask);
    for (auto renderer :
         {pdfwriter::writer::test::Renderer::Poppler, pdfwriter::writer::test::Renderer::Mupdf}) {
        SCOPED_TRACE(renderer == pdfwriter::writer::test::Renderer::Poppler ? "poppler" : "mupdf");
        const pdfwriter::writer::test::Raster page =
            pdfwriter::writer::test::RenderPage(file, 72, renderer);
        const auto pixel = page.At(20, 20);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(pixel[i], c.expected[i], 3) << "component " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Opacity, SoftMask, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::to_string(info.index); });

} // namespace
