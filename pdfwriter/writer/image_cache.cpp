// Lookup by comparing whole sources, oldest-first dropping, and a JPEG file that went in unchanged
// held only once.
#include "pdfwriter/writer/image_cache.h"

#include <algorithm>

namespace pdfwriter {

namespace {
size_t Held(const ImageCache::Entry& entry) {
    return entry.source.size() + entry.image.HeldBytes();
}

std::span<const uint8_t> SourceOf(const ImageCache::Entry& entry) {
    return entry.sourceInImage ? entry.image.compressed : entry.source;
}
} // namespace

ImageCache::Entry* ImageCache::Find(bool fromFile, std::span<const uint8_t> source) {
    for (Entry& entry : entries_) {
        if (entry.fromFile == fromFile && std::ranges::equal(SourceOf(entry), source)) {
            return &entry;
        }
    }
    return nullptr;
}

ImageCache::Entry* ImageCache::FindFile(std::span<const uint8_t> file) {
    return Find(true, file);
}

ImageCache::Entry* ImageCache::FindSamples(std::span<const uint8_t> samples, int width, int height,
                                           int channels) {
    Entry* entry = Find(false, samples);
    bool sameSize =
        entry && entry->width == width && entry->height == height && entry->channels == channels;
    return sameSize ? entry : nullptr;
}

void ImageCache::HoldOnce(Entry& entry) {
    if (entry.fromFile && entry.image.jpeg && !entry.source.empty() &&
        entry.image.compressed == entry.source) {
        std::vector<uint8_t>().swap(entry.source);
        entry.sourceInImage = true;
    }
}

ImageCache::Entry* ImageCache::Add(Entry entry) {
    HoldOnce(entry);
    bytes_ += Held(entry);
    entries_.push_back(std::move(entry));
    while (bytes_ > MAX_BYTES || entries_.size() > MAX_ENTRIES) {
        bytes_ -= Held(entries_.front());
        entries_.pop_front();
    }
    return &entries_.back();
}

} // namespace pdfwriter
