// Lookup by comparing whole sources, oldest-first dropping, and a JPEG file that went in unchanged
// held as its digest.
#include "pdfwriter/writer/image_cache.h"

#include <algorithm>
#include <nettle/sha2.h>
#include <optional>

namespace pdfwriter::inline writer {

namespace {
// Both the kept source and the decoded image's data count toward MAX_BYTES.
size_t Held(const ImageCache::Entry& entry) {
    return entry.source.size() + entry.image.HeldBytes();
}

std::array<uint8_t, 32> Sha256(std::span<const uint8_t> bytes) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), bytes.data());
    std::array<uint8_t, 32> digest;
    sha256_digest(&context, digest.size(), digest.data());
    return digest;
}
} // namespace

// Entries kept in full are matched by comparing their bytes. Entries kept as a digest are matched
// by file size first, then by SHA-256, which is computed at most once per call.
ImageCache::Entry* ImageCache::Find(bool fromFile, std::span<const uint8_t> source) {
    // Worked out only when an entry of the same length asks for it.
    std::optional<std::array<uint8_t, 32>> digest;
    for (Entry& entry : entries_) {
        if (entry.fromFile != fromFile) {
            continue;
        }
        if (!entry.heldAsDigest) {
            if (std::ranges::equal(entry.source, source)) {
                return &entry;
            }
            continue;
        }
        if (entry.fileSize == source.size()) {
            if (!digest) {
                digest = Sha256(source);
            }
            if (*digest == entry.digest) {
                return &entry;
            }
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
    // The same sample bytes can form images of different shapes, so width, height and channels
    // must also agree.
    bool sameSize =
        entry && entry->width == width && entry->height == height && entry->channels == channels;
    return sameSize ? entry : nullptr;
}

void ImageCache::HoldAsDigest(Entry& entry) {
    // Only a JPEG from a file whose compressed data is the file unchanged is held this way.
    // Swapping with an empty vector frees the source's memory as well as its contents.
    if (entry.fromFile && entry.image.jpeg && !entry.source.empty() &&
        entry.image.compressed == entry.source) {
        entry.fileSize = entry.source.size();
        entry.digest = Sha256(entry.source);
        std::vector<uint8_t>().swap(entry.source);
        entry.image.ReleaseData();
        entry.heldAsDigest = true;
    }
}

ImageCache::Entry* ImageCache::Add(Entry entry) {
    HoldAsDigest(entry);
    bytes_ += Held(entry);
    entries_.push_back(std::move(entry));
    // The oldest entries are dropped from the front until both the byte and the entry limits are
    // met.
    while (bytes_ > MAX_BYTES || entries_.size() > MAX_ENTRIES) {
        bytes_ -= Held(entries_.front());
        entries_.pop_front();
    }
    return &entries_.back();
}

} // namespace pdfwriter::inline writer
