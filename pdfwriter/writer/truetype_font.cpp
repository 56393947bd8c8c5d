// The table directory, head, hhea, maxp, OS/2, post, hmtx and cmap read with every offset checked;
// cmap formats 0, 4, 6 and 12 looked up the way readers look them up.
#include "pdfwriter/writer/truetype_font.h"

#include "pdfwriter/writer/byte_reader.h"
#include "pdfwriter/writer/text_encoding.h"

#include <cstring>
#include <string_view>

namespace pdfwriter::inline writer {

namespace {

// Where each table this reader needs begins in the program, counted from the file's start; a table
// keeps 0 when the directory names no such table or names one too short for the fields read from
// it.
struct TableDirectory {
    size_t cmap = 0, head = 0, hhea = 0, hmtx = 0, maxp = 0, os2 = 0, post = 0;
    size_t hmtxLength = 0;
};

// Reads each 16-byte record: tag, checksum, offset, length. A record or table running past the end
// of the file refuses the whole font. A table too short is skipped, and a later record with the
// same tag replaces an earlier one. True only when cmap, head, hhea, hmtx and maxp were all found;
// OS/2 and post may be missing.
bool ReadDirectory(ByteReader& in, TableDirectory& tables) {
    uint16_t count = in.U16(4);
    for (uint16_t i = 0; i < count; ++i) {
        // Records follow the 12-byte header; the third (i = 2) starts at byte 44.
        size_t record = 12 + 16 * static_cast<size_t>(i);
        if (!in.Has(record, 16)) {
            return false;
        }
        auto tag = in.bytes().subspan(record, 4);
        std::string_view name(reinterpret_cast<const char*>(tag.data()), 4);
        uint32_t offset = in.U32(record + 8);
        uint32_t length = in.U32(record + 12);
        if (!in.Has(offset, length)) {
            return false;
        }
        if (name == "cmap") {
            tables.cmap = offset;
        } else if (name == "head" && length >= 54) {
            tables.head = offset;
        } else if (name == "hhea" && length >= 36) {
            tables.hhea = offset;
        } else if (name == "hmtx") {
            tables.hmtx = offset;
            tables.hmtxLength = length;
        } else if (name == "maxp" && length >= 6) {
            tables.maxp = offset;
        } else if (name == "OS/2" && length >= 78) {
            tables.os2 = offset;
        } else if (name == "post" && length >= 16) {
            tables.post = offset;
        }
    }
    return tables.cmap && tables.head && tables.hhea && tables.hmtx && tables.maxp;
}

// Picks the Unicode subtable (format 12 or 4), else the symbol subtable; 0 when neither exists.
size_t ChooseCmap(ByteReader& in, size_t cmap, bool& symbolic) {
    // Encoding records are 8 bytes from cmap + 4: platform, encoding, and a subtable offset
    // relative to the cmap table. The first subtable of each kind wins. `symbolic` is left
    // untouched when a read fails.
    uint16_t count = in.U16(cmap + 2);
    size_t unicode4 = 0, unicode12 = 0, symbol = 0;
    for (uint16_t i = 0; i < count && !in.failed(); ++i) {
        size_t record = cmap + 4 + 8 * static_cast<size_t>(i);
        uint16_t platform = in.U16(record);
        uint16_t encoding = in.U16(record + 2);
        size_t offset = cmap + in.U32(record + 4);
        uint16_t format = in.U16(offset);
        // Platform 0 with any encoding, or Windows (3) with the BMP (1) or full-repertoire (10)
        // encoding.
        bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        if (unicode && format == 12 && unicode12 == 0) {
            unicode12 = offset;
        } else if (unicode && format == 4 && unicode4 == 0) {
            unicode4 = offset;
        } else if (platform == 3 && encoding == 0 && format == 4 && symbol == 0) {
            symbol = offset;
        }
    }
    if (in.failed()) {
        return 0;
    }
    // Symbolic whenever no Unicode subtable exists, even when no symbol one does either; Read then
    // refuses the font because 0 is returned.
    symbolic = unicode12 == 0 && unicode4 == 0;
    return unicode12 ? unicode12 : unicode4 ? unicode4 : symbol;
}

// The glyph of `code` in the cmap subtable at `table` (formats 0, 4, 6 and 12); 0 when none.
uint16_t GlyphInSubtable(ByteReader& in, size_t table, uint32_t code, int numGlyphs) {
    uint16_t format = in.U16(table);
    if (format == 0) {
        // Format 0 holds 256 one-byte glyph numbers after a 6-byte header.
        return code < 256 ? in.U8(table + 6 + code) : 0;
    }
    if (format == 6) {
        uint16_t first = in.U16(table + 6), count = in.U16(table + 8);
        // If first is 32, code 65 reads the entry at table + 10 + 66.
        return code >= first && code - first < count ? in.U16(table + 10 + 2 * (code - first)) : 0;
    }
    if (format == 12) {
        // Groups are sorted by start code, 12 bytes each: start, end, first glyph. If a group
        // spans 0x41 to 0x5A from glyph 36, code 0x43 gives glyph 38.
        uint32_t groups = in.U32(table + 12);
        uint32_t low = 0, high = groups;
        while (low < high && !in.failed()) {
            uint32_t mid = low + (high - low) / 2;
            size_t group = table + 16 + 12 * static_cast<size_t>(mid);
            uint32_t start = in.U32(group), end = in.U32(group + 4);
            if (code < start) {
                high = mid;
            } else if (code > end) {
                low = mid + 1;
            } else {
                uint32_t glyph = in.U32(group + 8) + (code - start);
                return in.failed() || glyph > 0xFFFF ? 0 : static_cast<uint16_t>(glyph);
            }
        }
        return 0;
    }
    if (format != 4 || code > 0xFFFF) {
        return 0;
    }
    // Format 4 stores twice the segment count. Its arrays follow each other: end codes, a 2-byte
    // pad, start codes, deltas, then range offsets.
    size_t segments = in.U16(table + 6) / 2;
    size_t ends = table + 14, starts = ends + 2 * segments + 2;
    size_t deltas = starts + 2 * segments, ranges = deltas + 2 * segments;
    size_t low = 0, high = segments;
    while (low < high) { // first segment whose end code is >= code
        size_t mid = low + (high - low) / 2;
        if (in.U16(ends + 2 * mid) < code) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    // No segment ends at or after `code`, so nothing maps it.
    if (low == segments || in.failed()) {
        return 0;
    }
    uint16_t start = in.U16(starts + 2 * low);
    if (code < start) {
        return 0;
    }
    uint16_t delta = in.U16(deltas + 2 * low);
    uint16_t rangeOffset = in.U16(ranges + 2 * low);
    uint16_t glyph;
    if (rangeOffset == 0) {
        // The delta is added modulo 65536. Code 0x41 with delta 0xFFE3 gives glyph 0x24.
        glyph = static_cast<uint16_t>(code + delta);
    } else {
        // A range offset counts bytes from its own slot, so the glyph array entry is reached from
        // that slot's address. A 0 read there means no glyph, and the delta is not added to it.
        size_t at = ranges + 2 * low + rangeOffset + 2 * (code - start);
        glyph = in.U16(at);
        if (glyph != 0) {
            glyph = static_cast<uint16_t>(glyph + delta);
        }
    }
    // Format 4 gives no glyph number at or past the font's glyph count.
    return in.failed() || glyph >= numGlyphs ? 0 : glyph;
}

} // namespace

// Refuses a null program, and any version other than TrueType outlines (0x00010000) or CFF
// ("OTTO"). Reads the directory, then head, hhea, maxp, OS/2, post and cmap. The program is kept
// only once every check has passed.
std::optional<TrueTypeFont>
TrueTypeFont::Read(std::shared_ptr<const std::vector<uint8_t>> program) {
    if (!program) {
        return std::nullopt;
    }
    ByteReader in(*program);
    TrueTypeFont font;
    uint32_t version = in.U32(0);
    if (version == 0x4F54544F) { // "OTTO"
        font.cff = true;
    } else if (version != 0x00010000) {
        return std::nullopt;
    }
    TableDirectory tables;
    if (!ReadDirectory(in, tables)) {
        return std::nullopt;
    }
    font.unitsPerEm = in.U16(tables.head + 18);
    // Any unitsPerEm outside 16 to 16384 refuses the font. This also keeps it nonzero wherever
    // positions are divided by it.
    if (font.unitsPerEm < 16 || font.unitsPerEm > 16384) {
        return std::nullopt;
    }
    font.xMin = in.S16(tables.head + 36);
    font.yMin = in.S16(tables.head + 38);
    font.xMax = in.S16(tables.head + 40);
    font.yMax = in.S16(tables.head + 42);
    font.numberOfHMetrics_ = in.U16(tables.hhea + 34);
    font.numGlyphs = in.U16(tables.maxp + 4);
    font.hmtx_ = tables.hmtx;
    // Advance falls back on the last long metric, so at least one is required, and hmtx must hold
    // 4 bytes for each.
    if (font.numberOfHMetrics_ == 0 ||
        static_cast<size_t>(font.numberOfHMetrics_) * 4 > tables.hmtxLength) {
        return std::nullopt;
    }
    if (tables.os2) {
        uint16_t os2Version = in.U16(tables.os2);
        font.weightClass = in.U16(tables.os2 + 4);
        font.firstCharIndex = in.U16(tables.os2 + 64);
        font.typoAscender = in.S16(tables.os2 + 68);
        font.typoDescender = in.S16(tables.os2 + 70);
        // xHeight and capHeight exist from version 2 on, at bytes 86 to 89.
        if (os2Version >= 2 && in.Has(tables.os2, 90)) {
            font.xHeight = in.S16(tables.os2 + 86);
            font.capHeight = in.S16(tables.os2 + 88);
        }
    } else {
        // Without OS/2, the ascender and descender are taken from head's bounding box.
        font.typoAscender = font.yMax;
        font.typoDescender = font.yMin;
    }
    if (tables.post) {
        // The angle is 16.16 fixed point; 0xFFF40000 reads as -12.0.
        font.italicAngle = static_cast<int32_t>(in.U32(tables.post + 4)) / 65536.0;
        font.underlinePosition = in.S16(tables.post + 8);
        font.underlineThickness = in.S16(tables.post + 10);
        font.fixedPitch = in.U32(tables.post + 12) != 0;
    }
    font.cmap_ = tables.cmap;
    font.cmapSubtable_ = ChooseCmap(in, tables.cmap, font.symbolic);
    // The reader is shared, so a failure in any earlier read, head and hhea included, refuses the
    // font here.
    if (font.cmapSubtable_ == 0 || in.failed()) {
        return std::nullopt;
    }
    font.program_ = std::move(program);
    return font;
}

uint16_t TrueTypeFont::GlyphForCode(uint32_t code) const {
    ByteReader in(*program_);
    return GlyphInSubtable(in, cmapSubtable_, code, numGlyphs);
}

// Collects every glyph any subtable gives the code. Unicode subtables are asked for `unicode`. The
// Mac Roman subtable is asked for its Mac Roman code and for `code`. The symbol subtable is asked
// for `code`, 0xF000 + code, and the high byte of firstCharIndex plus code; code 0x41 with
// firstCharIndex 0xF020 tries 0x41, then 0xF041 twice. Keys of 0 and glyph 0 are never added, and
// the set drops repeats.
void TrueTypeFont::AddGlyphsForCode(uint8_t code, uint32_t unicode,
                                    std::set<uint16_t>& glyphs) const {
    ByteReader in(*program_);
    uint16_t count = in.U16(cmap_ + 2);
    uint8_t macCode = unicode != 0 ? UnicodeToMacRoman(unicode) : 0;
    for (uint16_t i = 0; i < count && !in.failed(); ++i) {
        size_t record = cmap_ + 4 + 8 * static_cast<size_t>(i);
        uint16_t platform = in.U16(record);
        uint16_t encoding = in.U16(record + 2);
        size_t table = cmap_ + in.U32(record + 4);
        std::vector<uint32_t> keys;
        if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) {
            keys = {unicode};
        } else if (platform == 1 && encoding == 0) {
            keys = {macCode, code};
        } else if (platform == 3 && encoding == 0) {
            keys = {code, 0xF000u + code, (firstCharIndex & 0xFF00u) + code};
        }
        for (uint32_t key : keys) {
            ByteReader lookup(*program_); // a damaged subtable spoils no other
            uint16_t glyph = key == 0 ? 0 : GlyphInSubtable(lookup, table, key, numGlyphs);
            if (glyph != 0 && glyph < numGlyphs && !lookup.failed()) {
                glyphs.insert(glyph);
            }
        }
    }
}

int TrueTypeFont::Advance(uint16_t glyph) const {
    ByteReader in(*program_);
    // With 3 long metrics, glyph 10 takes index 2's advance, read at hmtx + 8.
    int index = glyph < numberOfHMetrics_ ? glyph : numberOfHMetrics_ - 1;
    return in.U16(hmtx_ + 4 * static_cast<size_t>(index));
}

} // namespace pdfwriter::inline writer
