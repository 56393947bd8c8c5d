// The caller's write function behind a stdio stream (fopencookie): the writer keeps one kind of
// output, and the function's failure reaches it as the failed write's errno.
#include "pdfwriter/capi/write_function_stream.h"

#include <cerrno>
#include <new>
#include <sys/types.h>

namespace pdfwriter::inline capi {

namespace {

struct WriteFunction {
    folivex_write_function write;
    void* userData;
};

ssize_t Write(void* cookie, const char* bytes, size_t size) {
    const auto* target = static_cast<const WriteFunction*>(cookie);
    const int error =
        target->write(target->userData, reinterpret_cast<const unsigned char*>(bytes), size);
    if (error == 0) {
        return static_cast<ssize_t>(size);
    }
    errno = error > 0 ? error : EIO;
    // Nothing written: the stream marks itself failed.
    return 0;
}

int Close(void* cookie) {
    delete static_cast<WriteFunction*>(cookie);
    return 0;
}

} // namespace

std::FILE* OpenWriteFunction(folivex_write_function write, void* userData) {
    auto* target = new (std::nothrow) WriteFunction{write, userData};
    if (target == nullptr) {
        return nullptr;
    }
    std::FILE* stream = fopencookie(target, "w", {nullptr, Write, nullptr, Close});
    if (stream == nullptr) {
        delete target;
        return nullptr;
    }
    // The writer hands over a page at a time already: a buffer here would only copy it again.
    std::setvbuf(stream, nullptr, _IONBF, 0);
    return stream;
}

} // namespace pdfwriter::inline capi
