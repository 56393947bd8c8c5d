// The buffer every content text file is read, searched and patched in.

#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game::inline content {

// Every content text file is at most this many bytes.
inline constexpr std::size_t TEXT_BUFFER_SIZE = 64000;

// The buffer through which a tagged text file is read, searched, patched in place and written
// back. A tagged text file holds keys such as `#PRODUCTNAME=` followed by values: a quoted value
// (everything between the next two double quotes, no escapes) or a number (the next run of
// decimal digits, everything before it skipped).
//
// Positions count from 0. `end()` is one past the last byte of the file last loaded; the read
// position lies between 0 and `end()`. Loading a shorter file leaves the bytes of an earlier,
// longer one behind `end()`, and nothing ever reads them.
class TextBuffer {
  public:
    enum class LoadResult { Loaded, Missing, NotRegular, Unreadable, TooLong };

    TextBuffer();
    TextBuffer(const TextBuffer& other);
    TextBuffer& operator=(const TextBuffer& other);
    TextBuffer(TextBuffer&&) noexcept = default;
    TextBuffer& operator=(TextBuffer&&) noexcept = default;

    // Reads the whole file and puts the read position at 0. Only a regular file is read (a folder,
    // FIFO or device is NotRegular); one longer than TEXT_BUFFER_SIZE bytes is refused (TooLong); a
    // failed load leaves the buffer as it was.
    LoadResult LoadTextFile(const std::filesystem::path& path);
    // The same for bytes already in memory (tests, fuzzing, templates built in code).
    LoadResult LoadBytes(std::string_view bytes);

    // Searches from the start for `key` without its final character, which is never compared.
    // Found: the read position stands on the byte that would hold that final character (the `=`
    // of most keys), and the result is true. Not found: the read position is `end()`.
    // A byte that breaks a partial match is not tried again as the key's first character.
    bool FindKey(std::string_view key);

    // The next quoted value from the read position. Nothing quoted before the end gives an empty
    // text; a value left open at the end is returned as far as it goes. The read position moves
    // just past the closing quote, or to the end.
    std::string ReadQuoted();

    // Like ReadQuoted, but also reports where the value's first byte lies; nullopt when no opening
    // quote remains.
    struct QuotedValue {
        std::size_t start;
        std::string text;
        bool closed;
    };
    std::optional<QuotedValue> ReadQuotedAt();

    // The next run of decimal digits from the read position. Everything before it is skipped (so
    // numbers are unsigned); the read position stays on the first byte after the digits. nullopt
    // when no digit remains before the end or the value does not fit 32-bit signed arithmetic.
    std::optional<std::int32_t> ReadNumber();

    // A number a writer later patches in place with `width` digits: the next number as ReadNumber
    // reads it, where writing `width` digits at its first digit replaces it and nothing else (it
    // has at most `width` digits, and spaces after it make up the rest). nullopt otherwise.
    struct NumberField {
        std::size_t start;
        std::int32_t value;
    };
    std::optional<NumberField> ReadNumberField(std::size_t width);

    std::size_t end() const { return end_; }
    std::size_t readPosition() const { return read_; }
    // Clamped to end().
    void SetReadPosition(std::size_t position);

    // Byte access within [0, end()).
    char At(std::size_t position) const { return bytes_[position]; }
    std::string_view Text() const { return {bytes_.get(), end_}; }

    // Overwrites bytes starting at `position`, extending end() when they reach past it. Refused
    // (false, nothing written) when the bytes would start past end() or not fit the buffer.
    bool Put(std::size_t position, std::string_view text);

    // Position of the first `@` that starts a line, and the length a writer copies: through the
    // `@` and the two bytes after it (its CR LF), or the whole text when there is no `@` line.
    std::size_t WrittenLength() const;

  private:
    std::unique_ptr<char[]> bytes_;
    std::size_t end_ = 0;
    std::size_t read_ = 0;
};

// The second buffer, loaded once with the message file and never reloaded.
class MessageBuffer : public TextBuffer {
  public:
    LoadResult LoadMessageFile(const std::filesystem::path& path) { return LoadTextFile(path); }
    // FindKey and ReadQuoted; an absent key gives an empty text.
    std::string GetMessage(std::string_view key);
};

} // namespace game::inline content
