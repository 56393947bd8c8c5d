// Numbers no document can hold (NaN, the infinities) and numbers beyond what PDF 1.3 readers must
// accept (magnitudes above 32767), as a caller of the writer may pass them.
#include "tests/pdfwriter/writer/writer_fixture.h"

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>

namespace {

using pdfwriter::DocumentWriter;

// Draws one page: a font, the hostile call, a stroked line, a line of text and an image.
class HostileNumbersTest : public ::testing::Test {
  protected:
    std::string PageWith(const std::function<void(DocumentWriter&)>& hostile) {
        tests::support::TempDir dir;
        auto writer = DocumentWriter::Open(dir / "out.pdf", fonts_);
        EXPECT_NE(writer, nullptr);
        int font = writer->AddFont("DejaVu Sans", false);
        writer->NewPage(595, 842);
        writer->SelectFont(font, 12);
        hostile(*writer);
        writer->MoveTo(10, 10);
        writer->LineTo(100, 100);
        writer->Stroke();
        writer->TextOutXY(72, 700, "Text");
        const uint8_t pixel[3] = {1, 2, 3};
        writer->ImageOutMem(20, 20, pixel, 1, 1, 4, 4);
        writer->EndPage();
        EXPECT_TRUE(writer->Close());
        EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(dir / "out.pdf"));
        return pdfwriter::writer::test::PageContent(tests::support::ReadFile(dir / "out.pdf"));
    }

  private:
    platform::FontconfigFonts fonts_;
};

struct HostileCall {
    const char* what;
    std::function<void(DocumentWriter&, float)> call;
};

TEST_F(HostileNumbersTest, NotANumberAndInfinitiesAreRefusedEverywhere) {
    const std::vector<HostileCall> calls = {
        {"SelectFont size", [](DocumentWriter& w, float v) { w.SelectFont(0, v); }},
        {"SetRotation", [](DocumentWriter& w, float v) { w.SetRotation(v); }},
        {"SetLineWidth", [](DocumentWriter& w, float v) { w.SetLineWidth(v); }},
        {"SetMiterLimit", [](DocumentWriter& w, float v) { w.SetMiterLimit(v); }},
        {"SetCharSpacing", [](DocumentWriter& w, float v) { w.SetCharSpacing(v); }},
        {"SetWordSpacing", [](DocumentWriter& w, float v) { w.SetWordSpacing(v); }},
        {"SetLeading", [](DocumentWriter& w, float v) { w.SetLeading(v); }},
        {"SetRise", [](DocumentWriter& w, float v) { w.SetRise(v); }},
        {"MoveTo x", [](DocumentWriter& w, float v) { w.MoveTo(v, 1); }},
        {"LineTo y",
         [](DocumentWriter& w, float v) {
             w.MoveTo(1, 1);
             w.LineTo(1, v);
             w.Stroke();
         }},
        {"CurveTo x2",
         [](DocumentWriter& w, float v) {
             w.MoveTo(1, 1);
             w.CurveTo(1, 2, v, 4, 5, 6);
             w.Stroke();
         }},
        {"Rectangle height", [](DocumentWriter& w, float v) { w.Rectangle(1, 1, 5, v); }},
        {"ConcatMatrix e", [](DocumentWriter& w, float v) { w.ConcatMatrix(2, 0, 0, 2, v, 0); }},
        {"TextOutXY x", [](DocumentWriter& w, float v) { w.TextOutXY(v, 1, "x"); }},
        {"ImageOutMem y",
         [](DocumentWriter& w, float v) {
             const uint8_t pixel[3] = {9, 9, 9};
             w.ImageOutMem(1, v, pixel, 1, 1);
         }},
        {"ImageOutMem scale",
         [](DocumentWriter& w, float v) {
             const uint8_t pixel[3] = {9, 9, 9};
             w.ImageOutMem(1, 1, pixel, 1, 1, v, 1);
         }},
    };
    // Refused means the page is the one drawn without the call: nothing of it is written. A
    // stroke of a path that was refused is the one exception: "S" with the settings it owes.
    const std::string plain = PageWith([](DocumentWriter&) {});
    const float kInf = std::numeric_limits<float>::infinity();
    for (float value : {std::numeric_limits<float>::quiet_NaN(), kInf, -kInf}) {
        for (const HostileCall& hostile : calls) {
            SCOPED_TRACE(std::string(hostile.what) + " " + std::to_string(value));
            std::string content = PageWith([&](DocumentWriter& w) { hostile.call(w, value); });
            if (std::string(hostile.what).starts_with("LineTo") ||
                std::string(hostile.what).starts_with("CurveTo")) {
                EXPECT_NE(content.find("1 1 m\n0 0 0 RG\n1 w\nS\n"), std::string::npos) << content;
            } else {
                EXPECT_EQ(content, plain);
            }
        }
    }
}

