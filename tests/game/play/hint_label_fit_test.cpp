// The hint below the grid in the real window at 1024 x 768 and 1920 x 1080, in the game's screen
// font: the longest sentences the hint engine gives, each kind of step with the prompt to write it
// into the notes, wrap to three lines at most in the label's own width. The pictures of the longest
// are kept for a person to look at (GRIDLARK_TEST_PICTURES).

#include "platform/qt/qt_form_window.h"
#include "tests/game/play/play_fixture.h"
#include "tests/platform/qt/offscreen_widget_app.h"
#include "tests/support/kept_picture.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Appended to every sentence to make the caption that is measured, so its length counts against
// the three lines. The leading space parts it from the sentence's closing full stop.
const char* const WRITE_PROMPT = " Press Ctrl+H again to write it into your notes.";

// The longest sentence of each kind met when following the hints over the stored puzzles, fresh
// Devilish ones, expert-like ones and very hard ones (the hints-followed benchmark prints them).
const char* const LONGEST[] = {
    "If row 9, column 6 were 6, 10 placements, 3 locked candidates and 2 inner chains follow, the "
    "last leaving row 2, column 7 with nothing, so 6 can be removed from row 9, column 6 (nested "
    "forcing chain).",
    "Column 1, rows 7 and 8 hold only 4 and 8, the other corners 6 too: one is 6 or the rectangle "
    "allows two answers, so 6 can be removed from row 6, column 7 and row 7, column 8 (unique "
    "rectangle type 2).",
    "Column 2, rows 2 and 6 hold only 2 and 4, and column 3 has 2 only in the other corners: "
    "were either 4, the rectangle would allow two answers, so 4 can be removed from both (unique "
    "rectangle type 4).",
    "If row 6, column 7 were 4, 16 placements, 6 pairs and 11 locked candidates follow, the last "
    "leaving row 1, column 9 with nothing, so 4 can be removed from row 6, column 7 (dynamic "
    "forcing chain).",
    "Box 1 has 4 only in row 2 and column 3, row 4 only in columns 3 and 8: row 2, column 8 as 4 "
    "would put row 4's 4 in column 3 and leave box 1 none, so 4 can be removed from it (empty "
    "rectangle).",
    "Row 4, column 4 must be 1: without it, every empty cell would have two candidates and every "
    "symbol two places in each unit, a pattern with no answer or two, and this puzzle has one "
    "(BUG+1).",
    "Row 2, columns 6 and 7 and row 3, column 6 hold only 7 and 8; with either in row 3, column 7, "
    "the four cells in two boxes allow two answers: both can be removed from it (unique "
    "rectangle).",
    "Row 9, column 6 holds only 4 and 8, row 7, columns 4, 6 and 9 only 2, 4, 7 and 8; their 4s "
    "see each other, so one holds 8: 8 can be removed from the 3 shaded cells that see all their "
    "8s (ALS-XZ).",
    "Rows 1, 6 and 7 have 7 only in columns 1, 2 and 5 and the fin, row 1, column 3: the fin is 7 "
    "or this is a swordfish, so 7 can be removed from the 3 shaded cells that see the fin (finned "
    "swordfish).",
    "Row 3, column 9 is 4 or 9, row 1, column 8 is 6 or 9 and row 8, column 9 is 4 or 6: one of "
    "the last two is 6, so 6 can be removed from column 9, rows 1 and 2 and column 8, rows 7 and 9 "
    "(XY-wing).",
    "If row 5, column 8 were not 8, 9 links would put 5 in row 9, column 8; so one of the two "
    "holds, and 5 can be removed from row 5, column 8 and 8 from row 9, column 8 (alternating "
    "inference chain).",
    "Row 8, columns 1 and 3 and row 9, column 1 hold only 3, 4 and 9 between them, so 3 and 4 can "
    "be removed from the rest of box 7: row 7, columns 2 and 3 and row 9, columns 2 and 3 (naked "
    "triple).",
    "Row 3 has 8 only in columns 2 and 8, row 9 only in columns 2 and 7; the middle two share "
    "column 2, so one end is 8: 8 can be removed from the 3 shaded cells that see both ends "
    "(skyscraper).",
    "Row 4, column 8 and row 5, column 9 hold only 1 and 2, so 1 and 2 can be removed from the "
    "rest of box 6: column 7, rows 4 and 5, column 8, rows 5 and 6 and row 6, column 9 (naked "
    "pair).",
    "Row 2, column 1 and row 7, column 3 are 5 or 6; column 9 has 5 only in rows 2 and 7, one seen "
    "by each, so one is 6: 6 can be removed from row 1, column 3 and row 7, column 1 (W-wing).",
    "Row 5, columns 2 and 3 and row 6, columns 2 and 3 hold only 1, 4, 8 and 9 between them, so 1, "
    "4 and 8 can be removed from the rest of box 4: row 4, columns 2 and 3 (naked quad).",
    "Row 1 has 5 only in columns 4 and 7, column 8 only in rows 3 and 7; the middle two share box "
    "3, so one end is 5: 5 can be removed from row 7, column 4 (two-string kite).",
    "Rows 5 and 9 have 5 only in columns 1 and 5 and 2 fins in box 5: a fin is 5 or this is an "
    "X-wing, so 5 can be removed from row 4, column 5 (finned X-wing).",
    "If row 5, column 3 were 5, 2 placements follow, the last leaving no place for 1 in column 1, "
    "so 5 can be removed from row 5, column 3 (forcing chain).",
    "Row 3 can hold 4 only in box 2, so 4 can be removed from row 1, columns 4, 5 and 6 and row 2, "
    "columns 5 and 6 (locked candidates, claiming).",
    "Row 4, column 5 must be 1: its row, column and box leave 1, 4, 5, 7 and 8, and of those your "
    "notes for it keep only 1 (naked single).",
    "Row 6, columns 1 and 3 hold only 2 and 9; to avoid two answers the other two hold 1, 3 or 7, "
    "a "
    "quad with 3 more cells of row 3, so 1 and 3 can be removed from the rest (unique rectangle "
    "type 3).",
    "Column 7, rows 7 and 9 hold only 2 and 4; to avoid two answers the other two hold 6 or 7, a "
    "pair with row 8, column 4, so 6 and 7 can be removed from the rest of box 8 (unique rectangle "
    "type 3).",
    "Row 6, column 5 holds only 2 and 6; row 8 and column 6 have 6 only at the corners: 2 in row "
    "8, column 6 would give the rectangle two answers, so it can be removed (hidden unique "
    "rectangle).",
    "Two-candidate cells and two-place units join 6 candidates in two colours, one all true; each "
    "colour rules out what goes, so 2 candidates can be removed from the 2 shaded cells (3D "
    "Medusa).",
    "Rows 3, 6, 7 and 9 have 3 only in columns 4, 6, 7 and 8 and the fin in box 6: the fin is 3 or "
    "this is a jellyfish, so 3 can be removed from row 4, column 8 (finned jellyfish).",
    "In column 3, rows 5 and 6 hold only 3, 4, 6, 7 and 8, rows 1 and 2 only 3, 4 and 7; row 4, "
    "column 1 only 6 and 8: 3 and 4 leave the rest of column 3, 6 and 8 leave the rest of box 4 "
    "(Sue de Coq).",
    "Unless row 1, columns 7 and 9 or row 3, columns 2 and 5 hold 2, they take the 6 and 9 that "
    "row "
    "1, column 5 needs: 2 can be removed from the 4 shaded cells that see all their 2s "
    "(ALS-XY-wing).",
    "Unless column 7, rows 1, 7 and 8 or column 9, rows 5 and 6 hold 4, the first holds 6, the "
    "next 7 then 5, and the last is short: 4 can be removed from row 6, column 7 and row 9, column "
    "9 (ALS chain).",
};

