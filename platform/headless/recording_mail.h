// The headless platform's mail: every message composed is recorded, none is sent.

#pragma once

#include "platform/system/mail_service.h"

#include <vector>

namespace platform::inline headless {

// Mail service for tests and scripted runs: records every message it is asked to compose and
// answers as the test chooses (a client that composes, unless told otherwise).
class RecordingMail : public MailService {
  public:
    bool Available() override { return available_; }
    MailResult Compose(const MailMessage& message) override {
        composed_.push_back(message);
        return result_;
    }

    void SetAvailable(bool available) { available_ = available; }
    void SetResult(MailResult result) { result_ = result; }
    const std::vector<MailMessage>& composed() const { return composed_; }

  private:
    bool available_ = true;
    MailResult result_ = MailResult::Composed;
    std::vector<MailMessage> composed_;
};

} // namespace platform::inline headless
