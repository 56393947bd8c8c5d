#include "game/content/content_problems.h"

namespace gridlark {

using platform::BeepSound;
using platform::MessageAnswer;
using platform::MessageButtons;

ContentProblems::ContentProblems(platform::DialogService& dialogs, std::function<void()> endProgram)
    : dialogs_(dialogs), endProgram_(std::move(endProgram)) {}

void ContentProblems::FileAccessProblem() {
    if (ended_) {
        return;
    }
    dialogs_.Beep(BeepSound::Default);
    dialogs_.ShowMessage(FILE_ACCESS_TITLE, FILE_ACCESS_TEXT, MessageButtons::Ok,
                         MessageAnswer::Ok);
    End();
}

void ContentProblems::BadContent(const std::filesystem::path& file, const std::string& detail) {
    if (ended_) {
        return;
    }
    dialogs_.Beep(BeepSound::Default);
    dialogs_.ShowMessage(FILE_ACCESS_TITLE,
                         "The file " + file.string() + " is damaged (" + detail +
                             "). Please reinstall the program.",
                         MessageButtons::Ok, MessageAnswer::Ok);
    End();
}

void ContentProblems::Inform(const std::string& title, const std::string& text) {
    dialogs_.Beep(BeepSound::Default);
    dialogs_.ShowMessage(title, text, MessageButtons::Ok, MessageAnswer::Ok);
}

bool ContentProblems::AskYesNo(const std::string& title, const std::string& text) {
    dialogs_.Beep(BeepSound::Question);
    return dialogs_.ShowMessage(title, text, MessageButtons::YesNo, MessageAnswer::No) ==
           MessageAnswer::Yes;
}

void ContentProblems::End() {
    ended_ = true;
    if (endProgram_) {
        endProgram_();
    }
}

} // namespace gridlark