// Every number in `content`, as read back.
std::vector<double> Numbers(const std::string& content) {
    std::vector<double> numbers;
    std::istringstream words(content);
    std::string word;
    while (words >> word) {
        char* end = nullptr;
        double value = std::strtod(word.c_str(), &end);
        if (end != word.c_str() && *end == '\0') {
            numbers.push_back(value);
        }
    }
    return numbers;
}

TEST_F(HostileNumbersTest, HugeNumbersAreHeldWithinWhatReadersAccept) {
    std::string content = PageWith([](DocumentWriter& w) {
        w.SetLineWidth(1e30f);
        w.MoveTo(1e30f, -1e30f);
        w.LineTo(40000, 5);
        w.CurveTo(1, 2, 3, 4, -1e20f, 6);
        w.Stroke();
        w.Rectangle(0, 0, 1e9f, 1e9f);
        w.Fill();
        w.SelectFont(0, 1e25f);
        w.TextOutXY(-1e30f, 1e30f, "far");
        const uint8_t pixel[3] = {9, 9, 9};
        w.ImageOutMem(1e10f, 0, pixel, 1, 1, 1e10f, 1);
    });
    // 32767 is the largest real a PDF 1.3 reader must take; every value beyond sits at it.
    EXPECT_NE(content.find("32767 w\n"), std::string::npos) << content;
    EXPECT_NE(content.find("32767 -32767 m\n32767 5 l\n1 2 3 4 -32767 6 c\n"), std::string::npos);
    EXPECT_NE(content.find("0 0 32767 32767 re\n"), std::string::npos);
    EXPECT_NE(content.find("/F0 32767 Tf\n1 0 0 1 -32767 32767 Tm "), std::string::npos);
    EXPECT_NE(content.find("32767 0 0 1 32767 0 cm\n"), std::string::npos);
    for (double number : Numbers(content)) {
        EXPECT_LE(std::fabs(number), 32767) << content;
    }
}

TEST_F(HostileNumbersTest, PathOperatorsNeverGoInsideATextObject) {
    std::string content = PageWith([](DocumentWriter& w) {
        w.TextOutXY(72, 600, "before");
        w.LineTo(300, 300); // no path begun: no current point to draw from
        w.Stroke();
        w.TextOutXY(72, 500, "again");
        w.Fill();
    });
    // Between each BT and its ET only text operators stand.
    for (size_t begin = content.find("BT\n"); begin != std::string::npos;
         begin = content.find("BT\n", begin + 1)) {
        size_t end = content.find("ET\n", begin);
        ASSERT_NE(end, std::string::npos) << content;
        std::string object = content.substr(begin, end - begin);
        for (const char* path : {" l\n", " m\n", "\nS\n", "\nf*\n", " re\n"}) {
            EXPECT_EQ(object.find(path), std::string::npos) << path << " in\n" << object;
        }
    }
    EXPECT_EQ(content.find("300 300 l"), std::string::npos);
}

} // namespace
