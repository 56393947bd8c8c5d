// The benchmark canvas that draws a pack through libharu, for comparison.

#pragma once

#include "puzzle_pack.h"

#include <filesystem>
#include <map>
#include <string>

// libharu as a pack canvas, the comparison point of the peer benchmark: the font embedded from
// `fontFile` (libharu embeds a subset), each JPEG file loaded once and drawn from that copy, every
// stream compressed. Text is Windows-1252, or with `utf8` UTF-8 through libharu's UTF-8 encoder.
class HaruCanvas : public bench::pdf::Canvas {
  public:
    explicit HaruCanvas(const std::filesystem::path& fontFile, bool utf8 = false);
    ~HaruCanvas() override;
    HaruCanvas(const HaruCanvas&) = delete;
    HaruCanvas& operator=(const HaruCanvas&) = delete;

    void NewPage(float width, float height) override;
    void Text(float size, float x, float y, const std::string& text) override;
    void Cell(float x, float y, float side) override;
    void Image(float x, float y, float scale, const std::filesystem::path& jpeg) override;
    void EndPage() override {}
    // False when the library reported an error at any point.
    bool Save(const std::filesystem::path& out);

  private:
    bool failed_ = false; // set by the library's error handler
    void* pdf_;
    void* page_ = nullptr;
    void* font_ = nullptr;
    std::map<std::string, void*> images_;
};
