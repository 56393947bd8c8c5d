#pragma once

#include "platform/system/dialog_service.h"

namespace platform {

// Message boxes and beeps on the desktop. Needs a QApplication.
class QtDialogs : public DialogService {
  public:
    void Beep(BeepSound sound) override;
    MessageAnswer ShowMessage(const std::string& title, const std::string& text,
                              MessageButtons buttons, MessageAnswer defaultAnswer) override;
};

} // namespace platform
