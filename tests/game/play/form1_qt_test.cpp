// PlayScreen shown in a real Qt window (off screen): what the player sees matches the model.

#include "game/engine/cell_notes.h"
#include "platform/forms/keys.h"
#include "platform/qt/qt_form_window.h"
#include "platform/qt/window_mode.h"
#include "tests/game/play/play_fixture.h"
#include "tests/platform/qt/offscreen_widget_app.h"
#include "tests/support/kept_picture.h"
#include "tests/support/temp_dir.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using game::LayoutIndex;

QApplication& App() {
    return platform::qt::test::OffscreenWidgetApp();
}

// The staged edition trees, which hold the pictures the content builder drew.
std::filesystem::path StagedEditions() {
    return std::filesystem::path(GRIDLARK_STAGE) / "content";
}

// A play screen on a copy of the staged tree in `tree`, so that its pictures are the drawn ones.
std::unique_ptr<game::play::test::PlayRig> RigOnStagedTree(const tests::support::TempDir& tree) {
    auto rig = game::play::test::MakeRig();
    EXPECT_TRUE(
        rig->tree.Open(game::play::test::CopyShippedContent(tree.path(), StagedEditions())));
    return rig;
}

// A Classic puzzle with 30 givens on a 1365 x 768 screen, wider than the design area.
std::unique_ptr<game::play::test::PlayRig>
ClassicOnWideScreen(const tests::support::TempDir& tree) {
    auto rig = RigOnStagedTree(tree);
    rig->screen.SetSize(1365, 768);
    rig->OpenWithGivens(game::play::test::CLASSIC, 30);
    return rig;
}

// The centre of a control, in pixels.
QPoint Centre(const platform::forms::VisualControl& control) {
    return {(control.Left() + control.Width() / 2) / 15,
            (control.Top() + control.Height() / 2) / 15};
}

