// Font programs for the PDF writer: one face from a font file, and the character set it serves.

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::inline system {

// A standalone font program for face `index` of a font file: the file itself for a single font,
// the member's tables gathered into a font of their own for a collection ("ttcf"). Nothing when
// the file is damaged.
std::optional<std::vector<uint8_t>> StandaloneFontProgram(std::span<const uint8_t> file,
                                                          unsigned index);

// The Windows character set a font serves by default, from the code pages its OS/2 table
// declares: an East Asian code page wins (so the font is used with its multi-byte text), then
// Latin 1, then Symbol.
int CharsetFromCodePages(std::span<const uint8_t> program);

} // namespace platform::inline system
