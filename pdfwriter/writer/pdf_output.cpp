// The output buffer that doubles as it fills, stream bytes pooled before each deflate call, and
// write errors kept so that one short write fails the whole document.
#include "pdfwriter/writer/pdf_output.h"

#include "pdfwriter/writer/rc4_cipher.h"

#include <cerrno>
#include <cstring>

namespace pdfwriter::inline writer {

namespace {
constexpr size_t INITIAL_CAPACITY = 65536;
} // namespace

// compressBound gives the worst-case size, so one compress2 call always has room; the vector is
// then cut to the bytes produced. An empty result means compression failed.
std::vector<uint8_t> Compress(const uint8_t* data, size_t length) {
    uLongf size = compressBound(static_cast<uLong>(length));
    std::vector<uint8_t> compressed(size);
    if (compress2(compressed.data(), &size, data, static_cast<uLong>(length), FLATE_LEVEL) !=
        Z_OK) {
        return {};
    }
    compressed.resize(size);
    return compressed;
}

PdfOutput::PdfOutput(std::FILE* file)
    : file_(file), buffer_(new uint8_t[INITIAL_CAPACITY]), capacity_(INITIAL_CAPACITY) {}

// A stream left open still holds zlib state, which is released here.
PdfOutput::~PdfOutput() {
    if (compressing_) {
        deflateEnd(&zstream_);
    }
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

void PdfOutput::Reserve(size_t length) {
    if (capacity_ - used_ >= length) {
        return;
    }
    size_t capacity = capacity_;
    // Capacity doubles until the request fits. With 60000 of 65536 bytes used, asking for 10000
    // more gives 131072. Only the used bytes are copied.
    while (capacity - used_ < length) {
        capacity *= 2;
    }
    std::unique_ptr<uint8_t[]> grown(new uint8_t[capacity]);
    std::memcpy(grown.get(), buffer_.get(), used_);
    buffer_ = std::move(grown);
    capacity_ = capacity;
}

void PdfOutput::Write(const void* data, size_t length) {
    if (length == 0) {
        return;
    }
    // Gathering is checked first, so gathered bytes skip both the compressor and the buffer and do
    // not move Offset.
    if (gathering_) {
        gathered_.append(static_cast<const char*>(data), length);
        return;
    }
    if (compressing_) {
        // Pooled bytes reach the compressor before anything newer, which keeps the order. With
        // 16000 pooled and 500 more arriving, the 16000 are deflated first and then the 500 are
        // copied in.
        if (pendingUsed_ + length > PENDING_SIZE) {
            DeflatePending();
        }
        // A write as large as the pool goes straight to deflate, and the pool is empty by then.
        if (length >= PENDING_SIZE) {
            Deflate(static_cast<const uint8_t*>(data), length, Z_NO_FLUSH);
        } else {
            std::memcpy(pending_.get() + pendingUsed_, data, length);
            pendingUsed_ += length;
        }
        return;
    }
    Reserve(length);
    std::memcpy(buffer_.get() + used_, data, length);
    used_ += length;
}

void PdfOutput::Format(std::string_view format, std::initializer_list<FormatArg> args) {
    // scratch_ is reused, so once it has grown each call avoids a fresh allocation.
    scratch_.clear();
    AppendFormatted(scratch_, format, args);
    Write(scratch_);
}

void PdfOutput::Deflate(const uint8_t* data, size_t length, int flush) {
    zstream_.next_in = const_cast<Bytef*>(data);
    zstream_.avail_in = static_cast<uInt>(length);
    // A first guess at the room the output needs; the loop grows the buffer whenever deflate fills
    // it.
    Reserve(length / 4 + 16);
    for (;;) {
        if (used_ == capacity_) {
            Reserve(128);
        }
        size_t room = capacity_ - used_;
        zstream_.next_out = buffer_.get() + used_;
        zstream_.avail_out = static_cast<uInt>(room);
        int result = deflate(&zstream_, flush);
        size_t produced = room - zstream_.avail_out;
        // Only the bytes just produced are enciphered, in output order, so the cipher sees the
        // stream as one continuous run.
        if (cipher_ != nullptr) {
            cipher_->Apply(buffer_.get() + used_, produced);
        }
        used_ += produced;
        if (result == Z_STREAM_END || result == Z_STREAM_ERROR) {
            return;
        }
        // Finishing must run until deflate reports Z_STREAM_END, with the buffer grown each round.
        if (flush == Z_FINISH) {
            Reserve(128);
            continue;
        }
        // Without finishing, deflate is done once it has taken all the input and left some output
        // space unused.
        if (zstream_.avail_in == 0 && zstream_.avail_out != 0) {
            return;
        }
    }
}

void PdfOutput::DeflatePending() {
    if (pendingUsed_ > 0) {
        Deflate(pending_.get(), pendingUsed_, Z_NO_FLUSH);
        pendingUsed_ = 0;
    }
}

bool PdfOutput::BeginStream(Rc4Cipher* cipher) {
    zstream_ = z_stream{};
    if (deflateInit(&zstream_, FLATE_LEVEL) != Z_OK) {
        return false;
    }
    compressing_ = true;
    cipher_ = cipher;
    // The pool is allocated once and reused by later streams.
    if (!pending_) {
        pending_.reset(new uint8_t[PENDING_SIZE]);
    }
    pendingUsed_ = 0;
    return true;
}

void PdfOutput::WriteCompressed(std::span<const uint8_t> data, Rc4Cipher* cipher) {
    // An index rather than a pointer, because Write may reallocate the buffer; the address is
    // taken after Write returns.
    size_t start = used_;
    Write(data.data(), data.size());
    if (cipher != nullptr) {
        cipher->Apply(buffer_.get() + start, data.size());
    }
}

void PdfOutput::EndStream() {
    if (!compressing_) {
        return;
    }
    // Pooled bytes go in before Z_FINISH, or they would be left out of the stream.
    DeflatePending();
    Deflate(nullptr, 0, Z_FINISH);
    deflateEnd(&zstream_);
    compressing_ = false;
    cipher_ = nullptr;
}

std::vector<uint8_t> PdfOutput::CompressGathered() {
    std::vector<uint8_t> compressed =
        Compress(reinterpret_cast<const uint8_t*>(gathered_.data()), gathered_.size());
    gathered_.clear();
    return compressed;
}

void PdfOutput::Flush() {
    // Nothing is handed over while a stream is open; its bytes stay in the buffer until EndStream.
    if (compressing_ || used_ == 0) {
        return;
    }
    // errno is cleared so that a stale value is not reported. EIO is used when the library set
    // none.
    errno = 0;
    if (!discarded_ && !failed_ && file_ != nullptr &&
        (std::fwrite(buffer_.get(), 1, used_, file_) != used_ || std::fflush(file_) != 0)) {
        failed_ = true;
        error_ = errno != 0 ? errno : EIO;
    }
    // Bytes dropped after a failure or a Discard still count, so Offset keeps matching what the
    // file would hold.
    handed_ += static_cast<int64_t>(used_);
    used_ = 0;
}

bool PdfOutput::Close() {
    // An open stream is finished first so that its bytes get flushed.
    EndStream();
    Flush();
    if (file_ != nullptr) {
        errno = 0;
        // Only the first error is kept: a close failure after a failed write leaves error_ as it
        // was.
        if (std::fclose(file_) != 0 && !failed_) {
            failed_ = true;
            error_ = errno != 0 ? errno : EIO;
        }
        // Set to null so that the destructor does not close the file again.
        file_ = nullptr;
    }
    return !failed_;
}

} // namespace pdfwriter::inline writer
