#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/headless/headless_screen.h"
#include "platform/qt/qt_form_window.h"
#include "platform/qt/qt_screen.h"
#include "platform/qt/window_mode.h"
#include "tests/platform/qt/offscreen_widget_app.h"
#include "tests/support/temp_dir.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

QApplication& App() {
    return platform::qt::test::OffscreenWidgetApp();
}

class ScreensQtFormWindow : public ::testing::Test {
  protected:
    ScreensQtFormWindow() { App(); }
    platform::HeadlessScreen screen_{1024, 768};
    platform::forms::Form form_{"MasterPage"};
};

TEST_F(ScreensQtFormWindow, DrawsPicturesAndOpaqueLabelsAtTheirPlaceInPixels) {
    tests::support::TempDir dir;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 40));
    std::string path = (dir / "picture.bmp").string();
    ASSERT_TRUE(image.save(QString::fromStdString(path), "BMP"));

    form_.BackColor = 0xFFFFFF;
    auto& picture = form_.Add<platform::forms::PictureBox>("backpicture");
    picture.Move(10 * 15, 20 * 15, 40 * 15, 30 * 15);
    picture.Picture = path;
    auto& label = form_.Add<platform::forms::Label>("Label3");
    label.Move(100 * 15, 100 * 15, 20 * 15, 10 * 15);
    label.BackStyle = platform::forms::BackStyle::Opaque;
    label.BackColor = 0xFF0000; // blue
    form_.Show();

    platform::QtFormWindow window(form_, screen_);
    window.resize(300, 200);
    window.SyncNow();
    QImage shot = window.grab().toImage();
    EXPECT_EQ(shot.pixelColor(25, 35), QColor(200, 30, 40));
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(255, 255, 255));
    EXPECT_EQ(shot.pixelColor(110, 105), QColor(0, 0, 255));

    picture.Visible = false;
    window.SyncNow();
    shot = window.grab().toImage();
    EXPECT_EQ(shot.pixelColor(25, 35), QColor(255, 255, 255));
}

TEST_F(ScreensQtFormWindow, PointerEventsReachTheControlUnderThePointer) {
    auto& back = form_.Add<platform::forms::PictureBox>("backpicture");
    back.Move(0, 0, 200 * 15, 200 * 15);
    auto& button = form_.Add<platform::forms::PictureBox>("loadbutton");
    button.Move(50 * 15, 50 * 15, 20 * 15, 20 * 15);
    std::vector<std::string> events;
    back.on.Click = [&] { events.push_back("back click"); };
    button.on.MouseDown = [&](int b, int, int x, int y) {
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
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(150, 150));
    QTest::mouseDClick(&window, Qt::LeftButton, {}, QPoint(51, 51));
    ASSERT_GE(events.size(), 6u);
    EXPECT_EQ(events[0], "button down 1 5,7");
    EXPECT_EQ(events[1], "button click");
    EXPECT_EQ(events[2], "button down 2 10,10");
    EXPECT_EQ(events[3], "button click");
    EXPECT_EQ(events[4], "back click");
    EXPECT_EQ(events.back(), "button dblclick");
}

TEST_F(ScreensQtFormWindow, ListSelectionAndTypedKeysGoBackIntoTheModel) {
    auto& list = form_.Add<platform::forms::ListBox>("List1");
    list.Move(0, 0, 200 * 15, 100 * 15);
    for (const char* row : {"one", "two", "three"}) {
        list.AddItem(row);
    }
    list.ListIndex = 0;
    int clicks = 0;
    list.on.Click = [&] { ++clicks; };
    auto& box = form_.Add<platform::forms::TextBox>("inputbox");
    std::string typed;
    box.on.KeyPress = [&](int& key) {
        typed += static_cast<char>(key);
        key = 0;
    };
    form_.Show();
    platform::QtFormWindow window(form_, screen_);
    window.show();
    window.SyncNow();

    auto* widget = window.findChild<QListWidget*>();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->count(), 3);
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

