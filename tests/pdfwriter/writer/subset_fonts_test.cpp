// Embedded simple fonts reduced to the glyphs shown: readers draw the same pixels as with the whole
// font, list the font as an embedded subset under a tag that follows the glyphs, and a font whose
// program cannot be reduced soundly travels whole.
#include "pdfwriter/writer/document_writer.h"
#include "platform/system/fontconfig_fonts.h"
#include "tests/pdfwriter/writer/pdf_probe.h"
#include "tests/pdfwriter/writer/sfnt_probe.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

// Windows-1252 text with composite glyphs in DejaVu Sans and Liberation Sans (the accented
// letters), a character outside Latin-1 (the euro sign, 0x80) and digits.
const std::string SAMPLE = "Caf\xE9 \xE0 l'\xE9l\xE8ve: \xC9t\xE9 \x80 15, \xC0 bient\xF4t";

struct Document {
    std::string face;
    bool subset = false;
    std::vector<std::string> lines;
};

class SubsetFonts : public ::testing::Test {
  protected:
    // Writes `document` to `name` with the system's fonts, or `fonts` when given.
    std::filesystem::path Write(const std::string& name, const Document& document,
                                platform::FontService* fonts = nullptr) {
        std::filesystem::path path = dir_ / name;
        auto writer = pdfwriter::DocumentWriter::Open(path, fonts ? *fonts : systemFonts_);
        EXPECT_NE(writer, nullptr);
        int font = writer->AddFont(document.face, true);
        EXPECT_GE(font, 0) << document.face << " is not available";
        writer->SetSubsetFonts(document.subset);
        // Room for every line, 30 points apart, below a 40-point margin.
        float height = std::max(200.0f, 40.0f + 30.0f * static_cast<float>(document.lines.size()));
        writer->NewPage(400, height);
        writer->SelectFont(font, 18);
        float y = height - 40;
        for (const std::string& line : document.lines) {
            writer->TextOutXY(20, y, line);
            y -= 30;
        }
        writer->EndPage();
        EXPECT_TRUE(writer->Close());
        EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path)) << name;
        return path;
    }
    std::string Fonts(const std::filesystem::path& path) {
        return pdfwriter::writer::test::Run("pdffonts", {path.string()});
    }
    // The page at 150 dpi as PNG bytes.
    std::string Render(const std::filesystem::path& path) {
        pdfwriter::writer::test::Run(
            "pdftoppm", {"-r", "150", "-png", "-singlefile", path.string(), path.string()});
        return tests::support::ReadFile(path.string() + ".png");
    }
    // The six-letter tag pdffonts lists before `face`, or empty.
    std::string Tag(const std::filesystem::path& path, const std::string& face) {
        return pdfwriter::writer::test::SubsetTag(Fonts(path), face);
    }

    platform::FontconfigFonts systemFonts_;
    tests::support::TempDir dir_;
};

TEST_F(SubsetFonts, TheReducedFontDrawsTheSamePixelsAsTheWholeOne) {
    for (const std::string face : {"DejaVu Sans", "Liberation Sans"}) {
        auto whole = Write("whole.pdf", {face, false, {SAMPLE, "Puzzle Pack 1 of 9"}});
        auto reduced = Write("reduced.pdf", {face, true, {SAMPLE, "Puzzle Pack 1 of 9"}});
        std::string tag = Tag(reduced, face);
        ASSERT_EQ(tag.size(), 6u) << Fonts(reduced);
        EXPECT_EQ(pdfwriter::writer::test::FontLine(Fonts(reduced), tag + "+" + face),
                  "TrueType WinAnsi yes yes no");
        EXPECT_EQ(pdfwriter::writer::test::FontLine(Fonts(whole), face),
                  "TrueType WinAnsi yes no no");
        std::string pixels = Render(whole);
        ASSERT_GT(pixels.size(), 1000u) << face;
        EXPECT_TRUE(pixels == Render(reduced)) << face << ": the pages differ";
        EXPECT_EQ(pdfwriter::writer::test::Run("pdftotext", {reduced.string(), "-"}),
                  pdfwriter::writer::test::Run("pdftotext", {whole.string(), "-"}));
        EXPECT_LT(std::filesystem::file_size(reduced) * 4, std::filesystem::file_size(whole))
            << face;
    }
}

// Every code of WinAnsiEncoding that names a glyph, 32 to a line.
std::vector<std::string> WinAnsiLines() {
    std::vector<std::string> lines(7);
    for (int code = 32; code < 256; ++code) {
        bool unused = code == 127 || code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 ||
                      code == 0x9D;
        if (!unused) {
            lines[(code - 32) / 32] += static_cast<char>(code);
        }
    }
    return lines;
}

