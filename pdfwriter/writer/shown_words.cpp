// An open-addressed table of the words, its slots at most half full, each holding the word's
// hash so that only a word with the same hash is compared.
#include "pdfwriter/writer/shown_words.h"

#include <algorithm>
#include <bit>

namespace pdfwriter::inline writer {

namespace {

constexpr uint64_t MULTIPLIER = 0x9E3779B97F4A7C15;

uint64_t Mix(uint64_t hash, uint64_t eight) {
    hash = (hash ^ eight) * MULTIPLIER;
    return hash ^ hash >> 29;
}

// The `count` (at most 8) bytes at `bytes` as the low bytes of a number, in memory's order, the
// others zero: read in at most three loads of fixed size, which a byte at a time is not.
uint64_t Load(const char* bytes, size_t count) {
    if (count >= 8) {
        uint64_t eight;
        std::memcpy(&eight, bytes, 8);
        return eight;
    }
    if constexpr (std::endian::native == std::endian::little) {
        if (count >= 4) {
            // Two loads that overlap where count < 8: the bytes they share are the same.
            uint32_t low, high;
            std::memcpy(&low, bytes, 4);
            std::memcpy(&high, bytes + count - 4, 4);
            return low | uint64_t{high} << (8 * (count - 4));
        }
        if (count == 0) {
            return 0;
        }
        const auto at = [&](size_t i) { return uint64_t{static_cast<uint8_t>(bytes[i])} << 8 * i; };
        return at(0) | at(count / 2) | at(count - 1);
    }
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i) {
        value |= uint64_t{static_cast<uint8_t>(bytes[i])} << 8 * i;
    }
    return value;
}

} // namespace

// Eight bytes at a time: a word is mostly one such step, where a byte at a time takes a
// multiplication for each.
WordKey ShownWords::Key(uint32_t script, int level, std::string_view bytes) {
    WordKey key{bytes, script, static_cast<uint32_t>(level % 2),
                Load(bytes.data(), std::min<size_t>(bytes.size(), 8))};
    uint64_t hash = Mix(Mix(bytes.size(), uint64_t{script} << 1 | key.rightToLeft), key.head);
    for (size_t at = 8; at < bytes.size(); at += 8) {
        hash = Mix(hash, Load(bytes.data() + at, std::min<size_t>(bytes.size() - at, 8)));
    }
    key.hash = static_cast<uint32_t>(hash ^ hash >> 32);
    return key;
}

int32_t ShownWords::Add(const WordKey& key, const ShownWord& word,
                        std::vector<ShapedGlyph> glyphs) {
    if (slots_.size() < 2 * (words_.size() + 1)) {
        // Twice as many slots, every word placed again by the hash it keeps.
        std::vector<Place> placed(slots_.empty() ? 64 : slots_.size() * 2);
        const size_t mask = placed.size() - 1;
        for (const Place& place : slots_) {
            if (place.index >= 0) {
                size_t slot = place.hash & mask;
                while (placed[slot].index >= 0) {
                    slot = (slot + 1) & mask;
                }
                placed[slot] = place;
            }
        }
        slots_ = std::move(placed);
    }
    const auto index = static_cast<int32_t>(words_.size());
    slots_[Slot(key)] = {index, key.hash};
    ShownWord& kept = words_.emplace_back(word);
    kept.bytesAt = bytes_.size();
    kept.bytesSize = key.bytes.size();
    kept.head = key.head;
    kept.script = key.script;
    kept.rightToLeft = key.rightToLeft;
    bytes_ += key.bytes;
    glyphs_.push_back({std::move(glyphs), {}});
    return index;
}

void ShownWords::SetCodes(int32_t index, std::string_view codes) {
    ShownWord& word = words_[static_cast<size_t>(index)];
    word.codesAt = codes_.size();
    word.codesSize = codes.size();
    word.coded = true;
    codes_ += codes;
}

void ShownWords::Clear() {
    words_.clear();
    glyphs_.clear();
    bytes_.clear();
    codes_.clear();
    slots_.clear();
    ++generation_;
}

} // namespace pdfwriter::inline writer