TEST(Form1Window, DrawsTheCursorTheFrameAndTheSymbols) {
    App();
    const tests::support::TempDir tree;
    auto rig = RigOnStagedTree(tree);
    rig->OpenWithGivens(game::play::test::CLASSIC, 30);
    rig->MoveTo(4, 4);
    rig->TypeAt(8, 8, '5');
    rig->MoveTo(4, 4);

    platform::QtFormWindow window(rig->form(), rig->screen);
    window.resize(1024, 768);
    window.SyncNow();
    // Kept beside the test for a look at the whole screen, menu bar and all.
    window.grab().save(tests::support::KeptPicture("form1.png"));
    // The form's coordinates start below the menu bar.
    const QImage shot = window.clientArea()->grab().toImage();

    game::PlayScreen& f = rig->play;
    // The cursor cell is light blue, an empty cell white, a bar black (in its middle).
    const QPoint cursor = Centre(*f.cellLabels[LayoutIndex(4, 4)]) + QPoint(0, 18);
    EXPECT_EQ(shot.pixelColor(cursor), QColor(0x70, 0x70, 0xFF));
    EXPECT_EQ(shot.pixelColor(Centre(*f.cellLabels[LayoutIndex(7, 7)]) + QPoint(0, 18)),
              QColor(255, 255, 255));
    EXPECT_EQ(shot.pixelColor(Centre(*f.cellLabels[728 + 1])), QColor(0, 0, 0));
    EXPECT_EQ(shot.pixelColor(Centre(*f.cellLabels[756 + 2])), QColor(0, 0, 0));

    // A given's symbol leaves dark ink inside its label; the entered 5 is drawn in the entered
    // colour (0xC04040 is RGB 64, 64, 192).
    auto inkIn = [&](const platform::forms::Label& label, auto matches) {
        const int left = label.Left() / 15, top = label.Top() / 15;
        for (int y = top; y < top + label.Height() / 15; ++y) {
            for (int x = left; x < left + label.Width() / 15; ++x) {
                if (matches(shot.pixelColor(x, y))) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(inkIn(*f.symbolLabels[0], [](QColor c) { return c.lightness() < 60; }));
    EXPECT_TRUE(inkIn(*f.symbolLabels[LayoutIndex(8, 8)],
                      [](QColor c) { return c.blue() > 150 && c.red() < 110 && c.green() < 110; }));
    EXPECT_EQ(shot.pixelColor(Centre(*f.symbolLabels[LayoutIndex(7, 7)])), QColor(255, 255, 255));

    // The command buttons show their faces: coral for leaving, teal for the grid's tools.
    const QColor newPuzzle = shot.pixelColor(Centre(f.newpuzzlebutton) - QPoint(0, 8));
    EXPECT_GT(newPuzzle.red(), 200);
    EXPECT_LT(newPuzzle.blue(), 120);
    const QColor undo = shot.pixelColor(Centre(f.numbutton) - QPoint(0, 10));
    EXPECT_LT(undo.red(), 80);
    EXPECT_GT(undo.green(), 130);
}

// Notes typed with Ctrl in the real window are drawn where pencil marks go, in their arrangement:
// a cell with notes shows them, its neighbours their computed candidates.
TEST(Form1Window, NotesTypedWithCtrlAreDrawnAsPencilMarks) {
    App();
    const tests::support::TempDir tree;
    auto rig = RigOnStagedTree(tree);
    rig->OpenWithGivens(game::play::test::CLASSIC, 30);
    rig->ClickAnswering(rig->play.pencilbutton, platform::MessageAnswer::Yes);
    platform::QtFormWindow window(rig->form(), rig->screen);
    window.resize(1024, 768);
    window.show();
    rig->MoveTo(4, 4);
    window.SyncNow();
    auto* edit = window.findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(edit, Qt::Key_7, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_2, Qt::ControlModifier);
    rig->MoveTo(6, 1);
    window.SyncNow();
    QTest::keyClick(edit, Qt::Key_9, Qt::ControlModifier);
    rig->MoveTo(8, 8);
    window.SyncNow();
    window.grab().save(tests::support::KeptPicture("form1_notes.png"));

    game::PlayScreen& f = rig->play;
    EXPECT_EQ(f.cellLabels[LayoutIndex(4, 4)]->Caption(), " 2 7");
    EXPECT_EQ(f.cellLabels[LayoutIndex(6, 1)]->Caption(), " 9");
    // Nothing was typed into the cells.
    EXPECT_EQ(f.symbolLabels[LayoutIndex(4, 4)]->Caption(), "");
    // The label drawn over that cell shows the notes (set out in rows, as pencil marks are).
    const QPoint cell = Centre(*f.cellLabels[LayoutIndex(4, 4)]);
    const QList<QLabel*> labels = window.clientArea()->findChildren<QLabel*>();
    const bool drawn = std::any_of(labels.begin(), labels.end(), [&](const QLabel* label) {
        return label->geometry().contains(cell) &&
               label->text().simplified().remove(' ') == QString("27");
    });
    EXPECT_TRUE(drawn);
}

TEST(Form1Window, OptionsMenuSwitchesErrorHighlighting) {
    App();
    auto rig = game::play::test::MakeRig();
    rig->OpenWithGivens(game::play::test::JUNIOR, 4);
    platform::QtFormWindow window(rig->form(), rig->screen);
    window.resize(1024, 768);
    window.show();
    window.SyncNow();

    ASSERT_TRUE(window.menuBar()->isVisible());
    ASSERT_EQ(window.menuBar()->actions().size(), 1);
    QAction* options = window.menuBar()->actions()[0];
    EXPECT_EQ(options->text(), "Options");
    ASSERT_NE(options->menu(), nullptr);
    const QList<QAction*> items = options->menu()->actions();
    ASSERT_EQ(items.size(), 14);
    EXPECT_EQ(items[0]->text(), "Error highlights on");
    EXPECT_EQ(items[1]->text(), "Error highlights off");
    EXPECT_EQ(items[2]->text(), "Remove notes when a symbol is entered");
    EXPECT_TRUE(items[2]->isChecked());
    EXPECT_EQ(items[3]->text(), "Shade row, column and box");
    EXPECT_EQ(items[4]->text(), "Shade same symbols");
    EXPECT_EQ(items[5]->text(), "Hint");
    EXPECT_EQ(items[6]->text(), "Fresh puzzles");
    EXPECT_FALSE(items[6]->isChecked());
    EXPECT_EQ(items[12]->text(), "Full hints at once");
    EXPECT_TRUE(items[12]->isChecked());
    EXPECT_EQ(items[13]->text(), "Walk the hint's chain");
    // Each shows its key in the menu's column of keys.
    EXPECT_EQ(items[5]->shortcut().toString(), "Ctrl+H");
    EXPECT_EQ(items[3]->shortcut().toString(), "Ctrl+Shift+B");
    EXPECT_EQ(items[2]->shortcut().toString(), "Ctrl+Shift+N");
    options->menu()->grab().save(tests::support::KeptPicture("form1_options.png"));

    items[1]->trigger();
    EXPECT_FALSE(rig->grid.ErrorHighlight);
    items[0]->trigger();
    EXPECT_TRUE(rig->grid.ErrorHighlight);
    // The notes option is a checked item that the player clears and checks again.
    items[2]->trigger();
    EXPECT_FALSE(rig->play.RemoveNotesOnEntry());
    EXPECT_FALSE(items[2]->isChecked());
    items[2]->trigger();
    EXPECT_TRUE(rig->play.RemoveNotesOnEntry());
    EXPECT_TRUE(items[2]->isChecked());
    EXPECT_EQ(rig->Messages(), (std::vector<std::string>{
                                   "Error highlights off: Error highlighting has been turned off.",
                                   "Error highlights on: Error highlighting has been turned on."}));
}

// Sizes the window so that its client area, below the menu bar, is `size`, and draws it.
void SizeClientArea(platform::QtFormWindow& window, QSize size) {
    window.resize(size.width(), size.height() + window.menuBar()->height());
    window.SyncNow();
}

struct ScaledCase {
    QSize client;
    // Cell (8, 8) and the product logo, in pixels of the client area.
    QRect cell;
    QRect logo;
    // The symbol's font: 876 * 14 / 480 = 25.55 points times the factor.
    double symbolPoints;
};

// The play screen of a Classic puzzle in a window that scales the 1024 x 768 design area, shown
// at three sizes of one window: the forms lay out once, on the screen the first size makes.
//
// The forms' screen: a 1920 x 1080 client area is 1365 x 768 design pixels (factor
// min(1920 / 1024, 1080 / 768) = 1.40625; 1920 / 1.40625 = 1365.3), so the design area starts at
// X0 = (1365 - 1024) / 2 = 170, Y0 = 0. At 15 twips a pixel the grid's left is (170 + 80) * 15 =
// 3750 twips, its top 80 * 15 = 1200, the pitch 876 twips (the 640-pixel extent is capped at
// 8000). Cell (8, 8): left 3750 + 8 * 876 + 2 boxes * 4 px * 15 = 10878 twips = 725.2 px, top
// 1200 + 7008 + 120 = 8328 twips = 555.2 px, 876 + 20 = 896 twips = 59.73 px wide and high; in
// the design area that is 555.2 to 614.93 on both axes. The logo (239 x 124 px, its bottom-right
// corner at design 968, 728) spans 729 to 968 across and 604 to 728 down.
//
// In the window a design pixel d lies at d * factor + margin, the margins centring the scaled
// area, and each edge is rounded:
//   1920 x 1080: factor 1.40625, 1024 * 1.40625 = 1440 wide, so a margin of (1920 - 1440) / 2 =
//     240 left and right, none above. Cell: 555.2 * 1.40625 = 780.75 + 240 -> 1021 to
//     614.93 * 1.40625 = 864.75 + 240 -> 1105, 84 px (= 59.73 * 1.40625); down 781 to 865.
//     Logo: 729 * 1.40625 = 1025.16 + 240 -> 1265 to 968 * 1.40625 = 1361.25 + 240 -> 1601, 336
//     px (239 * 1.40625 = 336.1); down 604 * 1.40625 = 849.38 -> 849 to 1023.75 -> 1024, 175 px.
//   1280 x 1024: factor 1.25, 768 * 1.25 = 960 high, a margin of 32 above and below. Cell:
//     694 to 768.67 -> 769 (75 px); down 694 + 32 = 726 to 800.67 -> 801. Logo: 911.25 -> 911
//     to 1210 (299 px), down 755 + 32 = 787 to 910 + 32 = 942 (155 px).
//   800 x 600: factor 0.78125, no margin. Cell: 433.75 -> 434 to 480.42 -> 480 (46 px) on both
//     axes. Logo: 569.53 -> 570 to 756.25 -> 756 (186 px), down 471.88 -> 472 to 568.75 -> 569
//     (97 px).
TEST(Form1Window, AScaledWindowDrawsTheDesignAreaByOneFactorCentredAndMapsClicksBack) {
    App();
    const tests::support::TempDir tree;
    auto rig = ClassicOnWideScreen(tree);
    game::PlayScreen& f = rig->play;
    const platform::forms::Label& cell = *f.cellLabels[LayoutIndex(8, 8)];
    ASSERT_EQ(cell.Left(), 10878);
    ASSERT_EQ(cell.Top(), 8328);
    ASSERT_EQ(cell.Width(), 896);

    platform::WindowMode mode;
    mode.designArea = QSize(1024, 768);
    mode.fullScreen = false; // an ordinary window, which the test sizes
    platform::QtFormWindow window(rig->form(), rig->screen, &mode);
    window.show();
    window.SyncNow();
    for (const ScaledCase c :
         {ScaledCase{{1920, 1080}, {1021, 781, 84, 84}, {1265, 849, 336, 175}, 25.55 * 1.40625},
          ScaledCase{{1280, 1024}, {694, 726, 75, 75}, {911, 787, 299, 155}, 25.55 * 1.25},
          ScaledCase{{800, 600}, {434, 434, 46, 46}, {570, 472, 186, 97}, 25.55 * 0.78125}}) {
        const std::string size =
            std::to_string(c.client.width()) + " x " + std::to_string(c.client.height());
        SizeClientArea(window, c.client);
        ASSERT_EQ(window.clientArea()->size(), c.client) << size;
        EXPECT_EQ(window.WidgetOf(cell)->geometry(), c.cell) << size;
        EXPECT_EQ(window.WidgetOf(f.publisherlogo1)->geometry(), c.logo) << size;
        EXPECT_NEAR(window.WidgetOf(*f.symbolLabels[LayoutIndex(8, 8)])->font().pointSizeF(),
                    c.symbolPoints, 0.01)
            << size;
        // The logo's picture fills its box: scaled to the box's size in screen pixels.
        const auto* logo = static_cast<QLabel*>(window.WidgetOf(f.publisherlogo1));
        EXPECT_EQ(logo->pixmap().deviceIndependentSize().toSize(), c.logo.size()) << size;

        // A click at the cell's centre on the screen lands on the cell.
        rig->MoveTo(0, 0);
        ASSERT_EQ(rig->play.labels().CursorLabel, LayoutIndex(0, 0));
        const QPoint centre = c.cell.center();
        QTest::mouseClick(&window, Qt::LeftButton, {}, window.clientArea()->mapTo(&window, centre));
        EXPECT_EQ(rig->play.labels().CursorLabel, LayoutIndex(8, 8)) << size;
        window.SyncNow();
        window.grab().save(
            tests::support::KeptPicture(QString("form1-scaled-%1x%2.png")
                                            .arg(c.client.width())
                                            .arg(c.client.height()))); // for a person to look at
    }
}

// The product logo is drawn on paper, RGB(247, 241, 227), with rounded corners: around them the
// screen's white shows, at the design size from the named picture and scaled up from the doubled
// one, at each of the logo's four corners.
TEST(Form1Window, TheLogosCornersShowTheScreensBackground) {
    App();
    const tests::support::TempDir tree;
    auto rig = ClassicOnWideScreen(tree);
    game::PlayScreen& f = rig->play;
    const QColor white(255, 255, 255);
    const auto expectCornersClear = [&](platform::QtFormWindow& window, const char* what) {
        const QImage shot = window.clientArea()->grab().toImage();
        const QRect logo = window.WidgetOf(f.publisherlogo1)->geometry();
        for (const QPoint corner :
             {logo.topLeft() + QPoint(1, 1), logo.topRight() + QPoint(-1, 1),
              logo.bottomLeft() + QPoint(1, -1), logo.bottomRight() + QPoint(-1, -1)}) {
            EXPECT_EQ(shot.pixelColor(corner), white)
                << what << " " << corner.x() << ", " << corner.y();
        }
        // The logo itself is still drawn: its outline is dark ink in the middle of its top edge,
        // two design pixels down.
        const int outline = logo.top() + 2 * logo.height() / 124;
        EXPECT_LT(shot.pixelColor(logo.center().x(), outline).lightness(), 128) << what;
    };
    {
        platform::QtFormWindow window(rig->form(), rig->screen);
        window.resize(1365, 768);
        window.SyncNow();
        expectCornersClear(window, "design size");
    }
    platform::WindowMode mode;
    mode.designArea = QSize(1024, 768);
    mode.fullScreen = false;
    platform::QtFormWindow window(rig->form(), rig->screen, &mode);
    window.show();
    SizeClientArea(window, {1920, 1080});
    expectCornersClear(window, "scaled");
}

struct EdgeClick {
    QSize client;
    QPoint at; // in pixels of the client area
    int row, column;
};

// A click on the first pixel the window draws of a cell, along its left edge or its top edge,
// lands on that cell; on the pixel before it, on the neighbour drawn there. A Junior puzzle (2 x 2
// boxes) on the forms' screen of 1365 x 768 pixels, shown at three sizes of one window.
//
// The forms' screen: the design area starts at X0 = (1365 - 1024) / 2 = 170, Y0 = 0; the grid's
// left is (170 + 80) * 15 = 3750 twips, its top 80 * 15 = 1200; the pitch (8000 - 60) / 4 = 1985
// twips, a box gap 60 and a cell 1985 + 20 = 2005 twips wide and high. Column 2 starts at 3750 +
// 2 * 1985 + 60 = 7780 twips (518.67 px), column 3 at 3750 + 3 * 1985 + 60 = 9765 (651 px); row 2
// at 1200 + 3970 + 60 = 5230 (348.67 px), row 3 at 7215 (481 px). A cell's symbol label starts
// 1985 / 5 = 397 twips below its top, so the points along a left edge are taken just below the
// cell's top, where no symbol label lies; the left neighbour's symbol reaches over the edge
// lower down.
//
// In the window a design pixel d lies at d * factor + margin, each edge rounded on its own:
//   1920 x 1080: factor min(1.875, 1.40625) = 1.40625, margins 240 left, none above. Cell (3, 3):
//     left (651 - 170) * 1.40625 + 240 = 916.41 -> 916, right (9765 + 2005) / 15 = 784.67 ->
//     1104.38 -> 1104; top 481 * 1.40625 = 676.41 -> 676, bottom 864. Its left neighbour (3, 2)
//     is drawn to 918 under it and the cell above, (2, 3), down to 678. Pixel 916 taken back
//     through the factor alone is (916 - 240) / 1.40625 + 170 = 650.71 px, 9761 twips: short of
//     the cell's 9765, on (3, 2). Row 676 is 7211 twips, short of 7215, on (2, 3).
//   1280 x 1024: factor 1.25, a margin of 32 above. Cell (3, 3): left 601.25 -> 601, right
//     768.33 -> 768; top 601.25 + 32 -> 633, bottom 800. Pixel 601 is 601 / 1.25 + 170 = 650.8 px,
//     9762 twips; row 633 is (633 - 32) / 1.25 = 480.8 px, 7212 twips: both short of the cell.
//   800 x 600: factor 0.78125, no margin. Cell (2, 2): left (518.67 - 170) * 0.78125 = 272.40 ->
//     272, right 376.82 -> 377; top 348.67 * 0.78125 = 272.40 -> 272, bottom 377. Pixel 272 is
//     272 / 0.78125 + 170 = 518.16 px, 7772 twips, and row 272 is 5222 twips: both in the black
//     bars between the boxes.
TEST(Form1Window, AClickOnTheFirstPixelOfACellLandsOnThatCell) {
    App();
    auto rig = game::play::test::MakeRig();
    rig->screen.SetSize(1365, 768);
    rig->OpenWithGivens(game::play::test::JUNIOR, 4);
    game::PlayScreen& f = rig->play;
    ASSERT_EQ(f.cellLabels[LayoutIndex(3, 3)]->Left(), 9765);
    ASSERT_EQ(f.cellLabels[LayoutIndex(3, 3)]->Top(), 7215);
    ASSERT_EQ(f.cellLabels[LayoutIndex(2, 2)]->Left(), 7780);
    ASSERT_EQ(f.cellLabels[LayoutIndex(2, 2)]->Width(), 2005);

    platform::WindowMode mode;
    mode.designArea = QSize(1024, 768);
    mode.fullScreen = false;
    platform::QtFormWindow window(rig->form(), rig->screen, &mode);
    window.show();
    for (const EdgeClick c : {
             EdgeClick{{1920, 1080}, {916, 680}, 3, 3}, // left edge
             EdgeClick{{1920, 1080}, {915, 680}, 3, 2},
             EdgeClick{{1920, 1080}, {1010, 676}, 3, 3}, // top edge
             EdgeClick{{1920, 1080}, {1010, 675}, 2, 3},
             EdgeClick{{1280, 1024}, {601, 637}, 3, 3},
             EdgeClick{{1280, 1024}, {600, 637}, 3, 2},
             EdgeClick{{1280, 1024}, {684, 633}, 3, 3},
             EdgeClick{{1280, 1024}, {684, 632}, 2, 3},
             EdgeClick{{800, 600}, {272, 276}, 2, 2},
             EdgeClick{{800, 600}, {324, 272}, 2, 2},
         }) {
        const std::string where = std::to_string(c.client.width()) + " x " +
                                  std::to_string(c.client.height()) + " at " +
                                  std::to_string(c.at.x()) + ", " + std::to_string(c.at.y());
        SizeClientArea(window, c.client);
        ASSERT_EQ(window.clientArea()->size(), c.client) << where;
        rig->MoveTo(0, 0);
        QTest::mouseClick(&window, Qt::LeftButton, {}, window.clientArea()->mapTo(&window, c.at));
        EXPECT_EQ(rig->play.labels().CursorLabel, LayoutIndex(c.row, c.column)) << where;
    }
}

// Each aid drawn in the window, with the digits still on top; the pictures are kept for a person
// to look at (GRIDLARK_TEST_PICTURES).
TEST(Form1Window, DrawsTheShadesAndTheHint) {
    App();
    const tests::support::TempDir tree;
    auto rig = RigOnStagedTree(tree);
    rig->OpenWithGivens(game::play::test::CLASSIC, 40);
    rig->TypeAt(5, 2, '8'); // its answer is 1 (row 5 reads 891234567); 8 repeats nothing
    rig->MoveTo(2, 4);      // a given 2 (row 2 reads 789123456)
    platform::QtFormWindow window(rig->form(), rig->screen);
    window.resize(1024, 768);
    window.show();
    game::PlayScreen& f = rig->play;
    const auto shot = [&](const char* file) {
        window.SyncNow();
        window.grab().save(tests::support::KeptPicture(file));
        return window.clientArea()->grab().toImage();
    };
    // Below the centre of a cell, clear of its digit.
    const auto back = [&](const QImage& image, int r, int c) {
        return image.pixelColor(Centre(*f.cellLabels[LayoutIndex(r, c)]) + QPoint(0, 18));
    };

    rig->Click(f.shadeunits);
    QImage image = shot("form1-shade-units.png");
    EXPECT_EQ(back(image, 2, 0), QColor(221, 230, 240)); // its row
    EXPECT_EQ(back(image, 8, 4), QColor(221, 230, 240)); // its column
    EXPECT_EQ(back(image, 1, 3), QColor(221, 230, 240)); // its box
    EXPECT_EQ(back(image, 8, 8), QColor(255, 255, 255));

    rig->Click(f.shadeunits);
    rig->Click(f.shadesymbols);
    image = shot("form1-shade-symbols.png");
    EXPECT_EQ(back(image, 1, 7), QColor(255, 236, 153)); // row 1 reads 456789123
    EXPECT_EQ(back(image, 0, 1), QColor(255, 236, 153));
    EXPECT_EQ(back(image, 2, 0), QColor(255, 255, 255));

    rig->Click(f.shadeunits);
    platform::forms::KeyDown(rig->form(), 'H', platform::forms::CTRL_MASK);
    image = shot("form1-hint.png");
    EXPECT_EQ(back(image, 5, 2), QColor(190, 240, 190));
    // The sentence is drawn in the label below the grid, clear of the logo at the right.
    const QRect sentence(f.hintlabel.Left() / 15, f.hintlabel.Top() / 15, f.hintlabel.Width() / 15,
                         f.hintlabel.Height() / 15);
    EXPECT_LT(sentence.right(), f.publisherlogo1.Left() / 15);
    bool ink = false;
    for (int y = sentence.top(); y < sentence.top() + 20; ++y) {
        for (int x = sentence.left(); x < sentence.left() + 200; ++x) {
            ink = ink || image.pixelColor(x, y).lightness() < 128;
        }
    }
    EXPECT_TRUE(ink);
}

// Paused with "Hide the grid while paused" on, the window shows the panel where the grid was: no
// digit shows through, and the word is drawn in the middle.
TEST(Form1Window, APauseWithTheOptionOnDrawsThePanelOverTheDigits) {
    App();
    auto rig = game::play::test::MakeRig();
    rig->OpenWithGivens(game::play::test::CLASSIC, 40);
    game::PlayScreen& f = rig->play;
    rig->Click(f.hidepaused);
    rig->KeyDown(platform::forms::KEY_F1 + 2);
    platform::QtFormWindow window(rig->form(), rig->screen);
    window.resize(1024, 768);
    window.SyncNow();
    const QImage shot = window.clientArea()->grab().toImage();
    shot.save(tests::support::KeptPicture("form1-paused.png"));
    // Inside a cell, clear of the lines where its borders were.
    const auto darkIn = [&](const platform::forms::VisualControl& cell) {
        int dark = 0;
        for (int y = cell.Top() / 15 + 3; y < (cell.Top() + cell.Height()) / 15 - 3; ++y) {
            for (int x = cell.Left() / 15 + 3; x < (cell.Left() + cell.Width()) / 15 - 3; ++x) {
                dark += shot.pixelColor(x, y).lightness() < 128 ? 1 : 0;
            }
        }
        return dark;
    };
    // Row 0 reads 123456789, all given.
    for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(darkIn(*f.cellLabels[LayoutIndex(0, c)]), 0) << c;
    }
    EXPECT_GT(darkIn(*f.cellLabels[LayoutIndex(4, 4)]), 0);
    rig->KeyDown(platform::forms::KEY_F1 + 3);
    window.SyncNow();
    const QImage running = window.clientArea()->grab().toImage();
    EXPECT_NE(running, shot);
}

// Captions take the screen font whatever face the desktop prefers, so they take the same room on
// every machine.
TEST(Form1Window, CaptionsAreDrawnInTheScreenFont) {
    App();
    auto rig = game::play::test::MakeRig();
    rig->OpenWithGivens(game::play::test::MINI, 12);
    platform::QtFormWindow window(rig->form(), rig->screen);
    window.resize(1024, 768);
    window.SyncNow();
    game::PlayScreen& f = rig->play;
    const platform::forms::VisualControl* drawn[] = {f.symbolLabels[LayoutIndex(0, 0)],
                                                     f.cellLabels[LayoutIndex(1, 1)],
                                                     &f.Puzzletitle, &f.hintlabel, &f.timetext};
    for (const platform::forms::VisualControl* control : drawn) {
        EXPECT_EQ(QFontInfo(window.WidgetOf(*control)->font()).family(), "DejaVu Sans")
            << control->QualifiedName();
    }
    // Message boxes, menus and tool-tips take the application's font.
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), "DejaVu Sans");
}

