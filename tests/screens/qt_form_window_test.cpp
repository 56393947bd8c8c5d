/*
 * Checks that a Qt window built over a form draws its controls and sends input back into the form,
 * all on Qt's off-screen platform. Each test fills the fixture's form and calls Show, then builds
 * a QtFormWindow over the form and the headless screen. It then either calls SyncNow and reads
 * pixels from a grab, or drives the window with QTest input. Form positions are in units of
 * fifteen per pixel, so each pixel value is multiplied by 15.
 */
#include "platform/forms/form.h"
#include "platform/headless/headless_screen.h"
#include "platform/qt/qt_form_window.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One application for the whole test program, as Qt allows only one, always off screen. It is
// never destroyed: Qt's input devices must not outlive it at exit.
QApplication& App() {
    // The platform must be chosen before the QApplication is built; only the first call builds it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static, because QApplication keeps a reference to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "screens_qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class ScreensQtFormWindow : public ::testing::Test {
  protected:
    // Makes sure the application exists before any test body creates widgets.
    ScreensQtFormWindow() { App(); }
    platform::HeadlessScreen screen_{1024, 768};
    forms::Form form_{"MasterPage"};
};

TEST_F(ScreensQtFormWindow, DrawsPicturesAndOpaqueLabelsAtTheirPlaceInPixels) {
    testsupport::TempDir dir;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 40));
    std::string path = (dir / "picture.bmp").string();
    ASSERT_TRUE(image.save(QString::fromStdString(path), "BMP"));

    form_.BackColor = 0xFFFFFF;
    auto& picture = form_.Add<forms::PictureBox>("backpicture");
    picture.Move(10 * 15, 20 * 15, 40 * 15, 30 * 15);
    picture.Picture = path;
    auto& label = form_.Add<forms::Label>("Label3");
    label.Move(100 * 15, 100 * 15, 20 * 15, 10 * 15);
    label.BackStyle = forms::BackStyle::Opaque;
    // Colours are read as 0xBBGGRR, which is why this value shows as (0, 0, 255) below.
    label.BackColor = 0xFF0000; // blue
    form_.Show();

    platform::QtFormWindow window(form_, screen_);
    window.resize(300, 200);
    window.SyncNow();
    QImage shot = window.grab().toImage();
    // The picture covers pixels 10 to 49 by 20 to 49, so (25, 35) falls inside it, (5, 5) shows
    // the white form, and (110, 105) lies inside the label's 100 to 119 by 100 to 109.
    EXPECT_EQ(shot.pixelColor(25, 35), QColor(200, 30, 40));
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(255, 255, 255));
    EXPECT_EQ(shot.pixelColor(110, 105), QColor(0, 0, 255));

    picture.Visible = false;
    // Model changes reach the window only through SyncNow, so without this call the picture would
    // still show.
    window.SyncNow();
    shot = window.grab().toImage();
    EXPECT_EQ(shot.pixelColor(25, 35), QColor(255, 255, 255));
}

TEST_F(ScreensQtFormWindow, PointerEventsReachTheControlUnderThePointer) {
    auto& back = form_.Add<forms::PictureBox>("backpicture");
    back.Move(0, 0, 200 * 15, 200 * 15);
    auto& button = form_.Add<forms::PictureBox>("loadbutton");
    button.Move(50 * 15, 50 * 15, 20 * 15, 20 * 15);
    std::vector<std::string> events;
    back.on.Click = [&] { events.push_back("back click"); };
    button.on.MouseDown = [&](int b, int, int x, int y) {
        // x and y are relative to the control, so a click at (55, 57) on a button at (50, 50) logs
        // 5,7.
        events.push_back("button down " + std::to_string(b) + " " + std::to_string(x / 15) + "," +
                         std::to_string(y / 15));
    };
    button.on.Click = [&] { events.push_back("button click"); };
    button.on.DblClick = [&] { events.push_back("button dblclick"); };
    form_.Show();
    platform::QtFormWindow window(form_, screen_);
    window.resize(300, 300);
    window.show();

    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(55, 57));
    QTest::mouseClick(&window, Qt::RightButton, {}, QPoint(60, 60));
    // This point is outside the button's 50 to 69 range but inside the back picture, so only the
    // back picture's Click fires.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(150, 150));
    QTest::mouseDClick(&window, Qt::LeftButton, {}, QPoint(51, 51));
    // A double click may log extra down and click events first, so only the last entry is checked
    // for it.
    ASSERT_GE(events.size(), 6u);
    EXPECT_EQ(events[0], "button down 1 5,7");
    EXPECT_EQ(events[1], "button click");
    EXPECT_EQ(events[2], "button down 2 10,10");
    EXPECT_EQ(events[3], "button click");
    EXPECT_EQ(events[4], "back click");
    EXPECT_EQ(events.back(), "button dblclick");
}

TEST_F(ScreensQtFormWindow, ListSelectionAndTypedKeysGoBackIntoTheModel) {
    auto& list = form_.Add<forms::ListBox>("List1");
    list.Move(0, 0, 200 * 15, 100 * 15);
    for (const char* row : {"one", "two", "three"}) {
        list.AddItem(row);
    }
    list.ListIndex = 0;
    int clicks = 0;
    list.on.Click = [&] { ++clicks; };
    auto& box = form_.Add<forms::TextBox>("inputbox");
    std::string typed;
    box.on.KeyPress = [&](int& key) {
        typed += static_cast<char>(key);
        // Zeroing the key cancels it, so the edit stays empty.
        key = 0;
    };
    form_.Show();
    platform::QtFormWindow window(form_, screen_);
    window.show();
    window.SyncNow();

    auto* widget = window.findChild<QListWidget*>();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->count(), 3);
    // Moving from row 0 to row 1 must update ListIndex and fire Click exactly once.
    QTest::keyClick(widget, Qt::Key_Down);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(clicks, 1);

    box.SetFocus();
    window.SyncNow();
    auto* edit = window.findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "Ab1");
    EXPECT_EQ(typed, "Ab1");
    EXPECT_EQ(edit->text(), "");
}

} // namespace
