// JPEG files whatever segments come before their frame header, the colour-mapped and grey TGA
// forms, and images stored in the smallest form that draws the same: each drawn on a page and read
// back with pdfimages against what ImageMagick makes of the same file.
#include "tests/pdfwriter/writer/image_files.h"
#include "tests/pdfwriter/writer/writer_fixture.h"

#include <cstdio>
#include <png.h>

namespace {

using namespace pdfwriter::writer::test;

constexpr int W = 16, H = 8;

// `jpeg` with `segment` (marker, then its payload) right after the start-of-image marker.
std::string WithSegment(const std::string& jpeg, uint8_t marker, const std::string& payload) {
    std::string segment{'\xFF', static_cast<char>(marker),
                        static_cast<char>((payload.size() + 2) >> 8),
                        static_cast<char>((payload.size() + 2) & 0xFF)};
    return jpeg.substr(0, 2) + segment + payload + jpeg.substr(2);
}

// A top-first TGA of 8-bit pixels after a colour map of `map` (entries of `mapBits`).
std::string ColourMappedTga(int imageType, int mapBits, const std::string& map, int entries,
                            const std::string& pixels) {
    std::string file = std::string{0, 1, static_cast<char>(imageType)} + Le16(0) + Le16(entries) +
                       static_cast<char>(mapBits) + std::string(4, '\0') + Le16(W) + Le16(H) +
                       std::string{8, 0x20} + map + pixels;
    file.resize(std::max<size_t>(file.size(), 64), '\0');
    return file;
}

// Run-length packets of `values` (one byte a pixel): a run for each stretch of equal values.
std::string RunLengthBytes(const std::string& values) {
    std::string packets;
    for (size_t at = 0; at < values.size();) {
        size_t count = 1;
        while (at + count < values.size() && values[at + count] == values[at] && count < 128) {
            ++count;
        }
        packets += static_cast<char>(0x80 | (count - 1));
        packets += values[at];
        at += count;
    }
    return packets;
}

// Indexes 0..4 in stripes of three pixels, and grey levels rising in steps of 16.
std::string Indexes() {
    std::string values;
    for (int i = 0; i < W * H; ++i) {
        values += static_cast<char>(i / 3 % 5);
    }
    return values;
}
std::string Greys() {
    std::string values;
    for (int i = 0; i < W * H; ++i) {
        values += static_cast<char>(i / 4 * 16 % 256);
    }
    return values;
}

// Five colours, blue first: 24-bit and 16-bit (five bits a channel) entries. Five-bit channels
// widen to eight by repeating their top bits, where ImageMagick scales and rounds down: the
// levels 9, 18 and 27 come out the same either way (74, 148, 222).
const std::string MAP24("\x00\x00\xFF"
                        "\x00\xFF\x00"
                        "\xFF\x00\x00"
                        "\xFF\xFF\xFF"
                        "\x40\x80\xC0",
                        15);
const std::string MAP16 =
    Le16(0x7C00) + Le16(0x03E0) + Le16(0x001F) + Le16(0x7FFF) + Le16(9 << 10 | 18 << 5 | 27);

struct Kind {
    const char* name;
    const char* extension;
    std::string file;
    const char* stored; // pdfimages' colour column: how the document stores it
};

std::vector<Kind> Kinds() {
    std::string noJfif = pdfwriter::writer::test::EncodeJpeg(W, H, 3, false);
    std::string xmp = "http://ns.adobe.com/xap/1.0/" + std::string(1, '\0') + "<x:xmpmeta/>";
    std::string cmyk = pdfwriter::writer::test::EncodeJpeg(W, H, 4);
    std::string greyRgb;
    for (char v : Greys()) {
        greyRgb += std::string(3, v);
    }
    std::string blackWhite;
    for (int i = 0; i < W * H; ++i) {
        blackWhite += i % 3 == 0 ? '\xFF' : '\0';
    }
    return {
        {"JPEG without any application segment", "jpg", noJfif, "rgb"},
        {"JPEG starting with an XMP segment", "jpg", WithSegment(noJfif, 0xE1, xmp), "rgb"},
        {"JPEG starting with a comment", "jpg", WithSegment(noJfif, 0xFE, "made by hand"), "rgb"},
        {"JPEG with an ICC profile segment before JFIF", "jpg",
         WithSegment(pdfwriter::writer::test::EncodeJpeg(W, H, 3), 0xE2, "ICC_PROFILE"), "rgb"},
        {"Adobe CMYK JPEG after an XMP segment", "jpg", WithSegment(cmyk, 0xE1, xmp), "rgb"},
        {"colour-mapped TGA, 24-bit map", "tga", ColourMappedTga(1, 24, MAP24, 5, Indexes()),
         "index"},
        {"colour-mapped TGA, 16-bit map", "tga", ColourMappedTga(1, 16, MAP16, 5, Indexes()),
         "index"},
        {"run-length colour-mapped TGA", "tga",
         ColourMappedTga(9, 24, MAP24, 5, RunLengthBytes(Indexes())), "index"},
        {"grey TGA", "tga", Tga(3, W, H, 8, "", 0x20, Greys()), "gray"},
        {"run-length grey TGA", "tga", Tga(11, W, H, 8, "", 0x20, RunLengthBytes(Greys())), "gray"},
        {"RGB PNG of grey pixels", "png",
         pdfwriter::writer::test::EncodePngSamples(W, H, PNG_COLOR_TYPE_RGB, greyRgb), "gray"},
        {"1-bit grey PNG", "png", pdfwriter::writer::test::EncodePng(W, H, PNG_COLOR_TYPE_GRAY, 1),
         "gray"},
        {"grey PNG of black and white", "png",
         pdfwriter::writer::test::EncodePngSamples(W, H, PNG_COLOR_TYPE_GRAY, blackWhite), "gray"},
        {"palette PNG", "png", pdfwriter::writer::test::EncodePng(W, H, PNG_COLOR_TYPE_PALETTE, 8),
         "index"},
    };
}

// The samples of a binary PNM file as 8-bit RGB: P6 as it is, P5 grey and P4 bits (1 black)
// spread over three channels.
std::string RgbOfPnm(const std::string& pnm) {
    std::string magic = pnm.substr(0, 2);
    size_t at = 0;
    for (int fields = 0; fields < (magic == "P4" ? 3 : 4); ++fields) {
        at = pnm.find_first_of(" \n", pnm.find_first_not_of(" \n", at)) + 1;
    }
    int width = std::stoi(pnm.substr(3)); // "Pn W H"
    std::string body = pnm.substr(at), rgb;
    if (magic == "P6") {
        return body;
    }
    if (magic == "P5") {
        for (char v : body) {
            rgb += std::string(3, v);
        }
        return rgb;
    }
    size_t rowBytes = (static_cast<size_t>(width) + 7) / 8;
    for (size_t row = 0; row * rowBytes < body.size(); ++row) {
        for (int x = 0; x < width; ++x) {
            bool black = body[row * rowBytes + x / 8] & (0x80 >> (x % 8));
            rgb += std::string(3, black ? '\0' : '\xFF');
        }
    }
    return rgb;
}

class ImageVariantsTest : public WriterTest {};

TEST_F(ImageVariantsTest, DrawnPixelForPixelAsImageMagickDecodesThemInTheirSmallestForm) {
    const std::vector<Kind> kinds = Kinds();
    ASSERT_TRUE(writer->NewPage(595, 842));
    float y = 20;
    for (const Kind& kind : kinds) {
        auto file = dir / ("kind-" + std::to_string(&kind - kinds.data()) + "." + kind.extension);
        tests::support::WriteFile(file, kind.file);
        EXPECT_TRUE(writer->ImageOut(20, y += 30, file))
            << kind.name << ": " << writer->LastError();
    }
    writer->EndPage();
    Finish();
    ASSERT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
    std::string list = pdfwriter::writer::test::Run("pdfimages", {"-list", path().string()});
    pdfwriter::writer::test::Run("pdfimages", {path().string(), (dir / "drawn").string()});
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        size_t index = &kind - kinds.data();
        // The list's rows follow two header lines; the fifth column names the colour space.
        size_t row = 0;
        for (size_t line = 0; line < index + 2; ++line) {
            row = list.find('\n', row) + 1;
        }
        char colour[16] = "";
        std::sscanf(list.c_str() + row, "%*d %*d %*s %*d %*d %15s", colour);
        EXPECT_STREQ(colour, kind.stored);
        std::string drawn;
        for (const char* extension : {"ppm", "pgm", "pbm"}) {
            char name[32];
            std::snprintf(name, sizeof name, "drawn-%03zu.%s", index, extension);
            if (std::filesystem::exists(dir / name)) {
                drawn = RgbOfPnm(tests::support::ReadFile(dir / name));
            }
        }
        auto source = dir / ("kind-" + std::to_string(index) + "." + kind.extension);
        int code = -1;
        std::string decoded = pdfwriter::writer::test::Run(
            "convert", {source.string(), "-auto-orient", "-depth", "8", "rgb:-"}, &code);
        ASSERT_EQ(code, 0);
        ASSERT_EQ(drawn.size(), static_cast<size_t>(W * H * 3));
        EXPECT_TRUE(drawn == decoded);
    }
}

