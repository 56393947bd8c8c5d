#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace pdfwriter {

// The compressed samples of the images a document added last, so that drawing one again does not
// compress it again. Found by the samples themselves, compared in full; the oldest are dropped
// beyond a memory bound.
class ImageCache {
  public:
    struct Entry {
        int width = 0, height = 0, components = 0;
        std::vector<uint8_t> samples;    // as added, to know a repeat for certain
        std::vector<uint8_t> compressed; // Flate, before any cipher
        int xobject = -1;                // the XObject entry last written from them
    };

    // The entry holding exactly these samples, or null.
    Entry* Find(const uint8_t* samples, size_t byteCount, int width, int height, int components);
    // Whether an entry holding `bytes` (samples and compressed bytes) may be kept at all.
    static bool Keeps(size_t bytes) { return bytes <= kMaxBytes; }
    // Keeps `entry`, which Keeps allows, dropping the oldest beyond the bound; returns it.
    Entry* Add(Entry entry);

    // What the entries may hold together, samples and compressed bytes: a logo on every page fits
    // many times over, a page-sized photograph a few times.
    static constexpr size_t kMaxBytes = size_t{32} << 20;
    static constexpr size_t kMaxEntries = 16;

  private:
    std::deque<Entry> entries_;
    size_t bytes_ = 0;
};

} // namespace pdfwriter
