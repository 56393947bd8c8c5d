#include "platform/forms/input.h"
#include "platform/qt/qt_form_window.h"
#include "platform/qt/qt_screen.h"
#include "platform/qt/window_mode.h"
#include "tests/game/menu/menu_fixture.h"
#include "tests/platform/qt/offscreen_widget_app.h"
#include "tests/support/kept_picture.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QApplication& App() {
    return platform::qt::test::OffscreenWidgetApp();
}

// The menu on the staged content (pictures made by the content builder), shown by the Qt front
// end off screen.
TEST(ScreensMenuQt, TheMenuWindowShowsTheMenuPicture) {
    App();
    game::menu::test::MenuFixture fixture("Quorrin", GRIDLARK_STAGE_CONTENT);
    auto& menu = fixture.Start();
    ASSERT_TRUE(menu.form().loaded());
    platform::QtFormWindow window(menu.form(), fixture.screen);
    window.resize(1024, 768);
    window.SyncNow();
    EXPECT_EQ(window.windowTitle(), "Quorrin");

    QImage picture(QString::fromStdString(fixture.ContentPath("graphics/frontend.bmp").string()));
    ASSERT_EQ(picture.size(), QSize(1024, 768));
    QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    shot.save(tests::support::KeptPicture("menu.png")); // kept for a person to look at
    ASSERT_GE(shot.width(), 1024);
    ASSERT_GE(shot.height(), 768);
    // The icon half of the picture has no control over it: it must show the picture exactly.
    int compared = 0;
    int differing = 0;
    for (int y = 3; y < 768; y += 23) {
        for (int x = 3; x < 600; x += 19) {
            ++compared;
            if (shot.pixel(x, y) != picture.convertToFormat(QImage::Format_RGB32).pixel(x, y)) {
                ++differing;
            }
        }
    }
    EXPECT_EQ(differing, 0) << "of " << compared << " points";

    // The countdown opens the profile screen in a real list widget.
    for (int i = 0; i < 50; ++i) {
        platform::forms::TickTimers(menu.form());
    }
    window.SyncNow();
    window.grab().save(tests::support::KeptPicture("menu-profiles.png"));
    auto* list = window.findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisibleTo(&window));
    ASSERT_EQ(list->count(), 5);
    EXPECT_EQ(list->item(0)->text().toStdString(), "Empty               ");
    EXPECT_EQ(list->currentRow(), 0);
}

// At 16:9 the menu picture, scaled to the window's height, leaves a band either side: the bands
// continue the picture's ground rather than showing white.
TEST(ScreensMenuQt, TheBandsBesideTheScaledMenuTakeItsGround) {
    App();
    game::menu::test::MenuFixture fixture("Quorrin", GRIDLARK_STAGE_CONTENT);
    // 1920 x 1080 in design pixels at the factor 768 / 1080.
    fixture.screen.SetSize(1365, 768);
    auto& menu = fixture.Start();
    platform::WindowMode mode;
    mode.designArea = QSize(1024, 768);
    mode.fullScreen = false;
    platform::QtFormWindow window(menu.form(), fixture.screen, &mode);
    window.show();
    window.resize(1920, 1080);
    window.SyncNow();
    const QImage shot = window.clientArea()->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(1920, 1080));
    // The picture spans 1024 x 1.40625 = 1440 pixels, centred: 240 on either side are bands.
    const QColor ground(247, 241, 227);
    for (const QPoint at :
         {QPoint(0, 0), QPoint(120, 540), QPoint(239, 1079), QPoint(1680, 10), QPoint(1919, 540)}) {
        EXPECT_EQ(shot.pixelColor(at), ground) << at.x() << ", " << at.y();
    }
}

// Naming a new player: the four lines framing the name are made after the menu picture, so the
// window draws them over it.
TEST(ScreensMenuQt, TheNameEntryFrameLiesOverTheMenuPicture) {
    App();
    game::menu::test::MenuFixture fixture("Quorrin", GRIDLARK_STAGE_CONTENT);
    auto& menu = fixture.Start();
    platform::QtFormWindow window(menu.form(), fixture.screen);
    window.resize(1024, 768);
    fixture.PassCountdown();
    menu.List1.ListIndex = 2; // an empty slot
    fixture.Click(menu.loadbutton);
    window.SyncNow();
    QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    shot.save(tests::support::KeptPicture("menu-name-entry.png")); // kept for a person to look at

    // The frame's text colour 0x603020 (blue, green, red bytes) is red 0x20, green 0x30, blue 0x60.
    const QColor frame(0x20, 0x30, 0x60);
    for (const char* name : {"Line1", "Line2", "Line3", "Line4"}) {
        auto* line = static_cast<platform::forms::Line*>(menu.form().Find(name));
        ASSERT_NE(line, nullptr);
        ASSERT_TRUE(line->Visible()) << name;
        // The middle of the line, in pixels at 15 twips a pixel.
        const int x = (line->X1() + line->X2()) / 2 / 15;
        const int y = (line->Y1() + line->Y2()) / 2 / 15;
        EXPECT_EQ(shot.pixelColor(x, y), frame) << name << " at " << x << ", " << y;
    }
}

