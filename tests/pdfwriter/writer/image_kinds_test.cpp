// The image files cameras, editors and older tools write, drawn on a page and read back with
// pdfimages, against what ImageMagick makes of the same file.
#include "tests/pdfwriter/writer/image_files.h"
#include "tests/pdfwriter/writer/writer_fixture.h"

#include <cstdio>

namespace {

using namespace pdfwriter::writer::test;

// Stored pixel bytes of `count` pixels of `bytesPerPixel`, varied so that every channel takes
// many values.
std::string Pattern(size_t count, size_t bytesPerPixel) {
    std::string bytes(count * bytesPerPixel, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>((i * 37 + i / 5 * 11) & 0xFF);
    }
    return bytes;
}

// A run-length TGA body for `pixels` 24-bit pixels: runs of three equal pixels alternating with
// raw packets of two, the last packet running on across row ends.
std::string RunLengthPackets(size_t pixels) {
    std::string packets;
    size_t done = 0;
    for (int n = 0; done < pixels; ++n) {
        size_t count = std::min<size_t>(n % 2 == 0 ? 3 : 2, pixels - done);
        std::string pixel = Pattern(done + count, 3).substr(done * 3);
        if (n % 2 == 0) {
            packets += static_cast<char>(0x80 | (count - 1));
            packets += pixel.substr(0, 3);
        } else {
            packets += static_cast<char>(count - 1);
            packets += pixel;
        }
        done += count;
    }
    return packets;
}

struct Kind {
    const char* name;
    const char* extension;
    std::string file;
};

std::vector<Kind> Kinds() {
    const int w = 16, h = 8;
    const size_t n = w * h;
    std::string masks565 = Le32(0xF800) + Le32(0x07E0) + Le32(0x001F);
    std::string masksBgr = Le32(0x000000FF) + Le32(0x0000FF00) + Le32(0x00FF0000);
    return {
        {"JPEG with an Exif segment", "jpg",
         WithExif(pdfwriter::writer::test::EncodeJpeg(w, h, 3, false))},
        {"Adobe CMYK JPEG", "jpg", pdfwriter::writer::test::EncodeJpeg(w, h, 4)},
        {"Adobe YCCK JPEG", "jpg", pdfwriter::writer::test::EncodeJpeg(w, h, 4, false, true)},
        {"16-bit BMP, 5-5-5", "bmp", Bmp(w, h, 16, 0, "", Pattern(n, 2))},
        {"16-bit BMP, 5-6-5 bit fields", "bmp", Bmp(w, h, 16, 3, masks565, Pattern(n, 2))},
        {"32-bit BMP", "bmp", Bmp(w, h, 32, 0, "", Pattern(n, 4))},
        {"32-bit BMP, bit fields red first", "bmp", Bmp(w, h, 32, 3, masksBgr, Pattern(n, 4))},
        {"run-length TGA", "tga", Tga(10, w, h, 24, "", 0, RunLengthPackets(n))},
        {"TGA with an identifier", "tga", Tga(2, w, h, 24, "Made by hand", 0, Pattern(n, 3))},
        {"top-first 32-bit TGA with an identifier", "tga",
         Tga(2, w, h, 32, "id", 0x20, Pattern(n, 4))},
    };
}

// The samples of a binary PPM (P6, maxval 255).
std::string PpmSamples(const std::string& ppm) {
    size_t at = 0;
    for (int fields = 0; fields < 4; ++fields) { // magic, width, height, maxval
        at = ppm.find_first_of(" \n", at) + 1;
    }
    return ppm.substr(at);
}

class ImageKindsTest : public WriterTest {};

TEST_F(ImageKindsTest, DrawnPixelForPixelAsImageMagickDecodesThem) {
    const std::vector<Kind> kinds = Kinds();
    ASSERT_TRUE(writer->NewPage(595, 842));
    float y = 20;
    for (const Kind& kind : kinds) {
        auto file = dir / (std::string("image-") + std::to_string(&kind - kinds.data()) + "." +
                           kind.extension);
        tests::support::WriteFile(file, kind.file);
        EXPECT_TRUE(writer->ImageOut(20, y += 30, file)) << kind.name;
    }
    writer->EndPage();
    Finish();
    ASSERT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
    pdfwriter::writer::test::Run("pdfimages", {path().string(), (dir / "drawn").string()});
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        size_t index = &kind - kinds.data();
        char name[32];
        std::snprintf(name, sizeof name, "drawn-%03zu.ppm", index);
        std::string drawn = PpmSamples(tests::support::ReadFile(dir / name));
        auto source = dir / (std::string("image-") + std::to_string(index) + "." + kind.extension);
        int code = -1;
        // ImageMagick keeps a TGA's rows as stored unless asked to turn them upright.
        std::string decoded = pdfwriter::writer::test::Run(
            "convert", {source.string(), "-auto-orient", "-depth", "8", "rgb:-"}, &code);
        ASSERT_EQ(code, 0);
        EXPECT_TRUE(drawn == decoded);
    }
}

} // namespace
