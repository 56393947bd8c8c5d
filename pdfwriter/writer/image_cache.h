// Recently added images kept ready to be drawn again without decoding or compressing them again.
#pragma once

#include "pdfwriter/writer/prepared_image.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

namespace pdfwriter::inline writer {

// The compressed samples of the images a document added last, so that drawing one again neither
// decodes nor compresses it again. Found by what the image came from, compared in full: a file's
// bytes, or the samples handed over in memory; a JPEG file that went in as it is, by its length
// and SHA-256 digest. The oldest are dropped beyond a memory bound.
class ImageCache {
  public:
    struct Entry {
        bool fromFile = false;       // `source` holds a file's bytes, else the samples themselves
        std::vector<uint8_t> source; // to know a repeat for certain; empty when `image` holds it
        int width = 0, height = 0, channels = 0; // of samples handed over
        PreparedImage image;
        int xobject = -1; // the XObject entry last written from it
        // A JPEG file passed through: neither `source` nor `image.compressed` is held, for the
        // file is read again to be drawn again and those bytes are what goes in. Known by these.
        bool heldAsDigest = false;
        size_t fileSize = 0;
        std::array<uint8_t, 32> digest{};
    };

    // The entry made from exactly these file bytes, or null.
    Entry* FindFile(std::span<const uint8_t> file);
    // The entry made from exactly these samples of this size, or null.
    Entry* FindSamples(std::span<const uint8_t> samples, int width, int height, int channels);

    // Whether an entry holding `bytes` (its source and prepared image) may be kept at all.
    static bool Keeps(size_t bytes) { return bytes <= MAX_BYTES; }
    // A file that goes into the document as it is (a JPEG passed through) is held as its length
    // and digest alone, its bytes let go: the caller reads the file again to draw it again.
    static void HoldAsDigest(Entry& entry);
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

} // namespace pdfwriter::inline writer
