// The headless platform's beeps and message boxes, recorded and answered from a queue.

#pragma once

#include "platform/system/dialog_service.h"

#include <deque>
#include <string>
#include <vector>

namespace platform::inline headless {

// Dialog service for tests and scripted runs: every beep and message box is recorded, and each
// message box takes its answer from a queue. A message box with no queued answer gets its default
// answer and is marked unanswered, so a caller can treat it as an error.
class RecordingDialogs : public DialogService {
  public:
    struct Message {
        std::string title;
        std::string text;
        MessageButtons buttons;
        MessageAnswer defaultAnswer;
        MessageAnswer answer;
        bool answered;
    };

    void QueueAnswer(MessageAnswer answer) { answers_.push_back(answer); }

    void Beep(BeepSound sound) override { beeps_.push_back(sound); }
    MessageAnswer ShowMessage(const std::string& title, const std::string& text,
                              MessageButtons buttons, MessageAnswer defaultAnswer) override;

    const std::vector<Message>& messages() const { return messages_; }
    const std::vector<BeepSound>& beeps() const { return beeps_; }
    size_t pendingAnswers() const { return answers_.size(); }
    void Clear();

  private:
    std::deque<MessageAnswer> answers_;
    std::vector<Message> messages_;
    std::vector<BeepSound> beeps_;
};

} // namespace platform::inline headless
