#pragma once

#include "pdfwriter/writer/document_writer.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The puzzle-pack document: per page three headings, four 9x9 grids of stroked cells with 30
// digits each from a fixed-seed generator, two footer lines and, optionally, a 200 x 100 logo.
namespace puzzlepack {

inline constexpr int LOGO_WIDTH = 200;
inline constexpr int LOGO_HEIGHT = 100;

// Writes `pages` pages with `writer`; `logo` empty for the vector-only variant.
void WritePack(pdfwriter::DocumentWriter& writer, int fontId, int pages,
               const std::filesystem::path& logo);

// The benchmark's logo: 200 x 100 gradient and checkerboard, as a JFIF JPEG (quality 90).
std::string MakeLogoJpeg();

} // namespace puzzlepack