// Below 1024 x 768 the window shows the resolution message and nothing else, also once the five
// seconds in which the profile screen would open have passed.
TEST(ScreensMenuQt, OnASmallScreenTheResolutionMessageStandsAlone) {
    App();
    game::menu::test::MenuFixture fixture("Quorrin", GRIDLARK_STAGE_CONTENT);
    fixture.screen.SetSize(800, 600);
    auto& menu = fixture.Start();
    platform::QtFormWindow window(menu.form(), fixture.screen);
    fixture.screen.SetPointer(105, 215); // over an icon of the hidden picture
    fixture.Tick(60);
    window.SyncNow();
    window.grab().save(
        tests::support::KeptPicture("menu-small-screen.png")); // kept for a person to look at

    std::vector<std::string> shown;
    for (const QWidget* widget : window.clientArea()->findChildren<QWidget*>()) {
        // The key input box is visible but has no size: it shows nothing.
        if (widget->isVisibleTo(&window) && !widget->size().isEmpty()) {
            const auto* label = qobject_cast<const QLabel*>(widget);
            shown.push_back(label ? label->text().left(39).toStdString() : "a widget");
        }
    }
    EXPECT_EQ(shown, std::vector<std::string>{"Please set your screen resolution to at"});
}

// Whether any pixel of `shot` in the strip of `label` from `left` to `right` pixels right of its
// left edge (inside its border) is dark: ink of a caption drawn there.
bool DarkInStrip(const QImage& shot, const platform::forms::Label& label, int left, int right) {
    const int top = label.Top() / 15;
    const int height = label.Height() / 15;
    for (int y = top + 2; y < top + height - 2; ++y) {
        for (int x = label.Left() / 15 + left; x < label.Left() / 15 + right; ++x) {
            if (shot.pixelColor(x, y).lightness() < 128) {
                return true;
            }
        }
    }
    return false;
}

// The play screen of a new Classic puzzle in the Qt window: every empty cell shows its pencil
// marks, and after the solution command the marks are gone and the completion picture shows.
TEST(ScreensMenuQt, AfterTheSolutionThePlayScreenIsDrawnAgain) {
    App();
    game::menu::test::MenuFixture fixture("Quorrin", GRIDLARK_STAGE_CONTENT);
    auto& menu = fixture.StartAndChoosePlayer();
    const auto [x, y] = fixture.IconCentre("Classic");
    fixture.ClickPicture(x, y);
    menu.List1.ListIndex = 0; // "New Classic: Easy"
    fixture.Click(menu.loadbutton);
    game::PlayScreen& play = fixture.game().play();
    ASSERT_TRUE(play.form().Visible());
    platform::QtFormWindow window(play.form(), fixture.screen);
    window.resize(1024, 768);

    fixture.dialogs.QueueAnswer(platform::MessageAnswer::Yes);
    fixture.Click(play.pencilbutton);
    window.SyncNow();
    QImage shot = window.clientArea()->grab().toImage();
    shot.save(tests::support::KeptPicture("play-pencil-marks.png")); // kept for a person to look at
    int empty = -1;
    for (int cell = 0; cell < 9 && empty < 0; ++cell) {
        empty = fixture.game().grid().CellText[cell].empty() ? cell : -1;
    }
    ASSERT_GE(empty, 0) << "a new puzzle has an empty cell in its top row";
    const platform::forms::Label& marked = *play.cellLabels[empty];
    // The marks reach into the cell's left third, left of the symbol label, which begins a third of
    // the cell in.
    const int symbolLeft = marked.Width() / 15 / 3;
    EXPECT_TRUE(DarkInStrip(shot, marked, 2, symbolLeft - 1));

    fixture.dialogs.QueueAnswer(platform::MessageAnswer::Yes);
    fixture.Click(play.solutionbutton);
    window.SyncNow();
    shot = window.clientArea()->grab().toImage();
    shot.save(tests::support::KeptPicture("play-solved.png"));
    EXPECT_FALSE(DarkInStrip(shot, marked, 2, symbolLeft - 1));

    QImage picture(
        QString::fromStdString(fixture.ContentPath("graphics/puzzlecomplete.bmp").string()));
    ASSERT_FALSE(picture.isNull());
    const QPoint corner(play.puzzlecomplete.Left() / 15, play.puzzlecomplete.Top() / 15);
    const QPoint inside(picture.width() / 2, picture.height() / 2);
    EXPECT_EQ(shot.pixelColor(corner + inside), picture.pixelColor(inside));
}

