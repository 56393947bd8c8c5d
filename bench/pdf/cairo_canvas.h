// The benchmark canvas that draws a pack through cairo's PDF surface, for comparison.

#pragma once

#include "puzzle_pack.h"

#include <filesystem>
#include <map>
#include <string>

// cairo's PDF surface as a pack canvas, the second comparison point: the font from `fontFile`
// through FreeType (cairo embeds a subset), each JPEG file decoded once into an image surface that
// carries the file itself as its JPEG data, which cairo stores as it is.
class CairoCanvas : public bench::pdf::Canvas {
  public:
    CairoCanvas(const std::filesystem::path& out, const std::filesystem::path& fontFile);
    ~CairoCanvas() override;
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    void NewPage(float width, float height) override;
    void Text(float size, float x, float y, const std::string& text) override;
    void Cell(float x, float y, float side) override;
    void Image(float x, float y, float scale, const std::filesystem::path& jpeg) override;
    void EndPage() override;
    // Finishes the document; false when cairo reported an error.
    bool Finish();

  private:
    void* surface_;
    void* cairo_;
    void* library_ = nullptr; // FreeType's
    void* face_ = nullptr;    // the cairo font face
    float height_ = 0;
    std::map<std::string, void*> images_;
};
