// Reading and writing files that come from outside safely, and saying why a write failed.

#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::inline system {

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

// A regular file (a symbolic link to one is followed) opened for reading in as many steps as its
// format needs, without blocking: a FIFO or device is refused, never waited on.
class RegularFileReader {
  public:
    // Open when `result` is Read; Missing, NotRegular or Unreadable otherwise.
    RegularFileReader(const std::filesystem::path& path, ReadResult& result);
    // The size the file system gave when it was opened; the file may change after.
    std::uintmax_t size() const { return size_; }
    // Reads the next `count` bytes into `into`, fewer only at the file's end: how many, or nothing
    // on a read error.
    std::optional<std::size_t> Read(void* into, std::size_t count);

  private:
    FileDescriptor in_;
    std::uintmax_t size_ = 0;
};

// Reads a regular file (a symbolic link to one is followed) of at most `limit` bytes into
// `bytes`. Anything else leaves `bytes` empty: Missing when nothing is there, NotRegular for a
// folder, FIFO or device, TooLarge past the limit, Unreadable otherwise.
ReadResult ReadRegularFile(const std::filesystem::path& path, std::size_t limit,
                           std::string& bytes);

// What became of a write: 0 when the file holds the new bytes, otherwise the errno that stopped it
// or one of the reasons below, which no errno value can be.
inline constexpr int NOT_A_FILE = -1;       // something other than a regular file has the name
inline constexpr int FILE_READ_ONLY = -2;   // the file's permissions keep it as it is
inline constexpr int FOLDER_READ_ONLY = -3; // the folder cannot take a new file beside it
struct WriteResult {
    int error = 0;
    explicit operator bool() const { return error == 0; }
};

// Why a write failed, in a player's words where the reason is a common one ("the disk is full",
// "the folder is read-only", "the name is too long"), otherwise the system's English text for the
// errno value, whatever the user's locale: the game's own messages are English.
std::string ErrorText(int error);

} // namespace platform::inline system