// The first label of the window whose accessible interface gives `name`.
bool ScreenReaderFinds(QWidget& window, const QString& name) {
    for (QLabel* label : window.findChildren<QLabel*>()) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
        if (face && face->text(QAccessible::Name) == name) {
            return true;
        }
    }
    return false;
}

TEST(Form1Window, ScreenReadersReadTheCellsAndToolTipsShowTheKeys) {
    App();
    auto rig = game::play::test::MakeRig();
    rig->OpenWithGivens(game::play::test::MINI, 12);
    rig->TypeAt(2, 4, '6');
    platform::QtFormWindow window(rig->form(), rig->screen);
    window.resize(1024, 768);
    window.show();
    window.SyncNow();

    EXPECT_TRUE(ScreenReaderFinds(window, "Row 1, column 1, 1, given"));
    EXPECT_TRUE(ScreenReaderFinds(window, "Row 3, column 5, 6, entered"));
    EXPECT_TRUE(ScreenReaderFinds(window, "Row 6, column 6, empty"));
    EXPECT_FALSE(ScreenReaderFinds(window, "Row 6, column 6, 6, entered"));

    // The undo button's tip carries its key; the model's text stays as it was.
    const QPoint undo = window.clientArea()->mapTo(&window, Centre(rig->play.undobutton));
    QHelpEvent help(QEvent::ToolTip, undo, window.mapToGlobal(undo));
    QApplication::sendEvent(&window, &help);
    EXPECT_EQ(QToolTip::text(), "Undo (Ctrl+Z)");
    EXPECT_EQ(rig->play.undobutton.ToolTipText(), "Undo");
    QToolTip::hideText();
}

