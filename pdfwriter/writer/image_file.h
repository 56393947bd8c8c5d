// Reading image files for drawing, bounded by what their headers describe.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pdfwriter::inline writer {

// The bytes of an image file for ImageOut, read with bounds that follow from the file itself:
// only a regular file (a folder, device or pipe is never opened), recognised from its first 64
// bytes, and no more of it than its header can account for within the readers' pixel limit.
// Nothing when it is none of the kinds the writer draws or cannot be read, and why in `refusal`.
std::optional<std::vector<uint8_t>> ReadImageFile(const std::filesystem::path& path,
                                                  std::string& refusal);

} // namespace pdfwriter::inline writer