// A key pressed in a list box reaches the form once, both the keys the list box uses itself (the
// arrows, a letter it searches its rows for) and those it leaves to the window around it (Enter,
// F5): the form's KeyDown, the list's, then for a key that types, the form's KeyPress and the
// list's.
TEST_F(ScreensQtFormWindow, AKeyPressedInAListBoxReachesTheFormOnce) {
    auto& list = form_.Add<platform::forms::ListBox>("List1");
    list.Move(0, 0, 200 * 15, 100 * 15);
    for (const char* row : {"one", "two", "three"}) {
        list.AddItem(row);
    }
    std::vector<std::string> events;
    form_.on.KeyDown = [&](int& key, int) { events.push_back("form down " + std::to_string(key)); };
    form_.on.KeyPress = [&](int& key) { events.push_back("form press " + std::to_string(key)); };
    list.on.KeyDown = [&](int& key, int) { events.push_back("list down " + std::to_string(key)); };
    list.on.KeyPress = [&](int& key) { events.push_back("list press " + std::to_string(key)); };
    form_.Show();
    platform::QtFormWindow window(form_, screen_);
    window.show();
    list.SetFocus();
    window.SyncNow();
    auto* widget = window.findChild<QListWidget*>();
    ASSERT_NE(widget, nullptr);

    struct Case {
        Qt::Key key;
        std::vector<std::string> events;
    };
    // Key codes: Enter 13, Down 40, A 65 (typing 'a', 97), F5 116.
    const Case cases[] = {
        {Qt::Key_Return, {"form down 13", "list down 13", "form press 13", "list press 13"}},
        {Qt::Key_Down, {"form down 40", "list down 40"}},
        {Qt::Key_A, {"form down 65", "list down 65", "form press 97", "list press 97"}},
        {Qt::Key_F5, {"form down 116", "list down 116"}},
    };
    for (const Case& c : cases) {
        events.clear();
        QTest::keyClick(widget, c.key);
        EXPECT_EQ(events, c.events) << QKeySequence(c.key).toString().toStdString();
    }
}

TEST_F(ScreensQtFormWindow, KeysHeldWithCtrlGoDownWithTheModifierAndTypeNothing) {
    auto& box = form_.Add<platform::forms::TextBox>("inputbox");
    std::vector<std::pair<int, int>> down; // key code, shift
    std::string typed;
    box.on.KeyDown = [&](int& key, int shift) { down.emplace_back(key, shift); };
    box.on.KeyPress = [&](int& key) {
        typed += static_cast<char>(key);
        key = 0;
    };
    form_.Show();
    platform::QtFormWindow window(form_, screen_);
    window.show();
    box.SetFocus();
    window.SyncNow();
    auto* edit = window.findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);

    QTest::keyClick(edit, Qt::Key_5, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_5);
    QTest::keyClick(edit, Qt::Key_Left, Qt::AltModifier);
    // Codes as KeyDown reports them: digits and upper-case letters; Shift 1, Ctrl 2, Alt 4.
    EXPECT_EQ(down, (std::vector<std::pair<int, int>>{{'5', 2}, {'B', 3}, {'5', 0}, {37, 4}}));
    EXPECT_EQ(typed, "5");
}

// A real message box takes the keyboard focus from the window, and the model is told; when the
// box goes, the text box has the focus again and raises GotFocus, as after any message.
TEST_F(ScreensQtFormWindow, AMessageBoxTakesTheFocusAndGivesItBack) {
    auto& box = form_.Add<platform::forms::TextBox>("inputbox");
    box.Move(0, 0, 100 * 15, 20 * 15);
    int focusEvents = 0;
    box.on.GotFocus = [&] { ++focusEvents; };
    form_.Show();
    platform::QtFormWindow window(form_, screen_);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box.SetFocus();
    window.SyncNow();
    ASSERT_EQ(focusEvents, 1);

    QMessageBox message(QMessageBox::Information, "Error highlights on",
                        "Error highlighting has been turned on.", QMessageBox::Ok);
    message.show();
    message.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&message));
    EXPECT_EQ(form_.focused(), nullptr);

    message.close();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QApplication::processEvents();
    EXPECT_EQ(form_.focused(), &box);
    EXPECT_EQ(focusEvents, 2);
}

// The ink of a label's caption in `shot`: the rows that hold any dark pixel, counted as bands,
// and the leftmost and rightmost dark columns, within the label's rectangle less its border.
struct Ink {
    int bands = 0;
    int left = -1;
    int right = -1;
};