// Enter on the "New" row of a puzzle list plays one new puzzle: the key pressed in the list box
// reaches the menu once.
TEST(ScreensMenuQt, EnterOnANewRowMakesOnePuzzle) {
    App();
    game::menu::test::MenuFixture fixture("Quorrin", GRIDLARK_STAGE_CONTENT);
    auto& menu = fixture.StartAndChoosePlayer();
    const auto [x, y] = fixture.IconCentre("Classic");
    fixture.ClickPicture(x, y);
    ASSERT_TRUE(menu.List1.Visible());
    ASSERT_EQ(menu.List1.ListIndex(), 0);
    ASSERT_TRUE(menu.List1.List(0).starts_with("New ")) << menu.List1.List(0);
    platform::QtFormWindow window(menu.form(), fixture.screen);
    window.resize(1024, 768);
    window.show();
    menu.List1.SetFocus();
    window.SyncNow();
    auto* list = window.findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    const int viewed = menu.content().ViewedCount();

    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(menu.content().ViewedCount(), viewed + 1);
    EXPECT_TRUE(fixture.game().play().form().Visible());

    // Back on the menu, the puzzle is offered to continue, in a label of its own.
    menu.ReturnFromPlay(false);
    window.SyncNow();
    window.grab().save(tests::support::KeptPicture("menu-continue.png"));
    const auto* offer = static_cast<QLabel*>(window.WidgetOf(menu.continuelabel));
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->isVisible());
    EXPECT_EQ(offer->text(), "Continue your last puzzle, sk9E000001 (Ctrl+R)");
}

// Enter on an empty profile opens the name box and is not typed into it: the name is still to be
// written, not already "Player 1".
TEST(ScreensMenuQt, EnterOnAnEmptyProfileAsksForTheName) {
    App();
    game::menu::test::MenuFixture fixture("Quorrin", GRIDLARK_STAGE_CONTENT);
    auto& menu = fixture.Start();
    fixture.PassCountdown();
    ASSERT_EQ(menu.profileState(), game::PROFILE_LIST);
    ASSERT_EQ(menu.List1.List(0), "Empty               ");
    platform::QtFormWindow window(menu.form(), fixture.screen);
    window.resize(1024, 768);
    window.show();
    window.SyncNow();
    auto* list = window.findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);

    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(menu.profileState(), game::PROFILE_NAMING);
    EXPECT_EQ(menu.puzzleheading.Caption(), "--------------------");
}

// A click on an icon acts on the icon under the click, also when the timer last saw the pointer
// over another one. The menu runs on the Qt screen, which reads the real pointer. The off-screen
// desktop's 800 x 800 is 1024 x 1024 design pixels (factor min(800 / 1024, 800 / 768) = 0.78125,
// 800 / 0.78125 = 1024), the design area at (0, (1024 - 768) / 2) = (0, 128) on it. A window of
// that size shows it at a factor of min(1024 / 1024, 1024 / 768) = 1, the design area 128 pixels
// from the top: a form's pixel is the window's, and an icon's centre lies at the menu picture's
// corner plus the icon's centre in the picture.
TEST(ScreensMenuQt, AClickActsOnTheIconUnderItNotTheOneTheTimerSaw) {
    App();
    struct Case {
        const char* hovered;
        const char* clicked;
    };
    for (const Case c : {Case{"Classic", "Help"}, Case{"Help", "Classic"}}) {
        const std::string which = std::string(c.hovered) + " then " + c.clicked;
        game::menu::test::MenuFixture fixture("Quorrin", GRIDLARK_STAGE_CONTENT);
        platform::QtScreen screen({1024, 768});
        ASSERT_EQ(screen.WidthPixels(), 1024);
        ASSERT_EQ(screen.HeightPixels(), 1024);
        ASSERT_EQ(screen.TwipsPerPixelX(), 15);
        ASSERT_EQ(screen.TwipsPerPixelY(), 15);
        fixture.UseScreen(screen);
        auto& menu = fixture.StartAndChoosePlayer();
        platform::WindowMode mode;
        mode.designArea = QSize(1024, 768);
        mode.fullScreen = false;
        platform::QtFormWindow window(menu.form(), screen, &mode);
        screen.SetClientWindow(&window);
        window.resize(1024, 1024);
        window.show();
        window.SyncNow();
        ASSERT_EQ(window.clientArea()->size(), QSize(1024, 1024));
        const auto at = [&](const char* action) {
            const auto [x, y] = fixture.IconCentre(action);
            return window.clientArea()->mapTo(
                &window, QPoint(menu.backpicture.Left() / 15 + x, menu.backpicture.Top() / 15 + y));
        };

        QTest::mouseMove(&window, at(c.hovered));
        fixture.Tick();
        ASSERT_EQ(menu.menuAction(), c.hovered) << which;
        QTest::mouseClick(&window, Qt::LeftButton, {}, at(c.clicked));
        EXPECT_EQ(menu.helpShown(), std::string(c.clicked) == "Help") << which;
        EXPECT_EQ(menu.List1.Visible(), std::string(c.clicked) == "Classic") << which;
    }
}

