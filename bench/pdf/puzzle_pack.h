// The documents the PDF benchmarks write, and the canvas interface that lets the same pages go
// to the writer and to its peer libraries.

#pragma once

#include "pdfwriter/writer/document_writer.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The puzzle-pack document: per page three headings, four 9x9 grids of stroked cells with 30
// digits each from a fixed-seed generator, two footer lines and, optionally, a 200 x 100 logo.
namespace bench::inline pdf {

inline constexpr int LOGO_WIDTH = 200;
inline constexpr int LOGO_HEIGHT = 100;

// What a pack is drawn on: the writer, or a peer library written to for comparison.
class Canvas {
  public:
    virtual ~Canvas() = default;
    virtual void NewPage(float width, float height) = 0;
    virtual void Text(float size, float x, float y, const std::string& text) = 0;
    // A stroked square of `side` points, black, line width 1.
    virtual void Cell(float x, float y, float side) = 0;
    // A JPEG file with its lower-left corner at (x, y), `scale` points a pixel.
    virtual void Image(float x, float y, float scale, const std::filesystem::path& jpeg) = 0;
    virtual void EndPage() = 0;
};

// Writes `pages` pages on `canvas`; `logo` empty for the vector-only variant.
void WritePack(Canvas& canvas, int pages, const std::filesystem::path& logo);

// Writes `pages` pages with `writer`; `logo` empty for the vector-only variant.
void WritePack(pdfwriter::DocumentWriter& writer, int fontId, int pages,
               const std::filesystem::path& logo);

// The photo pack: on each page a caption and one of `photos` (each used once in turn) filling the
// width of the page.
void WritePhotoPack(Canvas& canvas, int pages, const std::vector<std::filesystem::path>& photos);

// The photo book: for each of `photos` (BOOK_PHOTO_WIDTH x BOOK_PHOTO_HEIGHT pixels) a page with a
// caption, the photo across the width of the page and again as a thumbnail beneath it.
void WritePhotoBook(Canvas& canvas, const std::vector<std::filesystem::path>& photos);

// The text pack: `pages` pages of `lines` lines of 10-point text each.
void WriteTextPack(Canvas& canvas, int pages, int lines);

// The multilingual pack: the same, its lines in Greek, Cyrillic and Latin Extended (Polish, Czech)
// in turn, UTF-8, with pairs a font kerns ("AV", "Te").
void WriteMultilingualPack(Canvas& canvas, int pages, int lines);

// The benchmark's logo: 200 x 100 gradient and checkerboard, as a JFIF JPEG (quality 90).
std::string MakeLogoJpeg();

// A `width` x `height` photograph-like JPEG (smooth gradients under fine noise from a fixed seed,
// quality 85), different for each `seed`: PHOTO_ for the pack, BOOK_PHOTO_ for the book.
inline constexpr int PHOTO_WIDTH = 2000;
inline constexpr int PHOTO_HEIGHT = 1500;
inline constexpr int BOOK_PHOTO_WIDTH = 2400;
inline constexpr int BOOK_PHOTO_HEIGHT = 1600;
std::string MakePhotoJpeg(unsigned seed, int width = PHOTO_WIDTH, int height = PHOTO_HEIGHT);

// The writer as a canvas: text in `fontId`.
class WriterCanvas : public Canvas {
  public:
    WriterCanvas(pdfwriter::DocumentWriter& writer, int fontId) : w_(writer), font_(fontId) {}
    void NewPage(float width, float height) override;
    void Text(float size, float x, float y, const std::string& text) override;
    void Cell(float x, float y, float side) override;
    void Image(float x, float y, float scale, const std::filesystem::path& jpeg) override;
    void EndPage() override { w_.EndPage(); }

  private:
    pdfwriter::DocumentWriter& w_;
    int font_;
};

} // namespace bench::inline pdf
