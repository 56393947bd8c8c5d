// Image files as ImageOut meets them in the wild: anything that is not a drawable image file
// returns at once, draws nothing and leaves a valid document.
#include "pdfwriter/writer/image_readers.h"
#include "tests/pdfwriter/writer/image_files.h"
#include "tests/pdfwriter/writer/writer_fixture.h"

#include <functional>
#include <png.h>
#include <sys/stat.h>

namespace {

using namespace pdfwriter::writer::test;

// `file` with the bytes at `offset` replaced.
std::string Patched(std::string file, size_t offset, const std::string& bytes) {
    // Overwrites `bytes.size()` characters from `offset`, so the length stays the same while the
    // patch fits inside the file; the by-value parameter leaves the caller's string untouched.
    return file.replace(offset, bytes.size(), bytes);
}

// High byte first, as JPEG headers store their fields: Be16(65000) gives 0xFD 0xE8.
std::string Be16(int v) {
    return {static_cast<char>(v >> 8 & 0xFF), static_cast<char>(v & 0xFF)};
}

// A JPEG whose frame header (SOF0) claims `width` x `height`.
std::string JpegClaiming(int width, int height) {
    std::string jpeg = pdfwriter::writer::test::EncodeJpeg(16, 16, 3);
    size_t frame = jpeg.find("\xFF\xC0");
    // After the two marker bytes come a two-byte segment length and a one-byte sample precision,
    // so `frame + 5` is the height, which the width follows.
    return Patched(jpeg, frame + 5, Be16(height) + Be16(width));
}

// `what` labels a failure; `make` builds the input in the test's directory only when called and
// returns the path handed to ImageOut.
struct BadInput {
    const char* what;
    std::function<std::filesystem::path(const std::filesystem::path& dir)> make;
};

std::function<std::filesystem::path(const std::filesystem::path&)> File(const char* name,
                                                                        std::string bytes) {
    // The bytes are captured by value, so the factory stays usable after the locals of BadInputs
    // it was built from are gone.
    return [name, bytes](const std::filesystem::path& dir) {
        tests::support::WriteFile(dir / name, bytes);
        return dir / name;
    };
}

// The static list is built on the first call only; the encoders below still run on every call.
const std::vector<BadInput>& BadInputs() {
    std::string bmp = TwoByTwoBmp();
    std::string png = pdfwriter::writer::test::EncodePng(8, 8, PNG_COLOR_TYPE_RGB, 8);
    std::string jpeg = pdfwriter::writer::test::EncodeJpeg(16, 16, 3);
    // A 4 x 4 image at 24 bits needs 48 pixel bytes; 30 are given, and growing the file to 64
    // bytes after its 18-byte header brings them only to 46.
    std::string tga = Tga(2, 4, 4, 24, "", 0, std::string(30, '\x40'));
    // An Exif segment whose length runs past the end of the file: no frame header is ever found.
    std::string exifPastEnd = "\xFF\xD8\xFF\xE1\xFF\xF0" + std::string("Exif\0\0", 6);
    // The segment claims 0xFFF0 = 65520 bytes while the whole file is 200.
    exifPastEnd.resize(200, 'x');
    // Patch offsets follow each header: BMP width 18, planes 26, bits 28 after the 14-byte file
    // header; TGA width 12, depth 16; PNG width 16, bit depth 24 past the signature and IHDR
    // length and type. The 2 x 2 BMP is 70 bytes, so 66 keeps 12 of its 16 pixel bytes.
    static const std::vector<BadInput> inputs = {
        {"a folder",
         [](const std::filesystem::path& dir) {
             std::filesystem::create_directory(dir / "folder.png");
             return dir / "folder.png";
         }},
        {"a FIFO with no writer",
         [](const std::filesystem::path& dir) {
             // Opening a FIFO for reading blocks until a writer opens it, so this case finishes
             // only if ImageOut does not wait on it.
             EXPECT_EQ(mkfifo((dir / "pipe.bmp").c_str(), 0600), 0);
             return dir / "pipe.bmp";
         }},
        {"/dev/zero", [](const std::filesystem::path&) { return "/dev/zero"; }},
        {"a missing file", [](const std::filesystem::path& dir) { return dir / "missing.png"; }},
        {"an empty file", File("empty.bmp", "")},
        {"63 bytes of a BMP", File("short.bmp", bmp.substr(0, 63))},
        {"BMP pixels cut short", File("cut.bmp", bmp.substr(0, 66))},
        {"TGA pixels cut short", File("cut.tga", tga)},
        {"JPEG cut short", File("cut.jpg", jpeg.substr(0, 200))},
        {"PNG cut short", File("cut.png", png.substr(0, 70))},
        {"BMP claiming 2^31 - 1 columns", File("wide.bmp", Patched(bmp, 18, Le32(0x7FFFFFFF)))},
        {"TGA claiming 65535 x 65535",
         File("huge.tga", Patched(tga, 12, Le16(65535) + Le16(65535)))},
        {"PNG claiming 60000 x 60000",
         File("huge.png", Patched(png, 16, std::string("\0\0\xEA\x60\0\0\xEA\x60", 8)))},
        {"JPEG claiming 65000 x 65000", File("huge.jpg", JpegClaiming(65000, 65000))},
        {"BMP with two planes", File("planes.bmp", Patched(bmp, 26, Le16(2)))},
        {"BMP of 7 bits a pixel", File("bits.bmp", Patched(bmp, 28, Le16(7)))},
        {"TGA of 15 bits a pixel", File("depth.tga", Patched(tga, 16, "\x0F"))},
        {"PNG with a bit depth of 3", File("depth.png", Patched(png, 24, "\x03"))},
        {"JPEG whose Exif segment runs past the end", File("exif.jpg", exifPastEnd)},
    };
    return inputs;
}

class ImageFileTest : public WriterTest {};

TEST_F(ImageFileTest, BadInputsReturnDrawNothingAndLeaveAValidDocument) {
    ASSERT_TRUE(writer->NewPage(595, 842));
    // Capture starts before the first call so any warning a library prints while a file is refused
    // is caught for the check after the loop.
    testing::internal::CaptureStderr();
    for (const BadInput& input : BadInputs()) {
        EXPECT_FALSE(writer->ImageOut(10, 10, input.make(dir.path()))) << input.what;
    }
    // The libraries' own complaints stay inside the writer.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The page still takes ordinary drawing after every image was turned down.
    writer->MoveTo(10, 10);
    writer->LineTo(100, 100);
    writer->Stroke();
    writer->EndPage();
    std::string pdf = Finish();
    // A failed ImageOut leaves no XObject anywhere in the output.
    EXPECT_EQ(pdf.find("/XObject"), std::string::npos);
    EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
}

TEST_F(ImageFileTest, ASparseTerabyteFileIsReadOnlyAsFarAsItsHeaderNeeds) {
    // A 2 x 2 BMP followed by a terabyte of nothing: read whole, it would exhaust memory.
    auto file = dir / "sparse.bmp";
    tests::support::WriteFile(file, TwoByTwoBmp());
    // 2^40 = 1099511627776 bytes, of which only the first 70 were written; the extension reads
    // back as zeros.
    std::filesystem::resize_file(file, std::uintmax_t{1} << 40);
    ASSERT_TRUE(writer->NewPage(595, 842));
    // Success here means the reader took only the front of the file, where the 70 written bytes
    // hold the whole image.
    EXPECT_TRUE(writer->ImageOut(10, 10, file));
    writer->EndPage();
    auto streams = pdfwriter::writer::test::InflatedStreams(Finish());
    EXPECT_NE(std::find(streams.begin(), streams.end(), kTopRedGreenBottomBlueWhite),
              streams.end());
}

// `head` is the start of an image file, `bytes` the limit ImageFileLimit is expected to give for
// it.
struct Limit {
    const char* what;
    std::string head;
    size_t bytes;
};

TEST(ImageFileLimit, FollowsTheSizeTheHeaderGives) {
    // Head allowance 2^20 = 1048576, plus the worst bytes a pixel can take, plus 8 a row.
    std::string exifFirst = "\xFF\xD8\xFF\xE1" + Be16(2 + 6 + 100) + std::string("Exif\0\0", 6) +
                            std::string(100, 'x') +
                            pdfwriter::writer::test::EncodeJpeg(16, 8, 3).substr(2);
    // In exifFirst the APP1 length 108 counts its own 2 bytes, the 6 of "Exif\0\0" and 100 filler;
    // the JPEG after it drops its start marker, so its next segment begins at byte 2 + 2 + 108 =
    // 112.
    const std::vector<Limit> limits = {
        {"BMP 2 x 2, 4 a pixel", TwoByTwoBmp(), 1048576 + 2 * 2 * 4 + 2 * 8},
        {"TGA 4 x 4, 5 a pixel", Tga(2, 4, 4, 24, "", 0, ""), 1048576 + 16 * 5 + 4 * 8},
        {"PNG 8 x 8, 9 a pixel", pdfwriter::writer::test::EncodePng(8, 8, PNG_COLOR_TYPE_RGB, 8),
         1048576 + 64 * 9 + 8 * 8},
        {"JPEG 16 x 8 after an Exif segment, 8 a pixel", exifFirst, 1048576 + 128 * 8 + 8 * 8},
    };
    // Worked: BMP 1048576 + 16 + 16 = 1048608, TGA 1048576 + 80 + 32 = 1048688, PNG 1048576 + 576
    // + 64 = 1049216, JPEG 1048576 + 1024 + 64 = 1049664.
    for (const Limit& limit : limits) {
        // The result compares equal to a byte count and tests false below when a size is refused.
        EXPECT_EQ(pdfwriter::ImageFileLimit(Bytes(limit.head)), limit.bytes) << limit.what;
    }
    // 8193 x 8193 is one row and column past 2^26 pixels.
    EXPECT_FALSE(pdfwriter::ImageFileLimit(Bytes(Tga(2, 8193, 8193, 24, "", 0, ""))));
    // 8192 x 8192 is exactly 2^26 = 67108864 pixels and still gets a limit, so the bound itself is
    // allowed; 8193 x 8193 is 67125249.
    EXPECT_TRUE(pdfwriter::ImageFileLimit(Bytes(Tga(2, 8192, 8192, 24, "", 0, ""))));
}

} // namespace
