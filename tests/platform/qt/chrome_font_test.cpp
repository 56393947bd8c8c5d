// What Qt draws around a scaled window's forms, its menu bar and menus, its tool-tips and the
// message boxes shown over it, is drawn at the window's factor.

#include "platform/forms/form.h"
#include "platform/headless/headless_screen.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_form_window.h"
#include "platform/qt/window_mode.h"
#include "tests/platform/qt/offscreen_widget_app.h"
#include "tests/support/kept_picture.h"

#include <QAction>
#include <QFont>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// The application's font at 10 points for the test, as it was after.
class ChromeFont : public ::testing::Test {
  protected:
    ChromeFont() : saved_((platform::qt::test::OffscreenWidgetApp(), QApplication::font())) {
        QFont font = saved_;
        font.setPointSizeF(10);
        QApplication::setFont(font);
    }
    ~ChromeFont() override { QApplication::setFont(saved_); }

    // Shows `window` at `size` pixels and brings it in step.
    void Show(platform::QtFormWindow& window, QSize size) {
        window.resize(size);
        window.show();
        window.SyncNow();
    }

    // The point size of the text of a message box the dialog service shows.
    static double MessagePoints(platform::QtDialogs& dialogs) {
        double points = 0;
        QTimer::singleShot(0, [&points] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box) {
                points = box->font().pointSizeF();
                // Kept beside the test for a look at the box.
                box->grab().save(
                    tests::support::KeptPicture(QString("message-box-%1pt.png").arg(points)));
                box->done(QMessageBox::Ok);
            }
        });
        dialogs.ShowMessage("Gridlark", "Well done!", platform::MessageButtons::Ok,
                            platform::MessageAnswer::Ok);
        return points;
    }

    // The point size of tool-tips after the window was asked for one.
    static double ToolTipPoints(platform::QtFormWindow& window) {
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), window.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&window, &help);
        QToolTip::hideText();
        return QToolTip::font().pointSizeF();
    }

    QFont saved_;
    platform::HeadlessScreen screen_{1024, 768};
    platform::forms::Form form_{"Form1"};
};

// At 1536 x 1300 the design area fits at min(1536 / 1024, 1300 / 768) = min(1.5, 1.69) = 1.5: the
// menus, the tool-tips and the message box are at 10 * 1.5 = 15 points. At 800 x 600, min(0.78125,
// 0.78125): 7.8125 points.
TEST_F(ChromeFont, AScaledWindowsMenusToolTipsAndMessageBoxesAreScaledByItsFactor) {
    auto& file = form_.Add<platform::forms::Menu>("mnuFile");
    file.Caption = "File";
    auto& item = form_.Add<platform::forms::Menu>("mnuNew");
    item.Caption = "New puzzle";
    item.parent = "mnuFile";
    form_.Show();
    platform::WindowMode mode;
    mode.designArea = QSize(1024, 768);
    mode.fullScreen = false;
    mode.scaleChrome = true;
    platform::QtFormWindow window(form_, screen_, &mode);
    platform::QtDialogs dialogs(&mode);
    const QMenu* dropDown = window.menuBar()->actions().at(0)->menu();
    ASSERT_NE(dropDown, nullptr);

    for (const auto& [size, points] :
         {std::pair{QSize(1536, 1300), 15.0}, std::pair{QSize(800, 600), 7.8125}}) {
        Show(window, size);
        EXPECT_DOUBLE_EQ(window.menuBar()->font().pointSizeF(), points) << size.width();
        EXPECT_DOUBLE_EQ(dropDown->font().pointSizeF(), points) << size.width();
        EXPECT_DOUBLE_EQ(ToolTipPoints(window), points) << size.width();
        EXPECT_DOUBLE_EQ(MessagePoints(dialogs), points) << size.width();
    }
}

// A window without a design area keeps Qt's sizes, as does one whose mode does not scale them,
// and a dialog service told of no windows.
TEST_F(ChromeFont, AnUnscaledWindowKeepsTheApplicationsFont) {
    auto& file = form_.Add<platform::forms::Menu>("mnuFile");
    file.Caption = "File";
    form_.Show();
    platform::WindowMode unscaled;
    unscaled.fullScreen = false;
    unscaled.scaleChrome = true;
    platform::WindowMode scaledFormsOnly;
    scaledFormsOnly.designArea = QSize(1024, 768);
    scaledFormsOnly.fullScreen = false;
    for (platform::WindowMode* mode : {&unscaled, &scaledFormsOnly}) {
        platform::QtFormWindow window(form_, screen_, mode);
        Show(window, QSize(1536, 1300));
        EXPECT_DOUBLE_EQ(window.menuBar()->font().pointSizeF(), 10.0);
        platform::QtDialogs dialogs(mode);
        EXPECT_DOUBLE_EQ(MessagePoints(dialogs), 10.0);
    }
    platform::QtDialogs dialogs;
    EXPECT_DOUBLE_EQ(MessagePoints(dialogs), 10.0);
}

} // namespace
