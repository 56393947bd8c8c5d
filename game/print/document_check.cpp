// Looks for the end-of-file marker at a document's end, and probes a folder to tell why a
// document could not be written there.

#include "game/print/document_check.h"

#include <fstream>
#include <system_error>

namespace gridlark {

namespace {

constexpr const char END_MARKER[] = "%%EOF";
// The marker is followed by one line end at most.
constexpr std::uintmax_t TAIL_BYTES = 16;
constexpr const char* PROBE_NAME = ".gridlark-write-probe";

} // namespace

bool DocumentComplete(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size < sizeof(END_MARKER) - 1) {
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    const std::uintmax_t tail = std::min(size, TAIL_BYTES);
    file.seekg(static_cast<std::streamoff>(size - tail));
    std::string bytes(static_cast<std::size_t>(tail), '\0');
    if (!file.read(bytes.data(), static_cast<std::streamsize>(tail))) {
        return false;
    }
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r')) {
        bytes.pop_back();
    }
    return bytes.ends_with(END_MARKER);
}

std::string WriteFailureReason(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(folder, error);
    if (!error && space.available == 0) {
        return "the disk is full";
    }
    // Permissions alone do not tell (an administrator writes anywhere, a read-only disk refuses
    // everyone): a small file made and removed does.
    const std::filesystem::path probe = folder / PROBE_NAME;
    const bool writable = std::ofstream(probe, std::ios::binary).good();
    std::filesystem::remove(probe, error);
    if (!writable) {
        return "the folder " + folder.string() + " cannot be written to";
    }
    return {};
}

} // namespace gridlark
