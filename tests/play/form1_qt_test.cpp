// Form1 shown in a real Qt window (off screen): what the player sees matches the model.

#include "platform/qt/qt_form_window.h"
#include "tests/play/play_fixture.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using gridlark::LayoutIndex;

QApplication& App() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "play_qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The centre of a control, in pixels.
QPoint Centre(const forms::VisualControl& control) {
    return {(control.Left() + control.Width() / 2) / 15,
            (control.Top() + control.Height() / 2) / 15};
}

TEST(Form1Window, DrawsTheCursorTheFrameAndTheSymbols) {
    App();
    auto rig = playtest::MakeRig();
    // The staged installation, for the pictures the content builder drew.
    ASSERT_TRUE(rig->tree.Open(std::filesystem::path(GRIDLARK_STAGE) / "code"));
    rig->OpenWithGivens(playtest::CLASSIC, 30);
    rig->MoveTo(4, 4);
    rig->TypeAt(8, 8, '5');
    rig->MoveTo(4, 4);

    platform::QtFormWindow window(rig->form(), rig->screen);
    window.resize(1024, 768);
    window.SyncNow();
    // Kept beside the test for a look at the whole screen, menu bar and all.
    window.grab().save("form1.png");
    // The form's coordinates start below the menu bar.
    const QImage shot = window.clientArea()->grab().toImage();

    gridlark::Form1& f = rig->play;
    // The cursor cell is light blue, an empty cell white, a bar black (in its middle).
    const QPoint cursor = Centre(*f.Label1[LayoutIndex(4, 4)]) + QPoint(0, 18);
    EXPECT_EQ(shot.pixelColor(cursor), QColor(0x70, 0x70, 0xFF));
    EXPECT_EQ(shot.pixelColor(Centre(*f.Label1[LayoutIndex(7, 7)]) + QPoint(0, 18)),
              QColor(255, 255, 255));
    EXPECT_EQ(shot.pixelColor(Centre(*f.Label1[728 + 1])), QColor(0, 0, 0));
    EXPECT_EQ(shot.pixelColor(Centre(*f.Label1[756 + 2])), QColor(0, 0, 0));

    // A given's symbol leaves dark ink inside its label; the entered 5 is drawn in the entered
    // colour (0xC04040 is RGB 64, 64, 192).
    auto inkIn = [&](const forms::Label& label, auto matches) {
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
    EXPECT_TRUE(inkIn(*f.Label2[0], [](QColor c) { return c.lightness() < 60; }));
    EXPECT_TRUE(inkIn(*f.Label2[LayoutIndex(8, 8)],
                      [](QColor c) { return c.blue() > 150 && c.red() < 110 && c.green() < 110; }));
    EXPECT_EQ(shot.pixelColor(Centre(*f.Label2[LayoutIndex(7, 7)])), QColor(255, 255, 255));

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
    auto rig = playtest::MakeRig();
    ASSERT_TRUE(rig->tree.Open(std::filesystem::path(GRIDLARK_STAGE) / "code"));
    rig->OpenWithGivens(playtest::CLASSIC, 30);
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
    window.grab().save("form1_notes.png");

    gridlark::Form1& f = rig->play;
    EXPECT_EQ(f.Label1[LayoutIndex(4, 4)]->Caption(), " 2 7");
    EXPECT_EQ(f.Label1[LayoutIndex(6, 1)]->Caption(), " 9");
    // Nothing was typed into the cells.
    EXPECT_EQ(f.Label2[LayoutIndex(4, 4)]->Caption(), "");
    // The label drawn over that cell shows the notes (set out in rows, as pencil marks are).
    const QPoint cell = Centre(*f.Label1[LayoutIndex(4, 4)]);
    const QList<QLabel*> labels = window.clientArea()->findChildren<QLabel*>();
    const bool drawn = std::any_of(labels.begin(), labels.end(), [&](const QLabel* label) {
        return label->geometry().contains(cell) &&
               label->text().simplified().remove(' ') == QString("27");
    });
    EXPECT_TRUE(drawn);
}

TEST(Form1Window, OptionsMenuSwitchesErrorHighlighting) {
    App();
    auto rig = playtest::MakeRig();
    rig->OpenWithGivens(playtest::JUNIOR, 4);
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
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), "Error highlights on");
    EXPECT_EQ(items[1]->text(), "Error highlights off");
    EXPECT_EQ(items[2]->text(), "Remove notes when a symbol is entered");
    EXPECT_TRUE(items[2]->isChecked());
    options->menu()->grab().save("form1_options.png");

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

} // namespace