// Tab reaches each icon of the menu picture as a part of its own, named for a screen reader and
// framed while it holds the focus; Enter on one does what a click on the icon does.
TEST(ScreensMenuQt, TabReachesTheIconsAndEnterChoosesOne) {
    App();
    game::menu::test::MenuFixture fixture("Quorrin", GRIDLARK_STAGE_CONTENT);
    auto& menu = fixture.StartAndChoosePlayer();
    platform::QtFormWindow window(menu.form(), fixture.screen);
    window.resize(1024, 768);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.SyncNow();
    const QImage before = window.grab().toImage();

    QWidget* classic = nullptr;
    for (int presses = 0; presses < 40 && !classic; ++presses) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window,
                        Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        QAccessibleInterface* face =
            focused ? QAccessible::queryAccessibleInterface(focused) : nullptr;
        if (face && face->text(QAccessible::Name) == "Sudoku Classic") {
            classic = focused;
        }
    }
    ASSERT_NE(classic, nullptr) << "Tab never reached the Classic icon";
    EXPECT_EQ(classic->parentWidget(), window.WidgetOf(menu.backpicture));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(classic)->text(QAccessible::Description),
              "The classic nine by nine grid, from Easy to Devilish.");
    // The icon's inside (30 < x < 180, 160 < y < 270) on the picture at the form's pixels.
    const QPoint corner(menu.backpicture.Left() / 15, menu.backpicture.Top() / 15);
    EXPECT_EQ(classic->geometry(), QRect(31, 161, 149, 109));

    // The frame's white outer line runs along the area's left edge.
    const QPoint edge = corner + QPoint(31, 215);
    const QImage framed = window.grab().toImage();
    EXPECT_EQ(framed.pixelColor(window.clientArea()->mapTo(&window, edge)), QColor(Qt::white));
    EXPECT_NE(before.pixelColor(window.clientArea()->mapTo(&window, edge)), QColor(Qt::white));
    framed.save(tests::support::KeptPicture("menu-focus.png")); // kept for a person to look at

    // Tab goes on through the others as they are read, row by row.
    QStringList visited;
    for (int presses = 0; presses < 10; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QAccessible::queryAccessibleInterface(QApplication::focusWidget())
                       ->text(QAccessible::Name);
    }
    EXPECT_EQ(visited, QStringList({"Sudoku Eight", "Sudoku Mini", "Sudoku Junior", "Sudoku Solver",
                                    "Player Profiles", "High Scores", "Help", "Hints and Tips",
                                    "Print Instructions", "Quit"}));

    // The panel describes the icon the keyboard is on, the pointer being over none.
    classic->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(menu.backpicture.FocusedArea(), 0);
    fixture.Tick();
    EXPECT_EQ(menu.Label3.Caption(), "The classic nine by nine grid, from Easy to Devilish.");

    // The help picture's buttons take the focus from the icon that opened it.
    QWidget* help = nullptr;
    for (QWidget* area : window.WidgetOf(menu.backpicture)->findChildren<QWidget*>()) {
        if (area->accessibleName() == "Help") {
            help = area;
        }
    }
    ASSERT_NE(help, nullptr);
    help->setFocus(Qt::TabFocusReason);
    QTest::keyClick(help, Qt::Key_Space);
    ASSERT_TRUE(menu.helpShown());
    window.SyncNow();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Print Instructions");
    EXPECT_EQ(menu.backpicture.FocusedArea(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Back");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(menu.helpShown());

    classic->setFocus(Qt::BacktabFocusReason);
    QTest::keyClick(classic, Qt::Key_Return);
    EXPECT_TRUE(menu.List1.Visible());
    EXPECT_EQ(menu.puzzletypename.Caption(), "Sudoku Classic");
    EXPECT_FALSE(menu.helpShown());
}

} // namespace
