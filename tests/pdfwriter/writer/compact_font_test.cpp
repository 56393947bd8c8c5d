// CFF-flavoured OpenType fonts embedded as Type 1 fonts with a compact program (Type1C), drawn
// by poppler and mupdf alike, or refused with a reason: never named as embedded while missing.
#include "pdfwriter/writer/document_writer.h"
#include "platform/system/fontconfig_fonts.h"
#include "tests/pdfwriter/writer/pdf_probe.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

using pdfwriter::writer::test::Raster;
using pdfwriter::writer::test::Renderer;

// A CFF-flavoured face the install script installs.
constexpr const char* CFF_FACE = "Accanthis ADF Std";

// The columns holding any dark pixel, first and last; -1, -1 for a blank page.
std::pair<int, int> InkColumns(const Raster& page) {
    int first = -1, last = -1;
    for (int x = 0; x < page.width; ++x) {
        for (int y = 0; y < page.height; ++y) {
            if (page.At(x, y)[0] < 128) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

class CompactFont : public ::testing::Test {
  protected:
    platform::FontconfigFonts fonts_;
    tests::support::TempDir dir_;
};

TEST_F(CompactFont, IsEmbeddedAsType1CWholeOrAsASubsetAndDrawnByBothReaders) {
    uintmax_t wholeSize = 0;
    for (bool subset : {false, true}) {
        SCOPED_TRACE(subset ? "subset" : "whole");
        auto path = dir_ / (subset ? "subset.pdf" : "whole.pdf");
        auto writer = pdfwriter::DocumentWriter::Open(path, fonts_);
        ASSERT_NE(writer, nullptr);
        writer->SetSubsetFonts(subset);
        int font = writer->AddFont(CFF_FACE, true);
        ASSERT_GE(font, 0) << writer->LastError();
        EXPECT_EQ(writer->LastError(), "");
        ASSERT_TRUE(writer->NewPage(300, 60));
        writer->SelectFont(font, 24);
        const std::string text = "Caf\xE9 \x80 15 \xB5";
        writer->TextOutXY(10, 20, text);
        float width = writer->StringWidth(text);
        writer->EndPage();
        ASSERT_TRUE(writer->Close());
        ASSERT_TRUE(pdfwriter::writer::test::QpdfChecks(path));

        std::string listing = pdfwriter::writer::test::Run("pdffonts", {path.string()});
        EXPECT_NE(listing.find("Type 1C"), std::string::npos) << listing;
        const std::string name = "AccanthisADFStd-Regular";
        const std::string tag = subset ? pdfwriter::writer::test::SubsetTag(listing, name) : "";
        EXPECT_EQ(tag.size(), subset ? 6u : 0u) << listing;
        EXPECT_NE(pdfwriter::writer::test::FontLine(listing, subset ? tag + "+" + name : name)
                      .find(subset ? "yes yes" : "yes no"),
                  std::string::npos)
            << listing;
        EXPECT_EQ(pdfwriter::writer::test::Run("pdftotext", {path.string(), "-"}),
                  "Caf\xC3\xA9 \xE2\x82\xAC 15 \xC2\xB5\n\n\f");
        // Both readers find every glyph by name and advance by the widths given: the ink starts at
        // the text's origin and ends within its width, the same in both (at 72 dpi, 1 pixel a
        // point).
        for (Renderer renderer : {Renderer::Poppler, Renderer::Mupdf}) {
            Raster page = pdfwriter::writer::test::RenderPage(path, 72, renderer);
            ASSERT_EQ(page.width, 300);
            auto [first, last] = InkColumns(page);
            EXPECT_NEAR(first, 11, 2);
            EXPECT_NEAR(last, 10 + width, 3);
        }
        // Nine glyphs and .notdef of a few hundred: the subset is a small part of the whole.
        const uintmax_t size = std::filesystem::file_size(path);
        if (subset) {
            EXPECT_LT(size * 3, wholeSize);
        }
        wholeSize = size;
    }
}

// The face under another name, its CFF table renamed: no outlines to embed.
class WithoutCff : public platform::FontService {
  public:
    explicit WithoutCff(std::vector<uint8_t> program) : program_(std::move(program)) {}
    std::optional<platform::FontFace> FindFace(const std::string& faceName) override {
        if (faceName != "No Outlines") {
            return std::nullopt;
        }
        return platform::FontFace{platform::ANSI_CHARSET, program_};
    }

  private:
    std::vector<uint8_t> program_;
};

TEST_F(CompactFont, WithoutItsOutlinesIsRefusedWithAReason) {
    auto face = fonts_.FindFace(CFF_FACE);
    ASSERT_TRUE(face.has_value());
    std::vector<uint8_t> program = face->program;
    size_t tables = program[4] << 8 | program[5];
    bool renamed = false;
    for (size_t record = 12; record < 12 + 16 * tables; record += 16) {
        if (std::string(program.begin() + record, program.begin() + record + 4) == "CFF ") {
            program[record] = 'X';
            renamed = true;
        }
    }
    ASSERT_TRUE(renamed);
    WithoutCff fonts(program);
    auto writer = pdfwriter::DocumentWriter::Open(dir_ / "none.pdf", fonts);
    ASSERT_NE(writer, nullptr);
    EXPECT_EQ(writer->AddFont("No Outlines", true), -1);
    EXPECT_EQ(writer->LastError(), "CFF font program damaged");
    // Referenced by name only, as before, when it is not to be embedded.
    EXPECT_EQ(writer->AddFont("No Outlines", false), 0);
    EXPECT_EQ(writer->LastError(), "");
}

} // namespace
