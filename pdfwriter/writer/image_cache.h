// Recently added images kept ready to be drawn again without decoding or compressing them again.
#pragma once

#include "pdfwriter/writer/prepared_image.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

namespace pdfwriter {

// The compressed samples of the images a document added last, so that drawing one again neither
// decodes nor compresses it again. Found by what the image came from, compared in full: a file's
// bytes, or the samples handed over in memory. The oldest are dropped beyond a memory bound.
class ImageCache {
  public:
    struct Entry {
        bool fromFile = false;       // `source` holds a file's bytes, else the samples themselves
        std::vector<uint8_t> source; // to know a repeat for certain; empty when `image` holds it
        int width = 0, height = 0, channels = 0; // of samples handed over
        PreparedImage image;
        int xobject = -1;           // the XObject entry last written from it
        bool sourceInImage = false; // a JPEG file passed through: `image.compressed` is `source`
    };

    // The entry made from exactly these file bytes, or null.
    Entry* FindFile(std::span<const uint8_t> file);
    // The entry made from exactly these samples of this size, or null.
    Entry* FindSamples(std::span<const uint8_t> samples, int width, int height, int channels);

    // Whether an entry holding `bytes` (its source and prepared image) may be kept at all.
    static bool Keeps(size_t bytes) { return bytes <= MAX_BYTES; }
    // A file that goes into the document as it is (a JPEG passed through) holds its bytes once,
    // as its image: its source is let go. Done before asking Keeps, so the bound counts them once.
    static void HoldOnce(Entry& entry);
    // Keeps `entry`, which Keeps allows, dropping the oldest beyond the bound; returns it.
    Entry* Add(Entry entry);

    // What the entries may hold together: a logo on every page fits many times over, a page-sized
    // photograph a few times.
    static constexpr size_t MAX_BYTES = size_t{32} << 20;
    static constexpr size_t MAX_ENTRIES = 16;

  private:
    Entry* Find(bool fromFile, std::span<const uint8_t> source);
    std::deque<Entry> entries_;
    size_t bytes_ = 0;
};

} // namespace pdfwriter
