// Words of Unicode text in one font of a document, kept as they were shown: their CIDs with the
// kerning and mark offsets between them, ready to go into a TJ array, so that a line made of
// words shown before is written a word at a time.
#pragma once

#include "pdfwriter/writer/shaped_text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pdfwriter::inline writer {

// One word (or the spaces between two) as shaped alone, in thousandths of the font size.
struct ShownWord {
    // As the shaper gave them, clusters and text from the word's start, until they are coded.
    std::vector<ShapedGlyph> glyphs;
    // What the word adds to a line's width: advances and adjustments, glyphs, spaces.
    int64_t units = 0;
    int glyphCount = 0, spaces = 0;
    // Once coded: the move before its first code (that glyph's offset), the codes in a literal
    // string with the moves between them, and the move after its last code. A word of spaces,
    // which word spacing widens, keeps its glyphs and their CIDs too.
    bool coded = false;
    int lead = 0, trail = 0;
    std::string codes;
    std::vector<uint16_t> cids;
};

// Words found by their script, direction and bytes. Bounded: once it holds MOST words, Clear
// starts it again.
class ShownWords {
  public:
    static constexpr size_t MOST = 4096;
    // The index of the word, or -1.
    int32_t Find(uint32_t script, int level, std::string_view bytes) const;
    // The index the word is kept at.
    int32_t Add(uint32_t script, int level, std::string_view bytes, ShownWord word);
    ShownWord& operator[](int32_t index) { return entries_[static_cast<size_t>(index)].word; }
    const ShownWord& operator[](int32_t index) const {
        return entries_[static_cast<size_t>(index)].word;
    }
    // The word's bytes.
    std::string_view Bytes(int32_t index) const;
    size_t size() const { return entries_.size(); }
    void Clear();

  private:
    struct Entry {
        uint32_t script = 0;
        int level = 0;
        std::string bytes;
        ShownWord word;
    };
    // A word's index with its hash, so that a search compares the bytes of a word with the same
    // hash alone.
    struct Place {
        int32_t index = -1; // none
        uint32_t hash = 0;
    };
    static uint32_t Hash(uint32_t script, int level, std::string_view bytes);
    // Where the word would be: its slot, or the empty one its search ended at.
    size_t Slot(uint32_t hash, uint32_t script, int level, std::string_view bytes) const;
    std::vector<Entry> entries_;
    std::vector<Place> slots_; // a power of two of them
};

} // namespace pdfwriter::inline writer
