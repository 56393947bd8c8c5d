// Menus as Qt actions: a top-level menu in the bar, its items in a drop-down that is brought up to
// date as it opens, and a chosen item passed to the form.

#include "platform/qt/form_menus.h"

#include "platform/forms/input.h"
#include "platform/qt/chrome_font.h"
#include "platform/qt/qt_form_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace platform::inline qt {

void FormMenus::Add(platform::forms::Menu& menu) {
    auto* action = new QAction(&window_);
    // The key is shown beside the caption, but it reaches the form like every other key (its
    // KeyDown gives the command), so Qt acts on it only while the menu itself is open.
    action->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(action, &QAction::triggered, &window_, [this, &menu] {
        platform::forms::ChooseMenu(menu);
        // Qt toggles a checked item by itself; the model says whether it stays checked.
        window_.FormChanged(window_.form(), &menu);
    });
    if (menu.parent.empty()) {
        window_.menuBar()->addAction(action);
    } else if (auto above = actions_.find(window_.form().Find(menu.parent));
               above != actions_.end()) {
        if (!above->second->menu()) {
            // Dropping a menu down is its Click, as it is where the items are brought up to date.
            auto* dropDown = new QMenu(&window_);
            if (factor_ != 1.0) {
                dropDown->setFont(ChromeFont("QMenu", factor_));
            }
            auto* model = static_cast<platform::forms::Menu*>(above->first);
            QObject::connect(dropDown, &QMenu::aboutToShow, &window_,
                             [model] { platform::forms::ChooseMenu(*model); });
            above->second->setMenu(dropDown);
        }
        above->second->menu()->addAction(action);
    }
    actions_[&menu] = action;
}

void FormMenus::Sync(platform::forms::Menu& menu) {
    QAction* action = actions_.at(&menu);
    action->setText(QString::fromStdString(menu.Caption()));
    action->setShortcut(QKeySequence::fromString(QString::fromStdString(menu.ShortcutText())));
    action->setSeparator(menu.Caption() == "-");
    action->setEnabled(menu.Enabled());
    action->setVisible(menu.Visible());
    action->setCheckable(menu.Checked());
    action->setChecked(menu.Checked());
}

void FormMenus::SyncBar() {
    bool shown = false;
    for (const auto& [control, action] : actions_) {
        shown = shown || (static_cast<platform::forms::Menu*>(control)->parent.empty() &&
                          control->Visible());
    }
    QMenuBar* bar = window_.menuBar();
    if (bar->isHidden() == shown) {
        bar->setVisible(shown);
    }
}

void FormMenus::Scale(double factor) {
    factor_ = factor;
    window_.menuBar()->setFont(ChromeFont("QMenuBar", factor));
    // A drop-down menu is a window of its own, which takes no font from the window it belongs to.
    for (const auto& [control, action] : actions_) {
        if (action->menu()) {
            action->menu()->setFont(ChromeFont("QMenu", factor));
        }
    }
}

} // namespace platform::inline qt