// Keys pressed with Ctrl reach the form with Ctrl in their shift mask, and not as typing.
TEST(Form1Window, CtrlZAndCtrlYFromTheKeyboardUndoAndRedo) {
    App();
    auto rig = game::play::test::MakeRig();
    rig->OpenWithGivens(game::play::test::MINI, 12);
    rig->TypeAt(4, 4, '1');
    platform::QtFormWindow window(rig->form(), rig->screen);
    window.resize(1024, 768);
    window.show();
    window.SyncNow();
    QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : &window;

    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers held, const QString& text) {
        QKeyEvent event(QEvent::KeyPress, key, held, text);
        QApplication::sendEvent(keys, &event);
    };
    press(Qt::Key_Z, Qt::ControlModifier, QString(QChar(26)));
    EXPECT_EQ(rig->grid.CellText[game::CompactIndex(rig->grid, 4, 4)], "");
    press(Qt::Key_Y, Qt::ControlModifier, QString(QChar(25)));
    EXPECT_EQ(rig->grid.CellText[game::CompactIndex(rig->grid, 4, 4)], "1");
    // Ctrl+H is the hint, and its control character (a backspace) is not typed as well.
    press(Qt::Key_H, Qt::ControlModifier, QString(QChar(8)));
    EXPECT_FALSE(rig->play.hintlabel.Caption().empty());
}

} // namespace

