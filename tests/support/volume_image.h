#pragma once

#include <filesystem>
#include <string>

namespace tests::inline support {

// Writes the smallest image an ISO 9660 reader recognises: sixteen empty sectors, a primary volume
// descriptor whose volume identifier is `label` (at most 32 bytes, padded with spaces) and the
// descriptor set's terminator. It holds no files and cannot be mounted.
void WriteIsoLabelImage(const std::filesystem::path& path, const std::string& label);

} // namespace tests::inline support