Ink InkIn(const QImage& shot, const QRect& label) {
    Ink ink;
    bool inBand = false;
    for (int y = label.top() + 2; y <= label.bottom() - 2; ++y) {
        bool dark = false;
        for (int x = label.left() + 2; x <= label.right() - 2; ++x) {
            if (shot.pixelColor(x, y).lightness() < 128) {
                dark = true;
                ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
        }
        ink.bands += dark && !inBand ? 1 : 0;
        inBand = dark;
    }
    return ink;
}

// Words set out in rows: nine pencil marks in a 58-pixel cell at the play screen's size for it
// (876 twips * 6 / 480 = 10.95 points) stand in three rows of three, clear of both edges; at a
// size too large for the cell the same rows shrink until they fit.
TEST_F(ScreensQtFormWindow, WordColumnsSetTheCaptionOutInRowsThatFit) {
    struct Case {
        double fontSize;
    };
    for (const Case c : {Case{10.95}, Case{40.0}}) {
        platform::forms::Form form("Form1");
        auto& cell = form.Add<platform::forms::Label>("Label1", 0);
        cell.Move(10 * 15, 10 * 15, 58 * 15, 58 * 15);
        cell.BorderStyle = platform::forms::BorderStyle::Single;
        cell.BackStyle = platform::forms::BackStyle::Opaque;
        cell.FontSize = c.fontSize;
        cell.WordColumns = 3;
        cell.Caption = " 1 2 3 4 5 6 7 8 9";
        form.Show();
        platform::QtFormWindow window(form, screen_);
        window.resize(100, 100);
        window.SyncNow();
        const QImage shot = window.clientArea()->grab().toImage();
        const Ink ink = InkIn(shot, QRect(10, 10, 58, 58));
        EXPECT_EQ(ink.bands, 3) << c.fontSize;
        EXPECT_GT(ink.left, 10 + 3) << c.fontSize;
        EXPECT_LT(ink.right, 10 + 58 - 4) << c.fontSize;
    }
}

TEST_F(ScreensQtFormWindow, ShownWithoutASizeTheWindowTakesTheScreensSize) {
    // A window of no size is never mapped by the window system, and the player sees nothing.
    screen_.SetSize(800, 600);
    form_.Show();
    platform::QtFormWindow window(form_, screen_);
    window.SyncNow();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.size(), QSize(800, 600));
}

// The texts of a menu's actions, in order.
std::vector<std::string> Texts(const QList<QAction*>& actions) {
    std::vector<std::string> texts;
    for (const QAction* action : actions) {
        texts.push_back(action->text().toStdString());
    }
    return texts;
}

TEST_F(ScreensQtFormWindow, MenusMakeAMenuBarThatChoosesTheModelsCommands) {
    auto& options = form_.Add<platform::forms::Menu>("options");
    options.Caption = "Options";
    auto& errorson = form_.Add<platform::forms::Menu>("errorson");
    errorson.Caption = "Error highlights on";
    errorson.parent = "options";
    auto& errorsoff = form_.Add<platform::forms::Menu>("errorsoff");
    errorsoff.Caption = "Error highlights off";
    errorsoff.parent = "options";
    errorsoff.Checked = true;
    std::vector<std::string> events;
    options.on.Click = [&] { events.push_back("options"); };
    errorson.on.Click = [&] { events.push_back("errorson"); };
    errorsoff.on.Click = [&] { events.push_back("errorsoff"); };
    form_.Show();
    platform::QtFormWindow window(form_, screen_);
    window.resize(300, 200);
    window.show();
    window.SyncNow();

    QMenuBar* bar = window.menuBar();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_EQ(Texts(bar->actions()), std::vector<std::string>{"Options"});
    QMenu* dropDown = bar->actions()[0]->menu();
    ASSERT_NE(dropDown, nullptr);
    EXPECT_EQ(Texts(dropDown->actions()),
              (std::vector<std::string>{"Error highlights on", "Error highlights off"}));
    QAction* on = dropDown->actions()[0];
    QAction* off = dropDown->actions()[1];
    EXPECT_TRUE(off->isChecked());

    // Dropping the menu down is its Click; choosing an item is the item's.
    emit dropDown->aboutToShow();
    on->trigger();
    off->trigger();
    EXPECT_EQ(events, (std::vector<std::string>{"options", "errorson", "errorsoff"}));
    window.SyncNow();
    EXPECT_TRUE(off->isChecked()) << "the model, not Qt, decides what stays checked";

    // The model's changes show in the menus.
    events.clear();
    errorson.Caption = "Highlight errors";
    errorson.Enabled = false;
    errorsoff.Visible = false;
    window.SyncNow();
    EXPECT_EQ(on->text(), "Highlight errors");
    EXPECT_FALSE(on->isEnabled());
    EXPECT_FALSE(off->isVisible());
    on->trigger();
    EXPECT_TRUE(events.empty()) << "a disabled item cannot be chosen";

    options.Visible = false;
    window.SyncNow();
    EXPECT_FALSE(bar->isVisible()) << "no visible menu, no menu bar";
}

