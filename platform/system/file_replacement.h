// The one way every writer of a file that may already hold someone's data replaces it: the new
// version is written whole beside it, then put in its place.

#pragma once

// A kill, a full disk or a failed write at any moment leaves the old file or the whole new one,
// never a part.

#include "platform/system/regular_file.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform::inline system {

// A new version of one file, written under a temporary name beside it. Nothing changes at the
// file's name until Commit succeeds; an object dropped without a successful Commit removes its
// temporary file.
//
// The temporary name is `<file>.saving-<PID>-<N>`, created with O_EXCL and never through a link,
// with the file's part cut short (at a character's boundary) where the whole would pass the
// folder's name limit; RemoveLeftoverSaves sweeps those of processes that have ended. When the
// final name is a symbolic link, the file it points at is replaced, so a link made on purpose
// keeps working. Output is opened without blocking and must be a regular file or nothing: a FIFO,
// a device or a folder at the name is refused at once.
class FileReplacement {
  public:
    enum class Placing {
        Replace, // takes the place of the regular file there (a link's target), or of nothing
        Entry,   // takes the name from whatever holds it when it is committed, never followed
        New,     // refused when anything, a link included, has the name when it is committed
    };

    FileReplacement(const std::filesystem::path& path, Placing placing = Placing::Replace);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Whether the temporary file is open, and why not. A file the user may not write is refused
    // (FILE_READ_ONLY), and a folder that cannot take a new file (FOLDER_READ_ONLY, or the
    // system's reason): the old file is then never written over in place.
    WriteResult opened() const { return opened_; }
    // The temporary file's descriptor while it is open, for writers that stream into it.
    int fd() const { return out_ ? out_->get() : -1; }
    // The file's final name (a link's target when the name was a link).
    const std::filesystem::path& target() const { return target_; }

    // Writes bytes to the temporary file; the first failure is kept and returned by Commit.
    WriteResult Write(std::string_view bytes);
    // A stdio stream onto the temporary file, for writers that stream into it; null when the file
    // is not open or no stream can be made. The caller closes it, and checks that close, before
    // Commit.
    std::FILE* OpenStream();

    // Flushes the temporary file, gives it the old file's permission bits, and puts it in the
    // file's place. Once it has failed, or been refused at the start, it reports the same reason.
    WriteResult Commit();

  private:
    void Abandon();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    Placing placing_;
    std::optional<FileDescriptor> out_;
    WriteResult opened_;
    WriteResult written_;          // the first failure of a write, flush or rename
    std::optional<unsigned> mode_; // the old file's permission bits, when there was one
};

// Replaces a file's contents with `bytes` all at once through a FileReplacement; a file that did
// not exist yet is created that way too. Any failure leaves the old file as it was and no
// temporary file behind.
WriteResult ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes);

// Creates a new file holding `bytes`, placed only once complete; refused (EEXIST) when anything,
// a link included, already has that name.
WriteResult CreateNewFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace platform::inline system
