// A message box takes the keyboard focus from every watched form before it is shown.

#include "platform/forms/modal_dialogs.h"

namespace platform::inline forms {

platform::MessageAnswer ModalDialogs::ShowMessage(const std::string& title, const std::string& text,
                                                  platform::MessageButtons buttons,
                                                  platform::MessageAnswer defaultAnswer) {
    for (Form* form : forms_) {
        form->LoseFocus();
    }
    return boxes_.ShowMessage(title, text, buttons, defaultAnswer);
}

} // namespace platform::inline forms
