/*
 * Tests of page content streams: SetUp opens a page, each test draws on it, and the page's content
 * text is compared operator for operator with what is expected. Content ends that page, takes the
 * finished content and runs the qpdf check on the file. The expected strings show that colour and
 * line width are written only when a stroke, fill or text needs them and only when they changed,
 * and that save levels are limited.
 */
#include "tests/pdfwriter/writer/writer_fixture.h"

namespace {

// The page content after the opening of the first page.
class GraphicsTest : public WriterTest {
  protected:
    void SetUp() override {
        WriterTest::SetUp();
        ASSERT_TRUE(writer->NewPage(595, 842));
    }
    // Ends the page SetUp opened, so each test calls it once, after all its drawing.
    std::string Content() {
        writer->EndPage();
        std::string content = FinishedContent();
        EXPECT_TRUE(pdfwriter::writer::test::QpdfChecks(path()));
        return content;
    }
};

// The short form y fits because the second control point (40,50) equals the end point; the next
// curve's distinct points keep the full c form.
TEST_F(GraphicsTest, CurveWithSecondControlPointAtTheEndUsesTheShortForm) {
    writer->MoveTo(10, 10);
    writer->CurveTo(20, 30, 40, 50, 40, 50);
    writer->CurveTo(1, 2, 3, 4, 5, 6);
    writer->Stroke();
    EXPECT_EQ(Content(), "10 10 m\n20 30 40 50 y\n1 2 3 4 5 6 c\n0 0 0 RG\n1 w\nS\n");
}

// After the first stroke the blue RG goes out once, just before the second S; the third stroke
// writes no RG because blue is already current.
TEST_F(GraphicsTest, SameStrokeColourTwiceWritesOneRG) {
    writer->MoveTo(0, 0);
    writer->Stroke(); // the settings owed since the document opened go out here
    writer->SetStrokeColor(0, 0, 1);
    writer->SetStrokeColor(0, 0, 1);
    writer->MoveTo(1, 1);
    writer->LineTo(2, 2);
    writer->Stroke();
    writer->MoveTo(3, 3);
    writer->Stroke();
    EXPECT_EQ(Content(), "0 0 m\n0 0 0 RG\n1 w\nS\n1 1 m\n2 2 l\n0 0 1 RG\nS\n3 3 m\nS\n");
}

// The red fill colour goes out inside BT for the text and again as 1 0 0 rg after ET, before f*.
TEST_F(GraphicsTest, FillColourGoesOutAtTextAndAgainAtTheFill) {
    writer->MoveTo(0, 0);
    writer->StrokeAndFill(); // clears what the document owed from its start
    int font = writer->AddFont("DejaVu Sans", false);
    ASSERT_EQ(font, 0);
    writer->SetFillColor(1, 0, 0);
    writer->SelectFont(font, 10);
    writer->TextOutXY(5, 5, "A");
    writer->Rectangle(1, 2, 3, 4);
    writer->Fill();
    EXPECT_EQ(Content(), "0 0 m\n0 0 0 RG\n1 w\n0 0 0 rg\nB*\n"
                         "BT\n1 0 0 rg\n/F0 10 Tf\n1 0 0 1 5 5 Tm 10 TL\n(A)Tj\nET\n"
                         "1 2 3 4 re\n1 0 0 rg\nf*\n");
}

// Cap 3, miter limit 0.5 and widths 0 and -2 are dropped, and the repeated cap 1 writes a single
// J.
TEST_F(GraphicsTest, LineSettingsIgnoredWhenOutOfRangeOrUnchanged) {
    writer->SetLineCap(1);
    writer->SetLineCap(1);
    writer->SetLineCap(3);
    writer->SetLineJoin(2);
    writer->SetMiterLimit(0.5f);
    writer->SetMiterLimit(4);
    writer->SetLineWidth(0);
    writer->SetLineWidth(-2);
    writer->SetLineWidth(2.5f);
    writer->MoveTo(0, 0);
    writer->Stroke();
    EXPECT_EQ(Content(), "1 J\n2 j\n4 M\n0 0 m\n0 0 0 RG\n2.5 w\nS\n");
}

// -1 is clamped to 0 and 2 to 1, which gives 0 1 0.5 rg.
TEST_F(GraphicsTest, ColourComponentsAreClamped) {
    writer->SetFillColor(-1, 2, 0.5f);
    writer->Rectangle(0, 0, 1, 1);
    writer->Fill();
    EXPECT_EQ(Content(), "0 0 1 1 re\n0 1 0.5 rg\nf*\n");
}

// Nine levels of q are accepted and the tenth is refused; the second RestoreState has nothing to
// restore and writes nothing.
TEST_F(GraphicsTest, SaveRestoreAndMatrix) {
    EXPECT_TRUE(writer->SaveState());
    writer->ConcatMatrix(1, 0, 0, 1, 0, 0); // identity: nothing
    writer->ConcatMatrix(2, 0, 0, 2, 10, 20);
    writer->RestoreState();
    writer->RestoreState(); // nothing saved: no unbalanced Q
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(writer->SaveState());
    }
    EXPECT_FALSE(writer->SaveState()); // the tenth level is refused
    for (int i = 0; i < 9; ++i) {
        writer->RestoreState();
    }
    std::string nine;
    for (int i = 0; i < 9; ++i) {
        nine += "q\n";
    }
    for (int i = 0; i < 9; ++i) {
        nine += "Q\n";
    }
    EXPECT_EQ(Content(), "q\n2 0 0 2 10 20 cm\nQ\n" + nine);
}

// Width 3 is still unwritten at q, so after Q the stroke writes 3 w, not the 0.5 used inside.
TEST_F(GraphicsTest, RestoreBringsBackTheLineWidthStillOwed) {
    writer->MoveTo(0, 0);
    writer->Stroke();
    writer->SetLineWidth(3); // owed to the stream
    writer->SaveState();
    writer->SetLineWidth(0.5f);
    writer->MoveTo(0, 0);
    writer->Stroke();
    writer->RestoreState();
    writer->MoveTo(1, 1);
    writer->Stroke();
    EXPECT_EQ(Content(), "0 0 m\n0 0 0 RG\n1 w\nS\nq\n0 0 m\n0.5 w\nS\nQ\n1 1 m\n3 w\nS\n");
}

// Selecting the font opens BT with its fill colour; the rectangle first closes that text object
// with ET.
TEST_F(GraphicsTest, RectangleEndsAnOpenTextObject) {
    int font = writer->AddFont("DejaVu Sans", false);
    writer->SelectFont(font, 12);
    writer->Rectangle(1, 2, 3, 4);
    writer->Stroke();
    EXPECT_EQ(Content(), "BT\n0 0 0 rg\nET\n1 2 3 4 re\n0 0 0 RG\n1 w\nS\n");
}

// Blue does not carry over to the second page, and there black is the stream's default, so its
// stroke writes neither RG nor w.
TEST_F(GraphicsTest, PageStartsFromDefaultColours) {
    writer->SetStrokeColor(0, 0, 1);
    writer->MoveTo(0, 0);
    writer->Stroke();
    writer->EndPage();
    writer->NewPage(595, 842);
    writer->MoveTo(0, 0);
    writer->Stroke(); // black again: the stream's own default, nothing to write
    std::string content = Content();
    EXPECT_EQ(content, "0 0 m\n0 0 1 RG\n1 w\nS\n0 0 m\nS\n");
}

} // namespace
