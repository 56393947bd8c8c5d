// Unicode text shown whole a word at a time, from the codes its font keeps of each word shown
// before (PrepareLine, ShowLine), gives the very file that shaping the text in full and showing
// its glyphs gives (Shape, ShowShaped): the same operators and numbers on the page, the same CIDs
// in the same order, the same glyphs kept and the same text behind them. Checked over texts in
// two fonts, each shown twice so its words come back from the cache, with word and character
// spacing that widen spaces by fractions, and in a bold variant, which gives out CIDs of its own.
#include "pdfwriter/writer/shown_words.h"
#include "tests/pdfwriter/writer/writer_fixture.h"

#include <sstream>

namespace {

using pdfwriter::DocumentWriter;

const char* const FONTS[] = {"DejaVu Sans", "Liberation Sans"};

// Texts the shorter way takes, and texts it leaves to the longer one; each is shown in both.
const char* const TEXTS[] = {
    "AV Te. AVAVAV To, Ta AV",
    "Page 12, line 34: fill every row, column and box with the digits 1 to 9 once.",
    "office ffi fl affine ffi",
    "  AV  spaces   at both ends  ",
    "12.34 1/2 1\u20442 200.60",
    "\u039a\u03b1\u03bb\u03b7\u03bc\u03ad\u03c1\u03b1 \u03ba\u03cc\u03c3\u03bc\u03b5: 1 "
    "\u03ad\u03c9\u03c2 9.",
    "\u0421\u044a\u0435\u0448\u044c \u0436\u0435 \u0435\u0449\u0451 \u0447\u0430\u044e.",
    "Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 P\u0159\u00edli\u0161 AV Te.",
    "A\u00a0V  T\u00a0e   AV\u00a0 Te",
    "A Y 1 T. AY Te \"A\" Y, 11",
    "e\u0301te\u0301 cafe\u0301 \u0301a \u1ec7",
    "\u05e9\u05dc\u05d5\u05dd 123 \u05e2\u05d5\u05dc\u05dd",
    "\u0645\u0631\u062d\u0628\u0627 AV",
    "\u0395\u03bb\u03bb\u03ac\u03b4\u03b1, \u0420\u043e\u0441\u0441\u0438\u044f, Polska",
    "a\u200bb \u200bab",
    // Words that end in a combining mark, with the spaces after them.
    "q\u0301 x\u0323  w\u0308 \u0444\u0301 AV",
    "",
};

// The file's bytes but for the lines that change from one run to the next (its dates and ID).
std::string Steady(const std::string& pdf) {
    std::istringstream lines(pdf);
    std::string steady, line;
    while (std::getline(lines, line)) {
        if (line.rfind("/CreationDate", 0) != 0 && line.rfind("/ID", 0) != 0) {
            steady += line + "\n";
        }
    }
    return steady;
}

class LineShowingTest : public WriterTest {
  protected:
    // Every text shown in `family`, in one way or the other, twice and in a bold variant, and
    // the finished file. `lines`: how many texts went the shorter way.
    std::string Written(const std::string& family, bool shorter, int& lines) {
        std::unique_ptr<DocumentWriter> out =
            DocumentWriter::Open(dir / (shorter ? "lines.pdf" : "shaped.pdf"), fonts);
        EXPECT_NE(out, nullptr);
        const int font = out->AddFont(family, true, true);
        EXPECT_GE(font, 0);
        out->NewPage(595, 842);
        out->SelectFont(font, 10);
        lines = 0;
        float y = 800;
        const auto show = [&](const char* text) {
            const int selected = out->CurrentText().fontId;
            pdfwriter::WordLine line;
            if (shorter && out->PrepareLine(selected, text, line)) {
                ++lines;
                EXPECT_TRUE(out->ShowLine(30, y, line));
            } else {
                pdfwriter::TextFault fault;
                if (auto shaped = out->Shape(selected, text, fault)) {
                    EXPECT_TRUE(out->ShowShaped(30, y, *shaped, 0, shaped->text.size()));
                }
            }
            y -= 12;
        };
        for (int round = 0; round < 2; ++round) {
            for (const char* text : TEXTS) {
                show(text);
            }
            out->SetWordSpacing(1.3f);
            out->SetCharSpacing(0.25f);
        }
        out->SelectStyle(true, 0);
        for (const char* text : TEXTS) {
            show(text);
        }
        out->EndPage();
        EXPECT_TRUE(out->Close());
        return tests::support::ReadFile(dir / (shorter ? "lines.pdf" : "shaped.pdf"));
    }
};

TEST_F(LineShowingTest, GivesTheFileThatShapingEachTextInFullGives) {
    for (const char* family : FONTS) {
        SCOPED_TRACE(family);
        int lines = 0, none = 0;
        const std::string shaped = Written(family, false, none);
        const std::string shown = Written(family, true, lines);
        EXPECT_EQ(Steady(shown), Steady(shaped));
        EXPECT_EQ(pdfwriter::writer::test::InflatedStreams(shown),
                  pdfwriter::writer::test::InflatedStreams(shaped));
        // The shorter way was taken.
        EXPECT_GT(lines, 0);
    }
}

// What the shorter way leaves to the longer one, whose refusal says why: text that is not UTF-8
// or has a character the font lacks, and text with a run read from right to left.
TEST_F(LineShowingTest, LeavesToShapingWhatItCannotTake) {
    const int font = writer->AddFont("DejaVu Sans", true, true);
    ASSERT_GE(font, 0);
    pdfwriter::WordLine line;
    EXPECT_FALSE(writer->PrepareLine(font, "AV \xC3(", line));
    EXPECT_FALSE(writer->PrepareLine(font, "AV \u4e2d", line));
    EXPECT_FALSE(writer->PrepareLine(font, "AV \u05e9\u05dc\u05d5\u05dd", line));
    EXPECT_TRUE(writer->PrepareLine(font, "AV \u039a\u03b1", line));
    const int plain = writer->AddFont("DejaVu Sans Mono", true, false);
    ASSERT_GE(plain, 0);
    EXPECT_FALSE(writer->PrepareLine(plain, "AV", line));
}

// "AV AV" in DejaVu Sans, worked by hand: "A" gets CID 1, "V" CID 2 and the space CID 3, each
// two bytes; the pair "AV" closes by 64 thousandths (131 of 2048 units), a move of 64 after the
// first code of each word. The font keeps two words of the line: "AV " (a word with the space
// after it) and "AV". The width is that of A, V, the space (651 units, 317 thousandths as the
// widths are cut) and A, V again at 10 points: (684 - 64 + 684 + 317 + 684 - 64 + 684) / 100 =
// 29.25.
TEST_F(LineShowingTest, WritesEachWordsCodesWithItsKerning) {
    const int font = writer->AddFont("DejaVu Sans", true, true);
    ASSERT_GE(font, 0);
    writer->NewPage(595, 842);
    writer->SelectFont(font, 10);
    pdfwriter::WordLine line;
    ASSERT_TRUE(writer->PrepareLine(font, "AV AV", line));
    EXPECT_EQ(line.words.size(), 2u);
    EXPECT_FLOAT_EQ(writer->MeasuredAdvanceWidth(line.measure), 29.25f);
    ASSERT_TRUE(writer->ShowLine(72, 700, line));
    writer->EndPage();
    const std::string content = FinishedContent();
    const std::string array("[(\0\1)64(\0\2\0\3\0\1)64(\0\2)] TJ\n", 26);
    EXPECT_NE(content.find(array), std::string::npos) << content;
}

// A font's words are let go when its table is full and a line is prepared: a line prepared
// before then holds indexes that now name other words, or none, and showing it is refused, while
// a line prepared after is shown.
TEST_F(LineShowingTest, RefusesALinePreparedBeforeItsFontLetItsWordsGo) {
    const int font = writer->AddFont("DejaVu Sans", true, true);
    ASSERT_GE(font, 0);
    writer->NewPage(595, 842);
    writer->SelectFont(font, 10);
    pdfwriter::WordLine first, filling, last;
    ASSERT_TRUE(writer->PrepareLine(font, "AV Te", first));
    // MOST words more, each followed by a space: the table is full but holds them all still.
    std::string words;
    for (size_t i = 0; i < pdfwriter::ShownWords::MOST; ++i) {
        words += "w" + std::to_string(i) + " ";
    }
    ASSERT_TRUE(writer->PrepareLine(font, words, filling));
    EXPECT_TRUE(writer->ShowLine(72, 700, first));
    ASSERT_TRUE(writer->PrepareLine(font, "Te AV", last));
    EXPECT_FALSE(writer->ShowLine(72, 688, first));
    EXPECT_NE(writer->LastError().find("let go of the line's words"), std::string::npos);
    EXPECT_FALSE(writer->ShowLine(72, 676, filling));
    EXPECT_TRUE(writer->ShowLine(72, 664, last));
}

} // namespace
