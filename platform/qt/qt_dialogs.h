// The Qt front end's message boxes and beeps.

#pragma once

#include "platform/system/dialog_service.h"

namespace platform::inline qt {

struct WindowMode;

// Message boxes and beeps on the desktop. Needs a QApplication. Given the windows' mode, a message
// box's text is scaled as the last window shown scales its menus.
class QtDialogs : public DialogService {
  public:
    explicit QtDialogs(const WindowMode* mode = nullptr) : mode_(mode) {}

    void Beep(BeepSound sound) override;
    MessageAnswer ShowMessage(const std::string& title, const std::string& text,
                              MessageButtons buttons, MessageAnswer defaultAnswer) override;

  private:
    const WindowMode* mode_;
};

} // namespace platform::inline qt
