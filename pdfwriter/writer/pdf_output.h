// The byte stream of the PDF file: buffered, offset-counted, with streams compressed and
// enciphered on their way in.
#pragma once

#include "pdfwriter/writer/number_format.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include <zlib.h>

namespace pdfwriter::inline writer {

class Rc4Cipher;

inline constexpr int FLATE_LEVEL = 6;

// `length` bytes compressed as a stream compresses them: the same bytes BeginStream and Write
// would produce, for data to be written more than once.
std::vector<uint8_t> Compress(const uint8_t* data, size_t length);

// The one growing buffer the whole file passes through. While a stream is open the bytes go
// through the Flate compressor (and the cipher) into the buffer; Flush hands the buffer to the
// file. Offsets are the running byte count, never taken by seeking.
class PdfOutput {
  public:
    explicit PdfOutput(std::FILE* file);
    ~PdfOutput();
    PdfOutput(const PdfOutput&) = delete;
    PdfOutput& operator=(const PdfOutput&) = delete;

    void Write(const void* data, size_t length);
    void Write(std::string_view text) { Write(text.data(), text.size()); }
    void Format(std::string_view format, std::initializer_list<FormatArg> args);

    // Byte offset in the file of the next byte written outside a stream.
    int64_t Offset() const { return handed_ + static_cast<int64_t>(used_); }

    // Starts compressing (level FLATE_LEVEL); `cipher`, when given, enciphers every compressed run.
    bool BeginStream(Rc4Cipher* cipher);
    // Stream data compressed already (by Compress): written as it is, enciphered when `cipher` is
    // given, between the "stream" and "endstream" lines of a stream begun without BeginStream.
    void WriteCompressed(std::span<const uint8_t> data, Rc4Cipher* cipher);
    // Finishes the compressed data; the stream's bytes are then in the buffer.
    void EndStream();

    // Stream data held back to learn its compressed length before the stream is written (compact
    // output): while gathering, written bytes collect in memory, apart from the file and its
    // offsets. Gathering may stop and resume, for objects written in between.
    void Gather(bool on) { gathering_ = on; }
    // The bytes gathered so far compressed as Compress does, and forgotten.
    std::vector<uint8_t> CompressGathered();

    // Hands the buffered bytes to the file. A short write fails the document: later output is
    // dropped.
    void Flush();
    // Drops what is buffered and everything written later (a document with no page).
    void Discard() {
        used_ = 0;
        discarded_ = true;
    }
    // Flushes and closes the file; false when some of what was to be written did not reach it.
    bool Close();
    // The errno of the first failed write or close; 0 while none failed.
    int error() const { return error_; }

  private:
    void Reserve(size_t length);
    void Deflate(const uint8_t* data, size_t length, int flush);
    void DeflatePending();

    std::FILE* file_;
    std::unique_ptr<uint8_t[]> buffer_;
    size_t capacity_ = 0;
    size_t used_ = 0;
    int64_t handed_ = 0;
    bool discarded_ = false;
    bool failed_ = false;
    int error_ = 0;
    bool compressing_ = false;
    bool gathering_ = false;
    std::string gathered_;
    z_stream zstream_{};
    Rc4Cipher* cipher_ = nullptr;
    // Stream bytes gathered before they go to the compressor: one deflate call per few
    // kilobytes instead of one per operator.
    static constexpr size_t PENDING_SIZE = 16384;
    std::unique_ptr<uint8_t[]> pending_;
    size_t pendingUsed_ = 0;
    std::string scratch_;
};

} // namespace pdfwriter::inline writer