namespace {

QString ScreenReaderName(QWidget& widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The picture commands are named for a screen reader by their tool-tips and reached with Tab;
// Space on one holding the focus is its click. A picture that is no command takes no focus.
TEST(Form1Window, PictureCommandsAreNamedAndTakeTheKeyboard) {
    App();
    auto rig = game::play::test::MakeRig();
    rig->OpenWithGivens(game::play::test::MINI, 12);
    rig->TypeAt(4, 4, '1');
    game::PlayScreen& f = rig->play;
    platform::QtFormWindow window(rig->form(), rig->screen);
    window.resize(1024, 768);
    window.show();
    window.SyncNow();

    const std::pair<platform::forms::VisualControl*, const char*> commands[] = {
        {&f.undobutton, "Undo"},
        {&f.newpuzzlebutton, "Select a New Puzzle"},
        {&f.pencilbutton, "Generate pencil marks automatically"},
        {&f.pauseclockbutton, "Pause clock"},
    };
    for (const auto& [control, name] : commands) {
        QWidget& widget = *window.WidgetOf(*control);
        EXPECT_EQ(ScreenReaderName(widget), name);
        EXPECT_TRUE(widget.focusPolicy() & Qt::TabFocus) << name;
    }
    EXPECT_EQ(window.WidgetOf(f.publisherlogo1)->focusPolicy(), Qt::NoFocus);

    QWidget& undo = *window.WidgetOf(f.undobutton);
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&undo, &in);
    EXPECT_EQ(rig->form().focused(), &f.undobutton);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(&undo, &space);
    EXPECT_EQ(rig->grid.CellText[game::CompactIndex(rig->grid, 4, 4)], "");
}

// A Mini puzzle on the play screen in a shown, active window, which holds the keyboard.
class ActivePlayWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        rig->OpenWithGivens(game::play::test::MINI, 12);
        window.resize(1024, 768);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.SyncNow();
    }

    QApplication& app = App(); // before the window
    std::unique_ptr<game::play::test::PlayRig> rig = game::play::test::MakeRig();
    game::PlayScreen& f = rig->play;
    platform::QtFormWindow window{rig->form(), rig->screen};
};

