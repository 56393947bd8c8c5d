// Words of Unicode text in one font of a document, kept as they were shown: their CIDs with the
// kerning and mark offsets between them, ready to go into a TJ array, so that a line made of
// words shown before is written a word at a time.
#pragma once

#include "pdfwriter/writer/shaped_text.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace pdfwriter::inline writer {

// A word with the spaces after it (or spaces alone, at the start of a run) as its word and its
// spaces each shaped alone, in thousandths of the font size: what a line reads of it to be
// measured and written, small so that a line's words are read from few cache lines.
struct ShownWord {
    // Its bytes within the table's, the first eight of them (WordKey::head), and the script and
    // direction that find it.
    size_t bytesAt = 0, bytesSize = 0;
    uint64_t head = 0;
    uint32_t script = 0, rightToLeft = 0;
    // What it adds to a line's width: advances and adjustments, glyphs, spaces.
    int64_t units = 0;
    int glyphCount = 0, spaces = 0;
    // The glyphs of its word, before those of its spaces (0: spaces alone); with both, the index
    // of its spaces kept alone, whose glyphs word spacing widens one at a time.
    int wordGlyphs = 0;
    int32_t spacesIndex = -1;
    // Once coded: the move before its first code (that glyph's offset), the codes in a literal
    // string with the moves between them (within the table's codes), and the move after its last;
    // of those codes, how many are its word's, and the move after its word's last.
    bool coded = false;
    int lead = 0, trail = 0;
    size_t codesAt = 0, codesSize = 0, wordCodesSize = 0;
    int wordTrail = 0;
};

// Its glyphs as the shaper gave them, clusters and text from its start, until they are coded;
// spaces alone, which word spacing widens, keep them and their CIDs for good.
struct WordGlyphs {
    std::vector<ShapedGlyph> glyphs;
    std::vector<uint16_t> cids;
};

// What a word is found by, worked out once for its lookup and, when it is new, its adding.
struct WordKey {
    std::string_view bytes;
    uint32_t script = 0, rightToLeft = 0; // its level's parity
    // Its first eight bytes in memory's order, zero past its end: the whole of most words, which
    // are then compared without their bytes.
    uint64_t head = 0;
    uint32_t hash = 0;
};

// Words found by their script, direction and bytes. Bounded: once it holds MOST words, Clear
// starts it again, and a new generation of indexes with it.
class ShownWords {
  public:
    static constexpr size_t MOST = 4096;
    static WordKey Key(uint32_t script, int level, std::string_view bytes);
    // The index of the word, or -1. Here, as the line's words are looked up in a tight loop.
    int32_t Find(const WordKey& key) const { return slots_.empty() ? -1 : slots_[Slot(key)].index; }
    // The index the word is kept at, with `word`'s measure and `glyphs`.
    int32_t Add(const WordKey& key, const ShownWord& word, std::vector<ShapedGlyph> glyphs);
    ShownWord& operator[](int32_t index) { return words_[static_cast<size_t>(index)]; }
    const ShownWord& operator[](int32_t index) const { return words_[static_cast<size_t>(index)]; }
    WordGlyphs& Glyphs(int32_t index) { return glyphs_[static_cast<size_t>(index)]; }
    const WordGlyphs& Glyphs(int32_t index) const { return glyphs_[static_cast<size_t>(index)]; }
    std::string_view Bytes(int32_t index) const {
        const ShownWord& word = words_[static_cast<size_t>(index)];
        return {bytes_.data() + word.bytesAt, word.bytesSize};
    }
    std::string_view Codes(int32_t index) const {
        const ShownWord& word = words_[static_cast<size_t>(index)];
        return {codes_.data() + word.codesAt, word.codesSize};
    }
    // Keeps the word's codes; the word is coded from then on.
    void SetCodes(int32_t index, std::string_view codes);
    size_t size() const { return words_.size(); }
    uint32_t Generation() const { return generation_; }
    void Clear();

  private:
    // A word's index with its hash, so that a search compares the bytes of a word with the same
    // hash alone.
    struct Place {
        int32_t index = -1; // none
        uint32_t hash = 0;
    };
    // Where the word would be: its slot, or the empty one its search ended at.
    size_t Slot(const WordKey& key) const {
        const size_t mask = slots_.size() - 1;
        for (size_t slot = key.hash & mask;; slot = (slot + 1) & mask) {
            const Place& place = slots_[slot];
            if (place.index < 0 || (place.hash == key.hash && Holds(place.index, key))) {
                return slot;
            }
        }
    }
    bool Holds(int32_t index, const WordKey& key) const {
        const ShownWord& word = words_[static_cast<size_t>(index)];
        return word.head == key.head && word.bytesSize == key.bytes.size() &&
               word.script == key.script && word.rightToLeft == key.rightToLeft &&
               (word.bytesSize <= 8 ||
                std::memcmp(bytes_.data() + word.bytesAt, key.bytes.data(), word.bytesSize) == 0);
    }
    std::vector<ShownWord> words_;
    std::vector<WordGlyphs> glyphs_;
    // Every word's bytes, and every coded word's codes, one after another.
    std::string bytes_, codes_;
    std::vector<Place> slots_; // a power of two of them
    uint32_t generation_ = 0;
};

} // namespace pdfwriter::inline writer
