// LastError: why a call that draws, finds a font or encrypts did nothing, as a client reads it.

#include "tests/pdfwriter/control/control_harness.h"
#include "tests/pdfwriter/writer/image_files.h"
#include "tests/pdfwriter/writer/pdf_probe.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>

namespace {

using pdfwriter::control::test::Control;
using pdfwriter::control::test::Num;
using pdfwriter::control::test::Str;
using platform::com::Variant;

// Each test starts with a document open in its own temporary folder and closes it afterwards.
// `LastError` is read after each call under test.
class LastError : public testing::Test {
  protected:
    void SetUp() override {
        // `Open` returns 0 on success, so any test that follows has a document to work in.
        ASSERT_EQ(control_.Call("Open", {Str((dir_ / "out.pdf").string())}), Variant::I4(0));
    }
    void TearDown() override { control_.Call("Close"); }
    std::string Fixture(const std::string& name, const std::string& bytes) {
        tests::support::WriteFile(dir_ / name, bytes);
        return (dir_ / name).string();
    }
    // Returns `LastError` as plain text. An empty string means the last call succeeded.
    std::string Reason() { return control_.Get("LastError").bstr(); }

    // `dir_` is declared before `control_`, so the control is destroyed first, before the folder
    // it writes into is removed.
    tests::support::TempDir dir_;
    Control control_;
};

// A PNG whose header claims grey with alpha in 4-bit samples, a pair the format does not have.
std::string GreyAlphaInFourBits() {
    std::string png = pdfwriter::writer::test::EncodePng(4, 4, PNG_COLOR_TYPE_GRAY_ALPHA, 8);
    // In a PNG, byte 24 is the bit depth. It sits after the 8-byte signature, the IHDR chunk's
    // 4-byte length and 4-byte type, and the 4-byte width and 4-byte height.
    png[24] = 4;
    return png;
}

// A JPEG whose frame header is whole but whose data ends before the scan.
std::string JpegCutBeforeScan() {
    std::string jpeg = pdfwriter::writer::test::EncodeJpeg(8, 8, 3);
    // Cuts the data just before the first occurrence of the two-byte marker, keeping the frame
    // header that precedes it.
    return jpeg.substr(0, jpeg.find("\xFF\xDA"));
}

TEST_F(LastError, EachRefusedImageSaysWhy) {
    struct Case {
        const char* what;
        std::string file; // a path in the temporary folder
        const char* reason;
    };
    std::filesystem::create_directory(dir_ / "folder.png");
    // The FIFO is refused before it is ever opened, so the test cannot hang on it.
    ASSERT_EQ(mkfifo((dir_ / "fifo.png").c_str(), 0600), 0);
    // Each case is a file `ImageOut` refuses and the exact reason it leaves in `LastError`. The
    // TGA case is 8193 × 8193 = 67,125,249 pixels, which is over the 67,108,864 limit.
    const std::vector<Case> cases = {
        {"missing file", (dir_ / "missing.png").string(), "file not found"},
        {"folder", (dir_ / "folder.png").string(), "not a regular file"},
        // No writer: a blocking open would never return.
        {"FIFO", (dir_ / "fifo.png").string(), "not a regular file"},
        {"text", Fixture("notes.png", std::string(100, 'x')), "not recognised"},
        {"PNG colour type 4 in 4 bits", Fixture("ga4.png", GreyAlphaInFourBits()),
         "unsupported PNG colour type 4 with 4-bit samples"},
        {"truncated PNG",
         Fixture("cut.png",
                 pdfwriter::writer::test::EncodePng(8, 8, PNG_COLOR_TYPE_RGB, 8).substr(0, 70)),
         "damaged or truncated PNG file"},
        {"TGA of 8193 x 8193 pixels",
         Fixture("huge.tga", pdfwriter::writer::test::Tga(2, 8193, 8193, 24, "", 0, "")),
         "image of 8193 x 8193 pixels, more than the limit of 67108864"},
        {"16-bit TGA",
         Fixture("16.tga", pdfwriter::writer::test::Tga(2, 2, 2, 16, "", 0, std::string(8, 0))),
         "unsupported TGA pixel depth 16"},
        {"JPEG cut before its scan", Fixture("cut.jpg", JpegCutBeforeScan()),
         "damaged, truncated or unsupported JPEG file"},
        {"JPEG cut before its frame header",
         Fixture("short.jpg", pdfwriter::writer::test::EncodeJpeg(8, 8, 3).substr(0, 100)),
         "not recognised"},
    };
    // One page is opened before the loop, so the reason reflects the file and not a missing page.
    control_.Call("NewPage");
    for (const Case& c : cases) {
        control_.Call("ImageOut", {Num(0), Num(0), Str(c.file)});
        EXPECT_EQ(Reason(), c.reason) << c.what;
    }
}

TEST_F(LastError, SuccessClearsTheReason) {
    std::string good =
        Fixture("good.png", pdfwriter::writer::test::EncodePng(4, 4, PNG_COLOR_TYPE_RGB, 8));
    control_.Call("ImageOut", {Num(0), Num(0), Str(good)});
    // Without a page, even a valid image is refused with "no page open".
    EXPECT_EQ(Reason(), "no page open");
    control_.Call("NewPage");
    control_.Call("ImageOut", {Num(0), Num(0), Str(good)});
    // A successful call empties the reason left by the earlier failure.
    EXPECT_EQ(Reason(), "");
    EXPECT_EQ(control_.Call("InitFont", {Str("No Such Face Anywhere")}), Variant::I4(-1));
    EXPECT_EQ(Reason(), "font not found");
    EXPECT_EQ(control_.Call("InitFont", {Str("DejaVu Sans")}), Variant::I4(0));
    EXPECT_EQ(Reason(), "");
}

TEST_F(LastError, MemoryImagesFontsAndEncryptionSayWhy) {
    control_.Call("NewPage");
    // 777 was never returned by `AddImageMemory`.
    control_.Call("ImageOutMem", {Num(0), Num(0), Variant::I4(777), Num(2), Num(2)});
    EXPECT_EQ(Reason(), "unknown image handle");
    std::int32_t handle = control_.native().AddImageMemory(std::vector<std::uint8_t>(12, 0x80));
    control_.Call("ImageOutMem", {Num(0), Num(0), Variant::I4(handle), Num(3), Num(2)});
    // 12 bytes are too few for 3 × 2 pixels but, as the next call shows, enough for 2 × 2.
    EXPECT_EQ(Reason(), "image smaller than width x height pixels");
    control_.Call("ImageOutMem", {Num(0), Num(0), Variant::I4(handle), Num(2), Num(2)});
    EXPECT_EQ(Reason(), "");
    EXPECT_EQ(control_.Call("InitFont", {Str(std::string(32, 'A'))}), Variant::I4(-1));
    EXPECT_EQ(Reason(), "face name empty or longer than 31 bytes");
    EXPECT_EQ(control_.Call("Encrypt", {Variant::I4(-4), Str("o"), Str("u")}), Variant::I4(-1));
    // Encryption is accepted only before the first `NewPage`.
    EXPECT_EQ(Reason(), "a page has been begun already");
}

// No page is begun in this test, so only the password can cause a refusal.
TEST_F(LastError, APasswordOutsidePdfDocEncodingIsRefused) {
    EXPECT_EQ(control_.Call("Encrypt", {Variant::I4(-4), Str("o"), Str("Pass\xE2\x86\x92")}),
              Variant::I4(-1));
    EXPECT_EQ(Reason(), "password character U+2192 not in PDFDocEncoding");
    // A failed `Encrypt` does not block a later one. A password whose characters are all in the
    // encoding is accepted, and the reason is cleared.
    EXPECT_EQ(control_.Call("Encrypt", {Variant::I4(-4), Str("o"), Str("Passw\xC3\xB6rt")}),
              Variant::I4(0));
    EXPECT_EQ(Reason(), "");
}

TEST(LastErrorWithoutDocument, SaysThatNoDocumentIsOpen) {
    Control control;
    control.Call("ImageOut", {Num(0), Num(0), Str("/nonexistent.png")});
    // With no document open, this reason wins over checking the file, even though the path does
    // not exist.
    EXPECT_EQ(control.Get("LastError"), Variant::Bstr("no document open"));
}

} // namespace
