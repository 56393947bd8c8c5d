// An open-addressed table of the words, its slots at most half full, each holding the word's
// hash so that only a word with the same hash has its bytes compared.
#include "pdfwriter/writer/shown_words.h"

#include <cstring>

namespace pdfwriter::inline writer {

// FNV-1a: words are a few bytes long, where it is quicker than the standard library's hash.
uint32_t ShownWords::Hash(uint32_t script, int level, std::string_view bytes) {
    uint64_t hash =
        (0xcbf29ce484222325 ^ (script * 2 + static_cast<uint32_t>(level % 2))) * 0x100000001b3;
    for (char c : bytes) {
        hash = (hash ^ static_cast<uint8_t>(c)) * 0x100000001b3;
    }
    return static_cast<uint32_t>(hash ^ hash >> 32);
}

size_t ShownWords::Slot(uint32_t hash, uint32_t script, int level, std::string_view bytes) const {
    const size_t mask = slots_.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Place& place = slots_[slot];
        if (place.index < 0) {
            return slot;
        }
        if (place.hash != hash) {
            continue;
        }
        const Entry& entry = entries_[static_cast<size_t>(place.index)];
        if (entry.bytes.size() == bytes.size() && entry.script == script &&
            entry.level % 2 == level % 2 &&
            std::memcmp(entry.bytes.data(), bytes.data(), bytes.size()) == 0) {
            return slot;
        }
    }
}

int32_t ShownWords::Find(uint32_t script, int level, std::string_view bytes) const {
    if (slots_.empty()) {
        return -1;
    }
    return slots_[Slot(Hash(script, level, bytes), script, level, bytes)].index;
}

int32_t ShownWords::Add(uint32_t script, int level, std::string_view bytes, ShownWord word) {
    if (slots_.size() < 2 * (entries_.size() + 1)) {
        // Twice as many slots, every word placed again.
        slots_.assign(slots_.empty() ? 64 : slots_.size() * 2, Place{});
        const size_t mask = slots_.size() - 1;
        for (size_t i = 0; i < entries_.size(); ++i) {
            const Entry& entry = entries_[i];
            const uint32_t hash = Hash(entry.script, entry.level, entry.bytes);
            size_t slot = hash & mask;
            while (slots_[slot].index >= 0) {
                slot = (slot + 1) & mask;
            }
            slots_[slot] = {static_cast<int32_t>(i), hash};
        }
    }
    const uint32_t hash = Hash(script, level, bytes);
    const auto index = static_cast<int32_t>(entries_.size());
    slots_[Slot(hash, script, level, bytes)] = {index, hash};
    entries_.push_back({script, level, std::string(bytes), std::move(word)});
    return index;
}

std::string_view ShownWords::Bytes(int32_t index) const {
    return entries_[static_cast<size_t>(index)].bytes;
}

void ShownWords::Clear() {
    entries_.clear();
    slots_.clear();
}

} // namespace pdfwriter::inline writer
