// The content tree beside the program, opened once a run: its folder, control and message files,
// and the reports on its files.

#pragma once

#include "game/content/content_problems.h"
#include "game/content/control_file.h"
#include "game/content/text_buffer.h"
#include "platform/system/dialog_service.h"
#include "platform/system/file_lock.h"
#include "platform/system/shell_service.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game::inline content {

// The content tree beside the program: where it is, what its control and message files say, and
// the services through which its files are reported on and its documents opened. One object per
// running game; the puzzle, list and profile operations take it.
//
// Every failure to read a content file is reported through problems() (which ends the program)
// and makes the operation return false; a caller stops at the first false.
class ContentTree {
  public:
    ContentTree(platform::DialogService& dialogs, platform::ShellService& shell,
                std::function<void()> endProgram);
    ContentTree(const ContentTree&) = delete;
    ContentTree& operator=(const ContentTree&) = delete;

    // Start-up: reads `directoryname.txt` in `workingDirectory` (the program's folder), which names
    // the content folder under `../content/`; then `controlfile.txt`; takes the tree's lock (a
    // second copy of the game on the same tree is told so and ends); removes the temporary files
    // of saves killed mid-way (platform::RemoveLeftoverSaves); then reads the viewed count of
    // the fixed-pack edition from `puzzlelist.txt` and `ingametext.txt` into the message buffer.
    bool Open(const std::filesystem::path& workingDirectory);

    // "../content/" followed by the folder named in `directoryname.txt`; no trailing separator.
    const std::string& ContentDir() const { return contentDir_; }
    // A file of the tree, as a path usable from this process: `relative` may name a subfolder
    // ("Book1/template.dat").
    std::filesystem::path Path(std::string_view relative) const;

    const ControlFile& Control() const { return control_; }
    const std::string& ProductName() const { return control_.productName; }
    bool IsEndlessEdition() const { return control_.IsEndlessEdition(); }

    // A text of the message file; empty when its key is absent.
    std::string GetMessage(std::string_view key) { return messages_.GetMessage(key); }

    // Puzzles viewed, counted and stored by the fixed-pack edition only (0 in the endless one).
    int ViewedCount() const { return viewedCount_; }
    void SetViewedCount(int count) { viewedCount_ = count; }

    // Loads a file of the tree into `buffer`; reports the "File Access Problem" on failure.
    bool LoadTextFile(TextBuffer& buffer, const std::filesystem::path& path);
    // Reports a file that breaks the content rules (see ContentProblems::BadContent); returns false
    // so a parser can `return tree.BadContent(...)`.
    bool BadContent(const std::filesystem::path& path, const std::string& detail);

    // The same for one puzzle's file or a type's template: the player is told what is wrong with
    // it (ContentProblems::BadPuzzleFile) and the program goes on without it.
    bool LoadPuzzleFile(TextBuffer& buffer, const std::filesystem::path& path);
    bool BadPuzzleFile(const std::filesystem::path& path, const std::string& detail);

    // Opens a document in the desktop's viewer. With no viewer for its type the player is told
    // that ProductName() requires Adobe Acrobat Reader; other failures are ignored.
    void OpenDocument(const std::filesystem::path& path);

    ContentProblems& problems() { return problems_; }

  private:
    bool LocateContentDir();
    bool ReadControlFile();
    bool ReadViewedCount();
    bool LockTree();
    void RemoveLeftoverSaves();

    ContentProblems problems_;
    platform::ShellService& shell_;
    std::filesystem::path workingDirectory_;
    std::string contentDir_;
    ControlFile control_;
    MessageBuffer messages_;
    int viewedCount_ = 0;
    std::optional<platform::FileLock> lock_; // held while the game runs on this tree
};

} // namespace game::inline content
