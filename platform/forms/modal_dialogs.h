// Message boxes for a program with forms: while a box is up, no control holds the focus.

#pragma once

#include "platform/forms/form.h"
#include "platform/system/dialog_service.h"

#include <vector>

namespace platform::inline forms {

// The message boxes of a program with forms. A box is a window of its own: while it is up no
// control of any form holds the keyboard focus, so the control the program gives the focus back to
// afterwards raises GotFocus again. Every front end's boxes are shown through this.
class ModalDialogs : public platform::DialogService {
  public:
    explicit ModalDialogs(platform::DialogService& boxes) : boxes_(boxes) {}

    // A form whose controls lose the focus to every box.
    void Watch(Form& form) { forms_.push_back(&form); }

    void Beep(platform::BeepSound sound) override { boxes_.Beep(sound); }
    platform::MessageAnswer ShowMessage(const std::string& title, const std::string& text,
                                        platform::MessageButtons buttons,
                                        platform::MessageAnswer defaultAnswer) override;

  private:
    platform::DialogService& boxes_;
    std::vector<Form*> forms_;
};

} // namespace platform::inline forms
