// Message boxes answered from the queue, each one recorded with the answer it got.

#include "platform/headless/recording_dialogs.h"

namespace platform::inline headless {

MessageAnswer RecordingDialogs::ShowMessage(const std::string& title, const std::string& text,
                                            MessageButtons buttons, MessageAnswer defaultAnswer) {
    Message message{title, text, buttons, defaultAnswer, defaultAnswer, false};
    if (!answers_.empty()) {
        message.answer = answers_.front();
        message.answered = true;
        answers_.pop_front();
    }
    messages_.push_back(message);
    return message.answer;
}

void RecordingDialogs::Clear() {
    answers_.clear();
    messages_.clear();
    beeps_.clear();
}

} // namespace platform::inline headless