TEST_F(SubsetFonts, EveryWinAnsiCharacterLooksTheSameInPopplerAndMupdf) {
    for (const std::string face : {"DejaVu Sans", "Liberation Sans"}) {
        Document page{face, false, WinAnsiLines()};
        auto whole = Write("whole.pdf", page);
        page.subset = true;
        auto reduced = Write("reduced.pdf", page);
        for (pdfwriter::writer::test::Renderer renderer :
             {pdfwriter::writer::test::Renderer::Poppler,
              pdfwriter::writer::test::Renderer::Mupdf}) {
            SCOPED_TRACE(face + (renderer == pdfwriter::writer::test::Renderer::Poppler
                                     ? " in poppler"
                                     : " in mupdf"));
            pdfwriter::writer::test::Raster wholePage =
                pdfwriter::writer::test::RenderPage(whole, 100, renderer);
            pdfwriter::writer::test::Raster reducedPage =
                pdfwriter::writer::test::RenderPage(reduced, 100, renderer);
            ASSERT_GT(wholePage.rgb.size(), 1000u);
            ASSERT_EQ(wholePage.rgb.size(), reducedPage.rgb.size());
            size_t differing = 0;
            for (size_t i = 0; i < wholePage.rgb.size(); ++i) {
                differing += wholePage.rgb[i] != reducedPage.rgb[i];
            }
            EXPECT_EQ(differing, 0u);
        }
    }
}

// A face under another name: DejaVu Sans as fonts such as Noto Sans are made, without a Mac Roman
// cmap subtable and with the name "mu" given to Greek mu (U+03BC) rather than to the micro sign
// (U+00B5). The code 0xB5 names "mu": a reader that finds glyphs by name in the post table (mupdf,
// when there is no Mac Roman subtable) draws Greek mu for it, so the subset must keep that glyph.
class RenamedMu : public platform::FontService {
  public:
    explicit RenamedMu(std::vector<uint8_t> program) : program_(std::move(program)) {}
    std::optional<platform::FontFace> FindFace(const std::string& faceName) override {
        if (faceName != "Renamed Mu") {
            return std::nullopt;
        }
        return platform::FontFace{platform::ANSI_CHARSET, program_};
    }

  private:
    std::vector<uint8_t> program_;
};

// The glyph of `character` in the (3, 1) format 4 cmap subtable at `table`.
uint16_t GlyphOf(const pdfwriter::writer::test::Sfnt& font, size_t table, uint16_t character) {
    size_t segments = font.U16(table + 6) / 2;
    size_t ends = table + 14, starts = ends + 2 * segments + 2;
    size_t deltas = starts + 2 * segments, ranges = deltas + 2 * segments;
    for (size_t k = 0; k < segments; ++k) {
        uint16_t start = font.U16(starts + 2 * k), end = font.U16(ends + 2 * k);
        if (character < start || character > end) {
            continue;
        }
        uint16_t delta = font.U16(deltas + 2 * k), offset = font.U16(ranges + 2 * k);
        uint16_t glyph =
            offset == 0 ? character : font.U16(ranges + 2 * k + offset + 2 * (character - start));
        return glyph == 0 ? 0 : static_cast<uint16_t>(glyph + delta);
    }
    return 0;
}

// `program` with its Mac Roman subtable's platform made 2 (ISO, which readers pass over) and the
// post names (format 2) of the glyphs of `a` and `b` swapped.
std::vector<uint8_t> SwapNames(const std::vector<uint8_t>& program, uint16_t a, uint16_t b) {
    pdfwriter::writer::test::Sfnt font(std::string(program.begin(), program.end()));
    std::string bytes = font.bytes();
    uint32_t cmap = font.Table("cmap");
    size_t unicode = 0;
    for (uint16_t i = 0; i < font.U16(cmap + 2); ++i) {
        size_t record = cmap + 4 + 8 * size_t{i};
        if (font.U16(record) == 1) {
            pdfwriter::writer::test::PutU16(bytes, record, 2);
        }
        if (font.U16(record) == 3 && font.U16(record + 2) == 1) {
            unicode = cmap + font.U32(record + 4);
        }
    }
    uint32_t post = font.Table("post");
    EXPECT_EQ(font.U32(post), 0x00020000u);
    size_t nameA = post + 34 + 2 * size_t{GlyphOf(font, unicode, a)};
    size_t nameB = post + 34 + 2 * size_t{GlyphOf(font, unicode, b)};
    uint16_t first = font.U16(nameA);
    pdfwriter::writer::test::PutU16(bytes, nameA, font.U16(nameB));
    pdfwriter::writer::test::PutU16(bytes, nameB, first);
    return {bytes.begin(), bytes.end()};
}

