// The messages about unusable files, failed saves and a second running copy, and ending the
// program after a fatal one.

#include "game/content/content_problems.h"

namespace game::inline content {

using platform::BeepSound;
using platform::MessageAnswer;
using platform::MessageButtons;

ContentProblems::ContentProblems(platform::DialogService& dialogs, std::function<void()> endProgram)
    : dialogs_(dialogs), endProgram_(std::move(endProgram)) {}

namespace {

// Falls back to the path as given when it cannot be made absolute. For example, from the folder
// /games/stage/code, the path ../content/pack/a.txt is shown as /games/stage/content/pack/a.txt.
std::string FullPath(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    return (error ? file : absolute.lexically_normal()).string();
}

} // namespace

void ContentProblems::FileAccessProblem(const std::filesystem::path& file,
                                        const std::string& detail) {
    // Once a fatal report has ended the program, later reports stay silent, so the player sees
    // only the first one.
    if (ended_) {
        return;
    }
    dialogs_.Beep(BeepSound::Default);
    dialogs_.ShowMessage(FILE_ACCESS_TITLE,
                         std::string(FILE_ACCESS_TEXT) + "\r\rThe file " + FullPath(file) +
                             " cannot be used (" + detail + ").",
                         MessageButtons::Ok, MessageAnswer::Ok);
    // This report is fatal: End marks the object ended and calls the end callback.
    End();
}

void ContentProblems::BadContent(const std::filesystem::path& file, const std::string& detail) {
    if (ended_) {
        return;
    }
    dialogs_.Beep(BeepSound::Default);
    dialogs_.ShowMessage(FILE_ACCESS_TITLE,
                         "The file " + FullPath(file) + " is damaged (" + detail +
                             "). The game cannot run without it.",
                         MessageButtons::Ok, MessageAnswer::Ok);
    End();
}

// This report is not fatal, because End is not called. It is still skipped once another report has
// ended the program.
void ContentProblems::BadPuzzleFile(const std::filesystem::path& file, const std::string& detail) {
    if (ended_) {
        return;
    }
    dialogs_.Beep(BeepSound::Default);
    dialogs_.ShowMessage(FILE_ACCESS_TITLE,
                         "The file " + FullPath(file) + " cannot be used (" + detail + ").",
                         MessageButtons::Ok, MessageAnswer::Ok);
}

void ContentProblems::SaveFailed(const SaveResult& failure) {
    if (ended_) {
        return;
    }
    dialogs_.Beep(BeepSound::Default);
    dialogs_.ShowMessage(FILE_ACCESS_TITLE,
                         std::string("Your ") + failure.what + " could not be saved in the file " +
                             FullPath(failure.file) + " (" + failure.reason + ").",
                         MessageButtons::Ok, MessageAnswer::Ok);
}

// A failed result is shown to the player before being returned, so callers need only test the
// returned value.
bool ContentProblems::Saved(const SaveResult& saved) {
    if (!saved) {
        SaveFailed(saved);
    }
    return static_cast<bool>(saved);
}

void ContentProblems::AlreadyRunning(const std::string& productName) {
    if (ended_) {
        return;
    }
    dialogs_.Beep(BeepSound::Default);
    dialogs_.ShowMessage(productName, productName + " is already running.", MessageButtons::Ok,
                         MessageAnswer::Ok);
    End();
}

// Unlike the reports above, Inform and AskYesNo are shown even after a fatal report.
void ContentProblems::Inform(const std::string& title, const std::string& text) {
    dialogs_.Beep(BeepSound::Default);
    dialogs_.ShowMessage(title, text, MessageButtons::Ok, MessageAnswer::Ok);
}

bool ContentProblems::AskYesNo(const std::string& title, const std::string& text) {
    dialogs_.Beep(BeepSound::Question);
    // The dialog's default answer is No. Only an explicit Yes returns true.
    return dialogs_.ShowMessage(title, text, MessageButtons::YesNo, MessageAnswer::No) ==
           MessageAnswer::Yes;
}

void ContentProblems::End() {
    // `ended_` is set before the callback runs, so any report made while the program is ending is
    // skipped. A callback that is empty is allowed.
    ended_ = true;
    if (endProgram_) {
        endProgram_();
    }
}

} // namespace game::inline content
