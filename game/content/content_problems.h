// How the content layer tells the player about files it cannot use and saves that failed.

#pragma once

#include "game/content/replace_file.h"
#include "platform/system/dialog_service.h"

#include <filesystem>
#include <functional>
#include <string>

namespace game::inline content {

inline constexpr const char* FILE_ACCESS_TITLE = "File Access Problem";
inline constexpr const char* FILE_ACCESS_TEXT =
    "Problems encountered opening a file. Please check that you have permission to run this "
    "program.";

// How the content layer tells the player about files it cannot use, and ends the program when it
// cannot go on. The screen that owns the program's life passes `endProgram` (it unloads the menu
// screen); tests pass a recorder. After a fatal report every content operation returns failure and
// the caller must stop what it was doing.
class ContentProblems {
  public:
    ContentProblems(platform::DialogService& dialogs, std::function<void()> endProgram);

    // A file that cannot be read: the "File Access Problem" message, naming the file by its full
    // path and saying what is wrong, then the program ends.
    void FileAccessProblem(const std::filesystem::path& file, const std::string& detail);

    // A file the game cannot run without breaks the content rules (a missing number, a value too
    // large for its field, a damaged layout): a message naming the file by its full path and what
    // is wrong, then the program ends.
    void BadContent(const std::filesystem::path& file, const std::string& detail);

    // One puzzle's file (or a type's template) cannot be used: the same message, but the program
    // goes on without that puzzle.
    void BadPuzzleFile(const std::filesystem::path& file, const std::string& detail);

    // A save failed: a message naming what was not saved, the file by its full path and the
    // system's reason. The program goes on; what the player entered is still on the screen.
    void SaveFailed(const SaveResult& failure);
    // SaveFailed when `saved` failed; whether it was saved.
    bool Saved(const SaveResult& saved);

    // Another copy of the game is running on the same content tree: the player is told, then the
    // program ends.
    void AlreadyRunning(const std::string& productName);

    // Information the player should have (a limit reached); the program goes on.
    void Inform(const std::string& title, const std::string& text);

    // A Yes/No question whose default answer is No, preceded by the question beep.
    bool AskYesNo(const std::string& title, const std::string& text);

    // True once a fatal report has asked the program to end.
    bool ProgramEnded() const { return ended_; }

    platform::DialogService& dialogs() { return dialogs_; }

  private:
    void End();

    platform::DialogService& dialogs_;
    std::function<void()> endProgram_;
    bool ended_ = false;
};

} // namespace game::inline content