// A client size in pixels. The same pair sizes both the rig's headless screen and the Qt window,
// and its width names the test case and the kept picture.
struct ScreenCase {
    int width;
    int height;
};

// An empty fixture: each case gets its ScreenCase through GetParam and builds its own rig and
// window, so the two sizes share nothing.
class HintLabelFit : public testing::TestWithParam<ScreenCase> {};

// Lays the play screen out at the size under test with a classic puzzle open. Then, for each
// sentence in turn, it sets the hint label's caption, pushes it into the Qt label and counts the
// lines it wraps to at the label's content width.
TEST_P(HintLabelFit, TheLongestSentencesTakeThreeLinesAtMost) {
    const ScreenCase& c = GetParam();
    // Runs before any widget is built, since Qt widgets can only be made once an application
    // object exists.
    platform::qt::test::OffscreenWidgetApp();
    auto rig = game::play::test::MakeRig();
    // The headless screen is sized before the puzzle opens and before the window is built over the
    // form, so both see the size under test.
    rig->screen.SetSize(c.width, c.height);
    // Thirty givens of the classic solution in reading order: rows 0 to 2 and the first three
    // cells of row 3. The grid is therefore open and in play while the label is measured.
    rig->OpenWithGivens(game::play::test::CLASSIC, 30);
    platform::QtFormWindow window(rig->form(), rig->screen);
    window.resize(c.width, c.height);
    window.show();
    // The Qt widget that draws the form's hint label. The cast takes it to be a QLabel, whose
    // font, text and content rect the measurement below reads.
    const auto* label = static_cast<QLabel*>(window.WidgetOf(rig->play.hintlabel));
    // Byte length of the longest caption so far. A picture is saved only when a caption is
    // strictly longer, and each width has one file name, so the picture left is that of the first
    // longest caption.
    std::size_t longest = 0;
    for (const char* sentence : LONGEST) {
        const std::string caption = sentence + std::string(WRITE_PROMPT);
        rig->play.hintlabel.Caption = caption;
        // Pushes the new caption into the Qt label at once, so that label->text() below holds this
        // sentence and not the previous one.
        window.SyncNow();
        // Measured in the font the label was given, which must be the game's screen font: another
        // face would wrap differently.
        ASSERT_EQ(QFontInfo(label->font()).family(), "DejaVu Sans");
        const QFontMetrics metrics(label->font());
        // The height of 100000 leaves the bound free to grow, so only the content width limits
        // each line, and Qt::TextWordWrap breaks between words. The label's text as set by the
        // sync is measured, rather than the caption string.
        const QRect bound = metrics.boundingRect(QRect(0, 0, label->contentsRect().width(), 100000),
                                                 Qt::TextWordWrap, label->text());
        // The bound's height over the line spacing, rounded down by integer division, is taken as
        // the number of lines.
        const int lines = bound.height() / metrics.lineSpacing();
        // A failure prints the caption, so the sentence that is too long for this size can be
        // seen.
        EXPECT_LE(lines, 3) << caption;
        if (caption.size() > longest) {
            longest = caption.size();
            // Grabs the whole window, not only the label, so the picture shows the hint in place.
            // KeptPicture gives the path, and the name holds only the width, so each longer
            // caption overwrites the previous picture.
            window.grab().save(
                tests::support::KeptPicture(QString("hint-fit-%1.png").arg(c.width)));
        }
    }
}

// Two cases, 1024 x 768 and 1920 x 1080. The name generator returns the width, so the cases are
// called 1024 and 1920. Any size added needs a width of its own, since gtest requires distinct
// case names.
INSTANTIATE_TEST_SUITE_P(Screens, HintLabelFit,
                         testing::Values(ScreenCase{1024, 768}, ScreenCase{1920, 1080}),
                         [](const testing::TestParamInfo<ScreenCase>& info) {
                             return std::to_string(info.param.width);
                         });

} // namespace
