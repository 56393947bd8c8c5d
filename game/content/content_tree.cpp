// Opening the content tree: the content folder, the control file, the tree's lock, the viewed
// count and the messages; and loading its files with every failure reported.

#include "game/content/content_tree.h"

#include "game/content/interrupted_puzzles.h"
#include "game/content/puzzle_list.h"
#include "platform/system/file_entry.h"
#include "platform/system/leftover_saves.h"

namespace game::inline content {

namespace {
constexpr const char* DIRECTORY_FILE = "directoryname.txt";
constexpr const char* CONTROL_FILE = "controlfile.txt";
constexpr const char* MESSAGE_FILE = "ingametext.txt";

// Why a file could not be loaded, for the message that names it: what stands at a missing file's
// name is told too, as a link whose target is gone looks like no file at all.
std::string UnusableFileReason(TextBuffer::LoadResult loaded, const std::filesystem::path& path) {
    switch (loaded) {
    case TextBuffer::LoadResult::Missing:
        return platform::EntryProblem(path);
    case TextBuffer::LoadResult::NotRegular:
        return "it is not a plain file";
    case TextBuffer::LoadResult::TooLong:
        return "it is longer than 64000 bytes";
    default:
        return "it cannot be read";
    }
}

// A content folder is one plain name below ../content.
bool IsPlainFolderName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos;
}
} // namespace

ContentTree::ContentTree(platform::DialogService& dialogs, platform::ShellService& shell,
                         std::function<void()> endProgram)
    : problems_(dialogs, std::move(endProgram)), shell_(shell) {}

bool ContentTree::Open(const std::filesystem::path& workingDirectory) {
    workingDirectory_ = workingDirectory;
    if (!LocateContentDir() || !ReadControlFile() || !LockTree()) {
        return false;
    }
    RemoveLeftoverSaves();
    if (!ReadViewedCount()) {
        return false;
    }
    ListInterruptedNewPuzzles(*this);
    const auto messageFile = Path(MESSAGE_FILE);
    const TextBuffer::LoadResult loaded = messages_.LoadMessageFile(messageFile);
    if (loaded != TextBuffer::LoadResult::Loaded) {
        problems_.FileAccessProblem(messageFile, UnusableFileReason(loaded, messageFile));
        return false;
    }
    return true;
}

std::filesystem::path ContentTree::Path(std::string_view relative) const {
    return workingDirectory_ / contentDir_ / relative;
}

bool ContentTree::LoadTextFile(TextBuffer& buffer, const std::filesystem::path& path) {
    if (problems_.ProgramEnded()) {
        return false;
    }
    const TextBuffer::LoadResult loaded = buffer.LoadTextFile(path);
    if (loaded != TextBuffer::LoadResult::Loaded) {
        problems_.FileAccessProblem(path, UnusableFileReason(loaded, path));
        return false;
    }
    return true;
}

bool ContentTree::LoadPuzzleFile(TextBuffer& buffer, const std::filesystem::path& path) {
    if (problems_.ProgramEnded()) {
        return false;
    }
    const TextBuffer::LoadResult loaded = buffer.LoadTextFile(path);
    if (loaded != TextBuffer::LoadResult::Loaded) {
        return BadPuzzleFile(path, UnusableFileReason(loaded, path));
    }
    return true;
}

bool ContentTree::BadPuzzleFile(const std::filesystem::path& path, const std::string& detail) {
    problems_.BadPuzzleFile(path, detail);
    return false;
}

// Two copies of the game on one tree would each write back what they read, losing the other's
// changes. The lock is on the tree's folder itself, which works on read-only media too and which
// nothing planted in the tree can take the place of.
bool ContentTree::LockTree() {
    lock_.emplace(Path(""), std::chrono::milliseconds(0), platform::FileLock::On::Folder);
    switch (lock_->state()) {
    case platform::FileLock::State::Held:
        return true;
    case platform::FileLock::State::HeldElsewhere:
        lock_.reset();
        problems_.AlreadyRunning(ProductName().empty() ? "Gridlark" : ProductName());
        return false;
    case platform::FileLock::State::NoLockFile:
        break;
    }
    lock_.reset();
    return true;
}

// Saves killed mid-way leave their temporary files in the tree's folder and its puzzle folders;
// without this they would pile up for ever.
void ContentTree::RemoveLeftoverSaves() {
    const std::filesystem::path root = Path("");
    platform::RemoveLeftoverSaves(root);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(root, error)) {
        if (entry.symlink_status(error).type() == std::filesystem::file_type::directory) {
            platform::RemoveLeftoverSaves(entry.path());
        }
    }
}

bool ContentTree::BadContent(const std::filesystem::path& path, const std::string& detail) {
    problems_.BadContent(path, detail);
    return false;
}

bool ContentTree::LocateContentDir() {
    TextBuffer buffer;
    const auto path = workingDirectory_ / DIRECTORY_FILE;
    if (!LoadTextFile(buffer, path)) {
        return false;
    }
    buffer.FindKey("#DIRECTORY=");
    const std::string folder = buffer.ReadQuoted();
    if (!IsPlainFolderName(folder)) {
        return BadContent(path, "no plain folder name after #DIRECTORY=");
    }
    contentDir_ = "../content/" + folder;
    return true;
}

bool ContentTree::ReadControlFile() {
    TextBuffer buffer;
    const auto path = Path(CONTROL_FILE);
    if (!LoadTextFile(buffer, path)) {
        return false;
    }
    std::string error;
    auto control = ParseControlFile(buffer, error);
    if (!control) {
        return BadContent(path, error);
    }
    control_ = std::move(*control);
    return true;
}

bool ContentTree::ReadViewedCount() {
    // Both editions read the list at start-up; only the fixed-pack one keeps a count in it.
    viewedCount_ = 0;
    TextBuffer buffer;
    const auto path = Path(PUZZLE_LIST_FILE);
    if (!LoadTextFile(buffer, path)) {
        return false;
    }
    if (IsEndlessEdition()) {
        return true;
    }
    std::string error;
    auto count = game::ReadViewedCount(buffer, error);
    if (!count) {
        return BadContent(path, error);
    }
    viewedCount_ = *count;
    return true;
}

void ContentTree::OpenDocument(const std::filesystem::path& path) {
    if (shell_.Open(path.string()) == platform::ShellOpenResult::NoAssociation) {
        problems_.Inform("Please install Adobe Acrobat Reader",
                         ProductName() + " requires Adobe Acrobat Reader to be installed. ");
    }
}

} // namespace game::inline content
