#include "pdfwriter/writer/image_cache.h"

#include <cstring>

namespace pdfwriter {

namespace {
size_t Held(const ImageCache::Entry& entry) {
    return entry.samples.size() + entry.compressed.size();
}
} // namespace

ImageCache::Entry* ImageCache::Find(const uint8_t* samples, size_t byteCount, int width, int height,
                                    int components) {
    for (Entry& entry : entries_) {
        if (entry.width == width && entry.height == height && entry.components == components &&
            entry.samples.size() == byteCount &&
            std::memcmp(entry.samples.data(), samples, byteCount) == 0) {
            return &entry;
        }
    }
    return nullptr;
}

ImageCache::Entry* ImageCache::Add(Entry entry) {
    bytes_ += Held(entry);
    entries_.push_back(std::move(entry));
    while (bytes_ > kMaxBytes || entries_.size() > kMaxEntries) {
        bytes_ -= Held(entries_.front());
        entries_.pop_front();
    }
    return &entries_.back();
}

} // namespace pdfwriter