TEST_F(ScreensQtFormWindow, MenuBarLeavesTheFormsCoordinatesToTheClientArea) {
    tests::support::TempDir dir;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 40));
    std::string path = (dir / "picture.bmp").string();
    ASSERT_TRUE(image.save(QString::fromStdString(path), "BMP"));
    auto& picture = form_.Add<platform::forms::PictureBox>("undobutton");
    picture.Move(10 * 15, 20 * 15, 40 * 15, 30 * 15);
    picture.Picture = path;
    std::vector<std::string> events;
    picture.on.MouseDown = [&](int, int, int x, int y) {
        events.push_back("undobutton down " + std::to_string(x / 15) + "," +
                         std::to_string(y / 15));
    };
    form_.on.Click = [&] { events.push_back("form click"); };
    auto& options = form_.Add<platform::forms::Menu>("options");
    options.Caption = "Options";
    form_.Show();
    platform::QtFormWindow window(form_, screen_);
    window.resize(300, 200);
    window.show();
    window.SyncNow();

    QWidget* client = window.clientArea();
    ASSERT_TRUE(window.menuBar()->isVisible());
    ASSERT_GT(window.menuBar()->height(), 0);
    EXPECT_EQ(client->mapTo(&window, QPoint(0, 0)), QPoint(0, window.menuBar()->height()));

    // The picture is drawn at its place in the client area.
    const QImage shot = client->grab().toImage();
    EXPECT_EQ(shot.pixelColor(25, 35), QColor(200, 30, 40));
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(255, 255, 255));

    // The pointer's positions are measured from the client area too, and a click where no control
    // takes the pointer is the form's.
    QTest::mouseClick(&window, Qt::LeftButton, {}, client->mapTo(&window, QPoint(15, 27)));
    QTest::mouseClick(&window, Qt::LeftButton, {}, client->mapTo(&window, QPoint(150, 150)));
    EXPECT_EQ(events, (std::vector<std::string>{"undobutton down 5,7", "form click"}));

    // So is the pointer the screen service reports.
    platform::QtScreen screen({1024, 768});
    screen.SetClientWindow(&window);
    QCursor::setPos(client->mapToGlobal(QPoint(30, 40)));
    const platform::forms::Point pointer = screen.PointerPosition();
    EXPECT_EQ(pointer.x, 30);
    EXPECT_EQ(pointer.y, 40);
}

// A window that scales the 1024 x 768 design area draws a picture from its doubled file where it
// scales up, from the named one where it scales down, and from the named one when the doubled one
// is missing. The picture, 40 x 30 design pixels at design (100, 100), is red in its named file
// and blue in the doubled one; its centre (120, 115) lies in the window at
//   1920 x 1080: 120 * 1.40625 + 240 = 408.75, 115 * 1.40625 = 161.72 (a 1365 x 768 screen, its
//     design area at 170, 0, drawn 240 pixels from the left);
//   800 x 600: 120 * 0.78125 = 93.75, 115 * 0.78125 = 89.84.
TEST_F(ScreensQtFormWindow, AScaledWindowDrawsPicturesFromTheirDoubledFilesWhenScalingUp) {
    struct Case {
        QSize window;
        QSize formScreen;
        bool doubledThere;
        QPoint centre;
        QColor seen;
    };
    for (const Case c : {Case{{1920, 1080}, {1365, 768}, true, {409, 162}, Qt::blue},
                         Case{{800, 600}, {1024, 768}, true, {94, 90}, Qt::red},
                         Case{{1920, 1080}, {1365, 768}, false, {409, 162}, Qt::red}}) {
        tests::support::TempDir dir;
        for (const auto& [name, size, color] :
             {std::tuple{"picture.bmp", QSize(40, 30), QColor(Qt::red)},
              std::tuple{"picture@2x.bmp", QSize(80, 60), QColor(Qt::blue)}}) {
            if (QString(name).contains("@2x") && !c.doubledThere) {
                continue;
            }
            QImage image(size, QImage::Format_RGB32);
            image.fill(color);
            ASSERT_TRUE(image.save(QString::fromStdString((dir / name).string()), "BMP"));
        }
        platform::forms::Form form("Form1");
        screen_.SetSize(c.formScreen.width(), c.formScreen.height());
        const int x0 = (c.formScreen.width() - 1024) / 2;
        auto& picture = form.Add<platform::forms::PictureBox>("publisherlogo1");
        picture.Move((x0 + 100) * 15, 100 * 15, 40 * 15, 30 * 15);
        picture.Picture = (dir / "picture.bmp").string();
        form.Show();
        platform::WindowMode mode;
        mode.designArea = QSize(1024, 768);
        platform::QtFormWindow window(form, screen_, &mode);
        window.resize(c.window);
        window.SyncNow();
        const QImage shot = window.clientArea()->grab().toImage();
        EXPECT_EQ(shot.pixelColor(c.centre), c.seen) << c.window.width() << " " << c.doubledThere;
    }
}

