// An image file read in two steps: its head to learn its kind and how much of it can matter, then
// no more than that.
#include "pdfwriter/writer/image_file.h"

#include "pdfwriter/writer/image_readers.h"
#include "platform/system/regular_file.h"

#include <algorithm>

namespace pdfwriter::inline writer {

namespace {

// Appends up to `count` more bytes of `in` to `bytes`; false on a read error.
bool ReadMore(platform::RegularFileReader& in, std::vector<uint8_t>& bytes, size_t count) {
    const size_t had = bytes.size();
    bytes.resize(had + count);
    const auto got = in.Read(bytes.data() + had, count);
    bytes.resize(had + got.value_or(0));
    return got.has_value();
}

} // namespace

std::optional<std::vector<uint8_t>> ReadImageFile(const std::filesystem::path& path,
                                                  std::string& refusal) {
    platform::ReadResult opened;
    platform::RegularFileReader in(path, opened);
    switch (opened) {
    case platform::ReadResult::Read:
        break;
    case platform::ReadResult::Missing:
        return Refuse(&refusal, "file not found");
    case platform::ReadResult::NotRegular:
        return Refuse(&refusal, "not a regular file");
    default:
        return Refuse(&refusal, "file cannot be read");
    }
    // The size as the file system gives it now only spares reading into memory that stays unused:
    // every read is still bounded by the header.
    std::vector<uint8_t> bytes;
    if (!ReadMore(in, bytes,
                  static_cast<size_t>(std::min<uintmax_t>(in.size(), IMAGE_HEAD_BYTES)))) {
        return Refuse(&refusal, "file cannot be read");
    }
    auto limit = ImageFileLimit(bytes, &refusal);
    if (!limit) {
        return std::nullopt;
    }
    size_t wanted = static_cast<size_t>(std::min<uintmax_t>(in.size(), *limit));
    if (wanted > bytes.size() && !ReadMore(in, bytes, wanted - bytes.size())) {
        return Refuse(&refusal, "file cannot be read");
    }
    return bytes;
}

} // namespace pdfwriter::inline writer
