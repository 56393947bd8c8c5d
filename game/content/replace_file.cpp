#include "game/content/replace_file.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace gridlark {

namespace {

// The old file's bytes past `from`, or nothing when it is no longer than that.
std::string OldBytesPast(const std::filesystem::path& path, std::size_t from) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {};
    }
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0));
    if (size <= from) {
        return {};
    }
    std::string tail(size - from, '\0');
    in.seekg(static_cast<std::streamoff>(from));
    in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    tail.resize(static_cast<std::size_t>(in.gcount()));
    return tail;
}

bool WriteAll(std::FILE* file, std::string_view bytes) {
    return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

} // namespace

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, OldTail oldTail) {
    const std::string tail = oldTail == OldTail::Keep ? OldBytesPast(path, bytes.size()) : "";
    std::filesystem::path temporary = path;
    temporary += ".saving";

    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    bool written = WriteAll(file, bytes) && WriteAll(file, tail) && std::fflush(file) == 0;
    written = (std::fclose(file) == 0) && written;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace gridlark
