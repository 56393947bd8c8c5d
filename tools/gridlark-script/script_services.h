// The dialogs, shell and mail of a scripted run, each printing what it is asked to do.

#pragma once

#include "platform/system/dialog_service.h"
#include "platform/system/mail_service.h"
#include "platform/system/shell_service.h"

#include <deque>
#include <ostream>
#include <string>

namespace tools::inline gridlark_script {

// Dialogs of a scripted run: every beep and message box is printed as it happens, and each
// message box takes the next queued answer. One without an answer is printed and counted as an
// error of the script.
class ScriptDialogs : public platform::DialogService {
  public:
    explicit ScriptDialogs(std::ostream& out) : out_(out) {}

    void QueueAnswer(platform::MessageAnswer answer) { answers_.push_back(answer); }
    std::size_t pendingAnswers() const { return answers_.size(); }
    int unanswered() const { return unanswered_; }

    void Beep(platform::BeepSound sound) override;
    platform::MessageAnswer ShowMessage(const std::string& title, const std::string& text,
                                        platform::MessageButtons buttons,
                                        platform::MessageAnswer defaultAnswer) override;

  private:
    std::ostream& out_;
    std::deque<platform::MessageAnswer> answers_;
    int unanswered_ = 0;
};

// The shell of a scripted run: prints every document it is asked to open.
class ScriptShell : public platform::ShellService {
  public:
    explicit ScriptShell(std::ostream& out) : out_(out) {}
    void SetResult(platform::ShellOpenResult result) { result_ = result; }
    platform::ShellOpenResult Open(const std::string& path) override;

  private:
    std::ostream& out_;
    platform::ShellOpenResult result_ = platform::ShellOpenResult::Opened;
};

// The mail client of a scripted run: prints every message it is asked to compose, one line each.
class ScriptMail : public platform::MailService {
  public:
    explicit ScriptMail(std::ostream& out) : out_(out) {}
    bool Available() override { return true; }
    platform::MailResult Compose(const platform::MailMessage& message) override;

  private:
    std::ostream& out_;
};

const char* AnswerName(platform::MessageAnswer answer);

} // namespace tools::inline gridlark_script