TEST_F(ImageVariantsTest, AColourfulImageStaysRgbWhenAPaletteWouldNotBeSmaller) {
    std::string rgb;
    for (int i = 0; i < 4; ++i) { // four colours in four pixels: 12 bytes as they are
        rgb += std::string{static_cast<char>(i * 60), static_cast<char>(255 - i * 60), 7};
    }
    tests::support::WriteFile(
        dir / "four.png", pdfwriter::writer::test::EncodePngSamples(2, 2, PNG_COLOR_TYPE_RGB, rgb));
    ASSERT_TRUE(writer->NewPage(100, 100));
    ASSERT_TRUE(writer->ImageOut(10, 10, dir / "four.png"));
    writer->EndPage();
    std::string pdf = Finish();
    EXPECT_NE(pdf.find("/BitsPerComponent 8\n/ColorSpace/DeviceRGB\n"), std::string::npos);
    EXPECT_NE(pdf.find("/ProcSet [/PDF/ImageC]"), std::string::npos);
}

TEST_F(ImageVariantsTest, APaletteImageIsStoredAsIndexesIntoItsColours) {
    tests::support::WriteFile(dir / "palette.png",
                              pdfwriter::writer::test::EncodePng(16, 2, PNG_COLOR_TYPE_PALETTE, 2));
    ASSERT_TRUE(writer->NewPage(100, 100));
    ASSERT_TRUE(writer->ImageOut(10, 10, dir / "palette.png"));
    writer->EndPage();
    std::string pdf = Finish();
    // 0x1B packs indexes 0 1 2 3: red, green, blue and white in the order they first appear.
    EXPECT_NE(pdf.find("/BitsPerComponent 2\n/ColorSpace[/Indexed/DeviceRGB 3 "),
              std::string::npos);
    EXPECT_NE(pdf.find("/ProcSet [/PDF/ImageI]"), std::string::npos);
    auto streams = pdfwriter::writer::test::InflatedStreams(pdf);
    const std::string colours("\xFF\0\0\0\xFF\0\0\0\xFF\xFF\xFF\xFF", 12);
    EXPECT_NE(std::find(streams.begin(), streams.end(), colours), streams.end());
    EXPECT_NE(std::find(streams.begin(), streams.end(), std::string(8, '\x1B')), streams.end());
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
}

} // namespace
