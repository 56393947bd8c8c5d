// An image file read in two steps: its head to learn its kind and how much of it can matter, then
// no more than that.
#include "pdfwriter/writer/image_file.h"

#include "pdfwriter/writer/image_readers.h"

#include <algorithm>
#include <fstream>

namespace pdfwriter {

namespace {

// Appends up to `count` more bytes of `in` to `bytes`.
void ReadMore(std::ifstream& in, std::vector<uint8_t>& bytes, size_t count) {
    size_t had = bytes.size();
    bytes.resize(had + count);
    in.read(reinterpret_cast<char*>(bytes.data() + had), static_cast<std::streamsize>(count));
    bytes.resize(had + static_cast<size_t>(in.gcount()));
}

} // namespace

std::optional<std::vector<uint8_t>> ReadImageFile(const std::filesystem::path& path,
                                                  std::string& refusal) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return Refuse(&refusal, std::filesystem::exists(path, error) ? "not a regular file"
                                                                     : "file not found");
    }
    // The size as the file system gives it now only spares reading into memory that stays unused:
    // every read is still bounded by the header.
    uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        return Refuse(&refusal, "file cannot be read");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Refuse(&refusal, "file cannot be read");
    }
    std::vector<uint8_t> bytes;
    ReadMore(in, bytes, static_cast<size_t>(std::min<uintmax_t>(size, IMAGE_HEAD_BYTES)));
    auto limit = ImageFileLimit(bytes, &refusal);
    if (!limit) {
        return std::nullopt;
    }
    size_t wanted = static_cast<size_t>(std::min<uintmax_t>(size, *limit));
    if (wanted > bytes.size() && in) {
        ReadMore(in, bytes, wanted - bytes.size());
    }
    if (in.bad()) {
        return Refuse(&refusal, "file cannot be read");
    }
    return bytes;
}

} // namespace pdfwriter
