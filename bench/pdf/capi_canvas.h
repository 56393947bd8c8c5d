// The benchmark canvas that draws a pack through the writer's C interface.

#pragma once

#include "folivex.h"
#include "puzzle_pack.h"

#include <filesystem>
#include <map>
#include <string>

// The C library as a pack canvas, as a C programmer would use it: the document written to its file
// as it is made, the font file embedded as a subset (the file, as libharu and cairo are given it),
// each image file loaded once and drawn by id.
class CapiCanvas : public bench::pdf::Canvas {
  public:
    CapiCanvas(const std::filesystem::path& out, const std::filesystem::path& fontFile);
    ~CapiCanvas() override;
    CapiCanvas(const CapiCanvas&) = delete;
    CapiCanvas& operator=(const CapiCanvas&) = delete;

    void NewPage(float width, float height) override;
    void Text(float size, float x, float y, const std::string& text) override;
    void Cell(float x, float y, float side) override;
    void Image(float x, float y, float scale, const std::filesystem::path& jpeg) override;
    void EndPage() override;
    // Finishes the document; false when any call failed.
    bool Finish();

  private:
    void Check(folivex_status status);
    folivex_document* doc_ = nullptr;
    int font_ = -1;
    bool failed_ = false;
    std::map<std::string, int> images_;
};
