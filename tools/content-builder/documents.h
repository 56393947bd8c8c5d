// The two documents of a content tree: the hints and tips, and the printing instructions.

#pragma once

#include <filesystem>
#include <string>

namespace platform::inline system {
class FontService;
}

namespace tools::inline content_builder {

// The two documents of a content tree, written through the game's own PDF writer. `logo` is a
// bitmap placed in each page's heading band. False when the file could not be written.
bool WriteHintsAndTips(const std::filesystem::path& file, const std::string& productName,
                       const std::filesystem::path& logo, platform::FontService& fonts);
bool WritePrintInstructions(const std::filesystem::path& file, const std::string& productName,
                            const std::filesystem::path& logo, platform::FontService& fonts);

} // namespace tools::inline content_builder