// F11 switches a maximised form between the full screen and an ordinary window, which the player
// sizes and which keeps its size when the form asks to be maximised again. Escape goes to the form
// first, and leaves the full screen only when the form does not take it. The form is never told of
// F11. Windows sharing the mode share the choice.
TEST_F(ScreensQtFormWindow, F11AndEscapeSwitchBetweenTheFullScreenAndAnOrdinaryWindow) {
    std::vector<int> keys;
    bool takeEscape = false;
    form_.on.KeyDown = [&](int& code, int) {
        keys.push_back(code);
        if (takeEscape) {
            code = 0;
        }
    };
    form_.WindowState = platform::forms::WindowState::Maximized;
    form_.Show();
    platform::WindowMode mode;
    platform::QtFormWindow window(form_, screen_, &mode);
    window.SyncNow();
    EXPECT_TRUE(window.isFullScreen());

    QTest::keyClick(&window, Qt::Key_F11);
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_FALSE(mode.fullScreen);
    // The first ordinary window: three quarters of the off-screen desktop's 800 x 800, centred.
    const QRect desktop = window.screen()->availableGeometry();
    EXPECT_EQ(window.geometry().size(), desktop.size() * 3 / 4);
    window.setGeometry(QRect(50, 40, 500, 300)); // as the player sizes it
    window.SyncNow();
    form_.WindowState =
        platform::forms::WindowState::Maximized; // as the menu's timer asks every tick
    window.SyncNow();
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_EQ(window.geometry(), QRect(50, 40, 500, 300));

    // Another window of the program shows as the player left the first.
    platform::forms::Form other("Form1");
    other.WindowState = platform::forms::WindowState::Maximized;
    other.Show();
    platform::QtFormWindow otherWindow(other, screen_, &mode);
    otherWindow.SyncNow();
    EXPECT_FALSE(otherWindow.isFullScreen());
    EXPECT_EQ(otherWindow.geometry(), QRect(50, 40, 500, 300));

    QTest::keyClick(&window, Qt::Key_F11);
    EXPECT_TRUE(window.isFullScreen());
    EXPECT_TRUE(keys.empty());
    // A form with something open to close takes Escape: the window stays as it is.
    takeEscape = true;
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isFullScreen());
    EXPECT_EQ(keys, std::vector<int>{platform::forms::KEY_ESCAPE});
    takeEscape = false;
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_EQ(window.geometry(), QRect(50, 40, 500, 300));
    EXPECT_EQ(keys, (std::vector<int>{platform::forms::KEY_ESCAPE, platform::forms::KEY_ESCAPE}));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(keys.size(), 3u);
    EXPECT_FALSE(window.isFullScreen());
}

// The screen the game's forms are told of is never below the design area: the off-screen
// desktop's 800 x 800 is 1024 x 1024 design pixels (factor min(800 / 1024, 800 / 768) = 0.78125,
// 800 / 0.78125 = 1024), so the menu shows scaled down rather than the resolution message. The
// pointer comes back in the forms' pixels through the window's scale: in a 1920 x 1080 window
// showing a 1365 x 768 screen, window point (409, 162) is design pixel ((409 - 240) / 1.40625 +
// 170, 162 / 1.40625) = (290.2, 115.2).
TEST_F(ScreensQtFormWindow, TheGamesScreenIsInDesignPixelsAndSoIsThePointer) {
    platform::QtScreen screen({1024, 768});
    EXPECT_EQ(QSize(screen.WidthPixels(), screen.HeightPixels()), QSize(1024, 1024));

    screen_.SetSize(1365, 768);
    form_.Show();
    platform::WindowMode mode;
    mode.designArea = QSize(1024, 768);
    platform::QtFormWindow window(form_, screen_, &mode);
    window.resize(1920, 1080);
    window.show();
    window.SyncNow();
    screen.SetClientWindow(&window);
    QCursor::setPos(window.clientArea()->mapToGlobal(QPoint(409, 162)));
    const platform::forms::Point pointer = screen.PointerPosition();
    EXPECT_EQ(pointer.x, 290);
    EXPECT_EQ(pointer.y, 115);
}

} // namespace