// A picture command holding the keyboard focus is framed: white under black dashes just inside its
// edges, and drawn as before once the focus moves on.
TEST_F(ActivePlayWindow, APictureCommandHoldingTheFocusIsFramed) {
    QWidget& undo = *window.WidgetOf(f.undobutton);
    const QImage plain = undo.grab().toImage();

    undo.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(undo.hasFocus());
    const QImage framed = undo.grab().toImage();
    EXPECT_NE(framed, plain);
    int black = 0;
    for (int y = 3; y < framed.height() - 3; ++y) {
        const QColor line = framed.pixelColor(1, y);
        EXPECT_TRUE(line == QColor(Qt::white) || line == QColor(Qt::black)) << y;
        black += line == QColor(Qt::black);
    }
    EXPECT_GT(black, 0) << "no dashes";

    window.WidgetOf(f.redobutton)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(undo.grab().toImage(), plain);
}

// Tab goes from the grid's key box straight to the picture commands, in their order, and on round
// to the key box again: the window itself is no stop on the way.
TEST_F(ActivePlayWindow, TabGoesFromTheGridThroughTheCommandsAndBack) {
    QWidget* keyBox = window.WidgetOf(f.inputbox);
    ASSERT_EQ(QApplication::focusWidget(), keyBox);

    QStringList visited;
    for (int presses = 0; presses < 40; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        window.SyncNow();
        if (QApplication::focusWidget() == keyBox) {
            break;
        }
        visited << QApplication::focusWidget()->accessibleName();
    }
    EXPECT_EQ(QApplication::focusWidget(), keyBox) << "Tab never came back to the grid";
    EXPECT_EQ(rig->form().focused(), &f.inputbox);
    ASSERT_GE(visited.size(), 4);
    EXPECT_EQ(visited.mid(0, 4),
              QStringList({"Select a New Puzzle", "Reset Puzzle", "Print Puzzle", "Undo"}));
    EXPECT_FALSE(visited.contains(QString()))
        << "a stop with no name: " << visited.join(", ").toStdString();
}

} // namespace
