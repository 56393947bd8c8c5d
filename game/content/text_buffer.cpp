// Loading a tagged text file, searching for keys, reading quoted values and numbers, and patching
// bytes in place.

#include "game/content/text_buffer.h"

#include "platform/system/regular_file.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace game::inline content {

// All TEXT_BUFFER_SIZE bytes are allocated once, and every load copies into them.
TextBuffer::TextBuffer() : bytes_(std::make_unique<char[]>(TEXT_BUFFER_SIZE)) {}

TextBuffer::TextBuffer(const TextBuffer& other) : TextBuffer() {
    *this = other;
}

TextBuffer& TextBuffer::operator=(const TextBuffer& other) {
    if (this != &other) {
        // A moved-from buffer holds no storage, so assigning into one allocates again before
        // copying.
        if (!bytes_) {
            bytes_ = std::make_unique<char[]>(TEXT_BUFFER_SIZE);
        }
        // The whole buffer is copied, bytes past end() included, so the copy is byte-for-byte the
        // same.
        std::memcpy(bytes_.get(), other.bytes_.get(), TEXT_BUFFER_SIZE);
        end_ = other.end_;
        read_ = other.read_;
    }
    return *this;
}

TextBuffer::LoadResult TextBuffer::LoadTextFile(const std::filesystem::path& path) {
    std::string bytes;
    switch (platform::ReadRegularFile(path, TEXT_BUFFER_SIZE, bytes)) {
    case platform::ReadResult::Read:
        return LoadBytes(bytes);
    case platform::ReadResult::TooLarge:
        return LoadResult::TooLong;
    case platform::ReadResult::Missing:
        return LoadResult::Missing;
    case platform::ReadResult::NotRegular:
        return LoadResult::NotRegular;
    default:
        return LoadResult::Unreadable;
    }
}

TextBuffer::LoadResult TextBuffer::LoadBytes(std::string_view bytes) {
    // The check happens before copying, so a refused load keeps the earlier contents and
    // positions.
    if (bytes.size() > TEXT_BUFFER_SIZE) {
        return LoadResult::TooLong;
    }
    std::memcpy(bytes_.get(), bytes.data(), bytes.size());
    end_ = bytes.size();
    read_ = 0;
    return LoadResult::Loaded;
}

bool TextBuffer::FindKey(std::string_view key) {
    read_ = 0;
    if (key.empty()) {
        return true;
    }
    std::size_t matched = 0;
    // For "*NOTES=" (7 characters), it returns once the six characters "*NOTES" have matched, with
    // the read position on the '='. In the text "**NOTES=", the second '*' breaks the match and is
    // skipped, so the key is not found.
    while (read_ < end_) {
        if (bytes_[read_] == key[matched]) {
            ++matched;
            ++read_;
            // The key's final character is never compared (a one-character key is its own match).
            if (matched + 1 >= key.size()) {
                return true;
            }
        } else {
            matched = 0;
            ++read_;
        }
    }
    return false;
}

std::optional<TextBuffer::QuotedValue> TextBuffer::ReadQuotedAt() {
    while (read_ < end_ && bytes_[read_] != '"') {
        ++read_;
    }
    if (read_ >= end_) {
        read_ = end_;
        return std::nullopt;
    }
    ++read_;
    const std::size_t start = read_;
    while (read_ < end_ && bytes_[read_] != '"') {
        ++read_;
    }
    // closed is false when the end came before a closing quote; the read position then stays at
    // end().
    QuotedValue value{start, std::string(bytes_.get() + start, read_ - start), read_ < end_};
    if (value.closed) {
        ++read_;
    }
    return value;
}

std::string TextBuffer::ReadQuoted() {
    auto value = ReadQuotedAt();
    return value ? std::move(value->text) : std::string();
}

std::optional<std::int32_t> TextBuffer::ReadNumber() {
    auto isDigit = [this](std::size_t p) { return bytes_[p] >= '0' && bytes_[p] <= '9'; };
    while (read_ < end_ && !isDigit(read_)) {
        ++read_;
    }
    if (read_ >= end_) {
        return std::nullopt;
    }
    // Accumulating in 64 bits and checking after each digit catches any value past the 32-bit
    // maximum. The run is still read to its end, so the read position lands past all of its
    // digits.
    std::int64_t value = 0;
    bool overflow = false;
    while (read_ < end_ && isDigit(read_)) {
        value = value * 10 + (bytes_[read_] - '0');
        if (value > std::numeric_limits<std::int32_t>::max()) {
            overflow = true;
            value = 0;
        }
        ++read_;
    }
    if (overflow) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::optional<TextBuffer::NumberField> TextBuffer::ReadNumberField(std::size_t width) {
    // The first digit's position is found here because ReadNumber leaves the read position after
    // the digits. With width 6, "42" needs four spaces after it inside the buffer: "42    x"
    // passes and "42  x" does not.
    std::size_t start = read_;
    while (start < end_ && (bytes_[start] < '0' || bytes_[start] > '9')) {
        ++start;
    }
    const auto value = ReadNumber();
    if (!value || read_ - start > width || start + width > end_) {
        return std::nullopt;
    }
    for (std::size_t p = read_; p < start + width; ++p) {
        if (bytes_[p] != ' ') {
            return std::nullopt;
        }
    }
    return NumberField{start, *value};
}

void TextBuffer::SetReadPosition(std::size_t position) {
    read_ = std::min(position, end_);
}

bool TextBuffer::Put(std::size_t position, std::string_view text) {
    // Written as a subtraction so that position + size cannot overflow; position <= end() <=
    // TEXT_BUFFER_SIZE keeps the subtraction from wrapping.
    if (position > end_ || text.size() > TEXT_BUFFER_SIZE - position) {
        return false;
    }
    std::memcpy(bytes_.get() + position, text.data(), text.size());
    end_ = std::max(end_, position + text.size());
    return true;
}

std::size_t TextBuffer::WrittenLength() const {
    for (std::size_t p = 0; p < end_; ++p) {
        if (bytes_[p] == '@' && (p == 0 || bytes_[p - 1] == '\n')) {
            // p + 3 covers the '@' and its CR LF, capped at end() for a file that stops sooner.
            return std::min(p + 3, end_);
        }
    }
    return end_;
}

std::string MessageBuffer::GetMessage(std::string_view key) {
    // A missing key leaves the read position at end(), so ReadQuoted finds no quote and returns an
    // empty text.
    FindKey(key);
    return ReadQuoted();
}

} // namespace game::inline content
