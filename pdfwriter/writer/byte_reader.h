// Bounds-checked reads of integers from font and image files, whose bytes are never trusted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace pdfwriter::inline writer {

// Big- and little-endian reads from outside bytes. A read past the end yields 0 and marks the
// reader failed, so a parser can read a whole record and check once.
class ByteReader {
  public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    bool Has(size_t offset, size_t length) const {
        return offset <= bytes_.size() && length <= bytes_.size() - offset;
    }
    uint8_t U8(size_t offset) { return Has(offset, 1) ? bytes_[offset] : Fail(); }
    uint16_t U16(size_t offset) {
        return Has(offset, 2) ? static_cast<uint16_t>(bytes_[offset] << 8 | bytes_[offset + 1])
                              : Fail();
    }
    int16_t S16(size_t offset) { return static_cast<int16_t>(U16(offset)); }
    uint32_t U32(size_t offset) {
        return Has(offset, 4)
                   ? static_cast<uint32_t>(bytes_[offset]) << 24 |
                         static_cast<uint32_t>(bytes_[offset + 1]) << 16 |
                         static_cast<uint32_t>(bytes_[offset + 2]) << 8 | bytes_[offset + 3]
                   : Fail();
    }
    uint16_t U16LE(size_t offset) {
        return Has(offset, 2) ? static_cast<uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8)
                              : Fail();
    }
    uint32_t U32LE(size_t offset) {
        return Has(offset, 4) ? static_cast<uint32_t>(U16LE(offset)) |
                                    static_cast<uint32_t>(U16LE(offset + 2)) << 16
                              : Fail();
    }

    bool failed() const { return failed_; }
    size_t size() const { return bytes_.size(); }
    std::span<const uint8_t> bytes() const { return bytes_; }

  private:
    uint8_t Fail() {
        failed_ = true;
        return 0;
    }
    std::span<const uint8_t> bytes_;
    bool failed_ = false;
};

} // namespace pdfwriter::inline writer
