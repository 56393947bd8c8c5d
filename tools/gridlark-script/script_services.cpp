// Prints beeps, message boxes, opened documents and composed mail as a scripted run meets them.

#include "tools/gridlark-script/script_services.h"

namespace tools::inline gridlark_script {

const char* AnswerName(platform::MessageAnswer answer) {
    switch (answer) {
    case platform::MessageAnswer::Yes:
        return "Yes";
    case platform::MessageAnswer::No:
        return "No";
    case platform::MessageAnswer::Ok:
        break;
    }
    return "OK";
}

void ScriptDialogs::Beep(platform::BeepSound sound) {
    out_ << (sound == platform::BeepSound::Question ? "beep question" : "beep") << "\n";
}

platform::MessageAnswer ScriptDialogs::ShowMessage(const std::string& title,
                                                   const std::string& text,
                                                   platform::MessageButtons buttons,
                                                   platform::MessageAnswer defaultAnswer) {
    out_ << "msgbox \"" << title << "\" \"" << text << "\" -> ";
    if (answers_.empty()) {
        ++unanswered_;
        out_ << "(unanswered)\n";
        return defaultAnswer;
    }
    platform::MessageAnswer answer = answers_.front();
    answers_.pop_front();
    // A box offers only its own buttons: OK answers a Yes/No box with its default, and the other
    // way round.
    bool fits =
        (buttons == platform::MessageButtons::Ok) == (answer == platform::MessageAnswer::Ok);
    if (!fits) {
        ++unanswered_;
        out_ << AnswerName(answer) << " (not a button of this box)\n";
        return defaultAnswer;
    }
    out_ << AnswerName(answer) << "\n";
    return answer;
}

platform::ShellOpenResult ScriptShell::Open(const std::string& path) {
    out_ << "open \"" << path << "\"\n";
    return result_;
}

platform::MailResult ScriptMail::Compose(const platform::MailMessage& message) {
    out_ << "mail \"" << message.subject << "\"";
    for (const std::string& attachment : message.attachments) {
        out_ << " attachment " << attachment;
    }
    out_ << "\n";
    return platform::MailResult::Composed;
}

} // namespace tools::inline gridlark_script
