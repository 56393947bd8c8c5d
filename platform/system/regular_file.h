#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Files that come from outside are read and written only through these: nothing blocks on a FIFO
// or a device, nothing is read past what its format allows, and nothing is written through a link
// someone planted beside the file.

// A file descriptor closed when it goes out of scope.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now; false when the close reported a failed write.
    bool Close();

  private:
    int fd_;
};

// Writes all of `bytes` to `fd`, going on after interrupted or short writes; false on an error.
bool WriteAll(int fd, std::string_view bytes);

enum class ReadResult { Read, Missing, NotRegular, TooLarge, Unreadable };

// Reads a regular file (a symbolic link to one is followed) of at most `limit` bytes into
// `bytes`. Anything else leaves `bytes` empty: Missing when nothing is there, NotRegular for a
// folder, FIFO or device, TooLarge past the limit, Unreadable otherwise.
ReadResult ReadRegularFile(const std::filesystem::path& path, std::size_t limit,
                           std::string& bytes);

// What became of a write: 0 when the file holds the new bytes, otherwise the errno that stopped it
// (NOT_A_FILE when something other than a regular file has the name).
inline constexpr int NOT_A_FILE = -1;
struct WriteResult {
    int error = 0;
    explicit operator bool() const { return error == 0; }
};

// The system's English text for an errno value (or NOT_A_FILE), whatever the user's locale: the
// game's own messages are English.
std::string ErrorText(int error);

// Replaces a file's contents with `bytes` all at once. The bytes go to a new temporary file beside
// the file, created under a unique name that no one can have planted, which is flushed and then
// renamed over the file; a file that did not exist yet is created that way too. When the final
// name is a symbolic link the file it points at is replaced, so a link made on purpose keeps
// working. The file keeps its permission bits. A file the user may not write is left alone
// (false). Where the folder cannot take a new file but the file itself is writable, the bytes are
// written in place. Any failure leaves the old file as it was, as far as the system allows, and no
// temporary file behind.
WriteResult ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes);

// Creates a new file holding `bytes`; refused (false) when anything, a link included, already
// has that name. A failed write removes what it created.
bool CreateNewFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace platform