TEST_F(SubsetFonts, AGlyphReachedThroughItsPostNameIsKept) {
    auto face = systemFonts_.FindFace("DejaVu Sans");
    ASSERT_TRUE(face.has_value());
    RenamedMu fonts(SwapNames(face->program, 0x00B5, 0x03BC));
    Document page{"Renamed Mu", false, {"\xB5 \xB5 \xB5"}};
    auto whole = Write("whole.pdf", page, &fonts);
    page.subset = true;
    auto reduced = Write("reduced.pdf", page, &fonts);
    for (pdfwriter::writer::test::Renderer renderer :
         {pdfwriter::writer::test::Renderer::Poppler, pdfwriter::writer::test::Renderer::Mupdf}) {
        pdfwriter::writer::test::Raster wholePage =
            pdfwriter::writer::test::RenderPage(whole, 100, renderer);
        ASSERT_GT(wholePage.rgb.size(), 1000u);
        EXPECT_TRUE(wholePage.rgb ==
                    pdfwriter::writer::test::RenderPage(reduced, 100, renderer).rgb)
            << (renderer == pdfwriter::writer::test::Renderer::Poppler ? "poppler" : "mupdf");
    }
}

TEST_F(SubsetFonts, TheTagFollowsTheGlyphsShownAndNamesFontAndDescriptor) {
    auto first = Write("first.pdf", {"DejaVu Sans", true, {"Sudoku"}});
    auto again = Write("again.pdf", {"DejaVu Sans", true, {"Sudoku"}});
    auto other = Write("other.pdf", {"DejaVu Sans", true, {"Sudoku!"}});
    std::string tag = Tag(first, "DejaVu Sans");
    ASSERT_EQ(tag.size(), 6u) << Fonts(first);
    EXPECT_EQ(Tag(again, "DejaVu Sans"), tag);
    EXPECT_NE(Tag(other, "DejaVu Sans"), tag);
    EXPECT_NE(Tag(other, "DejaVu Sans"), "");
    std::string pdf = tests::support::ReadFile(first);
    EXPECT_NE(pdf.find("/BaseFont /" + tag + "+DejaVu#20Sans/FirstChar 0\n"), std::string::npos);
    EXPECT_NE(pdf.find("/FontName /" + tag + "+DejaVu#20Sans/Flags 4\n"), std::string::npos);
}

// DejaVu Sans under another name, one of its glyph offsets pointing past the glyph table: readable
// for metrics and character mapping, not sound enough to be reduced.
class DamagedSans : public platform::FontService {
  public:
    explicit DamagedSans(std::vector<uint8_t> program) : program_(std::move(program)) {}
    std::optional<platform::FontFace> FindFace(const std::string& faceName) override {
        if (faceName != "Damaged Sans") {
            return std::nullopt;
        }
        return platform::FontFace{platform::ANSI_CHARSET, program_};
    }

  private:
    std::vector<uint8_t> program_;
};

TEST_F(SubsetFonts, AProgramThatCannotBeReducedSoundlyIsEmbeddedWhole) {
    auto face = systemFonts_.FindFace("DejaVu Sans");
    ASSERT_TRUE(face.has_value());
    std::vector<uint8_t> program = face->program;
    // Table records start at 12, 16 bytes each: tag, checksum, offset, length.
    size_t loca = 0;
    for (size_t record = 12; record < 12 + 16 * 20; record += 16) {
        if (std::string(program.begin() + record, program.begin() + record + 4) == "loca") {
            loca = (size_t{program[record + 8]} << 24) | (program[record + 9] << 16) |
                   (program[record + 10] << 8) | program[record + 11];
        }
    }
    ASSERT_NE(loca, 0u);
    for (size_t i = 0; i < 4; ++i) { // long offset of glyph 50: 0x7FFFFFFF
        program[loca + 4 * 50 + i] = i == 0 ? 0x7F : 0xFF;
    }
    DamagedSans fonts(program);
    auto path = Write("damaged.pdf", {"Damaged Sans", true, {"Sudoku"}}, &fonts);
    EXPECT_EQ(pdfwriter::writer::test::FontLine(Fonts(path), "Damaged Sans"),
              "TrueType WinAnsi yes no no");
    std::string pdf = tests::support::ReadFile(path);
    size_t length1 = pdf.find("/Length1 ");
    ASSERT_NE(length1, std::string::npos);
    long object = std::stol(pdf.substr(length1 + 9));
    EXPECT_EQ(pdfwriter::writer::test::ObjectText(pdf, object),
              std::to_string(program.size()) + "\n");
}

} // namespace
