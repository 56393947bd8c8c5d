// Form1 shown in a real Qt window (off screen): what the player sees matches the model.

#include "platform/forms/keys.h"
#include "platform/qt/qt_form_window.h"
#include "tests/play/play_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolTip>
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
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items[0]->text(), "Error highlights on");
    EXPECT_EQ(items[1]->text(), "Error highlights off");
    EXPECT_EQ(items[2]->text(), "Shade row, column and box");
    EXPECT_EQ(items[3]->text(), "Shade same symbols");
    EXPECT_EQ(items[4]->text(), "Hint");
    // Each shows its key in the menu's column of keys.
    EXPECT_EQ(items[4]->shortcut().toString(), "Ctrl+H");
    EXPECT_EQ(items[2]->shortcut().toString(), "Ctrl+Shift+B");
    options->menu()->grab().save("form1_options.png");

    items[1]->trigger();
    EXPECT_FALSE(rig->grid.ErrorHighlight);
    items[0]->trigger();
    EXPECT_TRUE(rig->grid.ErrorHighlight);
    EXPECT_EQ(rig->Messages(), (std::vector<std::string>{
                                   "Error highlights off: Error highlighting has been turned off.",
                                   "Error highlights on: Error highlighting has been turned on."}));
}

// Each aid drawn in the window, with the digits still on top; the pictures are kept beside the
// test for a person to look at.
TEST(Form1Window, DrawsTheShadesAndTheHint) {
    App();
    auto rig = playtest::MakeRig();
    ASSERT_TRUE(rig->tree.Open(std::filesystem::path(GRIDLARK_STAGE) / "code"));
    rig->OpenWithGivens(playtest::CLASSIC, 40);
    rig->TypeAt(5, 2, '8'); // its answer is 1 (row 5 reads 891234567); 8 repeats nothing
    rig->MoveTo(2, 4);      // a given 2 (row 2 reads 789123456)
    platform::QtFormWindow window(rig->form(), rig->screen);
    window.resize(1024, 768);
    window.show();
    gridlark::Form1& f = rig->play;
    const auto shot = [&](const char* file) {
        window.SyncNow();
        window.grab().save(file);
        return window.clientArea()->grab().toImage();
    };
    // Below the centre of a cell, clear of its digit.
    const auto back = [&](const QImage& image, int r, int c) {
        return image.pixelColor(Centre(*f.Label1[LayoutIndex(r, c)]) + QPoint(0, 18));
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
    forms::KeyDown(rig->form(), 'H', forms::CTRL_MASK);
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
    auto rig = playtest::MakeRig();
    rig->OpenWithGivens(playtest::MINI, 12);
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
    auto rig = playtest::MakeRig();
    rig->OpenWithGivens(playtest::MINI, 12);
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
    EXPECT_EQ(rig->grid.CellText[LayoutIndex(4, 4)], "");
    press(Qt::Key_Y, Qt::ControlModifier, QString(QChar(25)));
    EXPECT_EQ(rig->grid.CellText[LayoutIndex(4, 4)], "1");
    // Ctrl+H is the hint, and its control character (a backspace) is not typed as well.
    press(Qt::Key_H, Qt::ControlModifier, QString(QChar(8)));
    EXPECT_FALSE(rig->play.hintlabel.Caption().empty());
}

} // namespace
