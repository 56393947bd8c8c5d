// The form's menus in the Qt window's menu bar.

#pragma once

#include "platform/forms/controls.h"

#include <unordered_map>

class QAction;

namespace platform::inline qt {

class QtFormWindow;

// The form's menus in the window's menu bar: a top-level menu is an action of the bar, the menus
// that drop down from it the actions of its drop-down menu.
class FormMenus {
  public:
    explicit FormMenus(QtFormWindow& window) : window_(window) {}

    // Makes the action of a menu, after the menu it drops down from.
    void Add(platform::forms::Menu& menu);
    void Sync(platform::forms::Menu& menu);
    // The menu bar shows while one of its menus is visible.
    void SyncBar();
    // The bar and its drop-down menus draw their captions at `factor` times Qt's size.
    void Scale(double factor);

  private:
    QtFormWindow& window_;
    std::unordered_map<platform::forms::Control*, QAction*> actions_;
    double factor_ = 1.0;
};

} // namespace platform::inline qt
