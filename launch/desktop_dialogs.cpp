// Makes the Qt application when the first message box or beep needs it.

#include "launch/desktop_dialogs.h"

namespace launch {

void DesktopDialogs::EnsureApplication() {
    if (!application_) {
        application_ = std::make_unique<QApplication>(argc_, argv_);
    }
}

void DesktopDialogs::Beep(platform::BeepSound sound) {
    EnsureApplication();
    dialogs_.Beep(sound);
}

platform::MessageAnswer DesktopDialogs::ShowMessage(const std::string& title,
                                                    const std::string& text,
                                                    platform::MessageButtons buttons,
                                                    platform::MessageAnswer defaultAnswer) {
    EnsureApplication();
    return dialogs_.ShowMessage(title, text, buttons, defaultAnswer);
}

} // namespace launch
