/*
 * Parses a TrueType program held in a string, reading the table directory once at construction and
 * answering glyph questions from maxp, head, loca and glyf by offset. Every read goes through U16,
 * which throws std::out_of_range past the end, so a damaged program surfaces as an exception.
 */
#include "tests/pdfwriter/writer/sfnt_probe.h"

#include <stdexcept>

namespace pdfwriter::inline writer::test {

Sfnt::Sfnt(std::string bytes) : bytes_(std::move(bytes)) {
    // numTables is at offset 4. Each record after the 12-byte header takes 16 bytes, so the third
    // record starts at 44.
    int count = U16(4);
    for (int i = 0; i < count; ++i) {
        size_t record = 12 + 16 * static_cast<size_t>(i);
        tables_[bytes_.substr(record, 4)] = {U32(record + 4), U32(record + 8), U32(record + 12)};
    }
}

uint16_t Sfnt::U16(size_t at) const {
    if (at + 2 > bytes_.size()) {
        throw std::out_of_range("sfnt read past the end");
    }
    auto b = reinterpret_cast<const uint8_t*>(bytes_.data() + at);
    return static_cast<uint16_t>(b[0] << 8 | b[1]);
}

uint32_t Sfnt::U32(size_t at) const {
    return static_cast<uint32_t>(U16(at)) << 16 | U16(at + 2);
}

int Sfnt::NumGlyphs() const {
    return U16(Table("maxp") + 4);
}

bool Sfnt::LongLoca() const {
    return U16(Table("head") + 50) == 1;
}

uint32_t Sfnt::Loca(int glyph) const {
    size_t loca = Table("loca");
    // Short loca entries store half the offset, hence the doubling: 0x0120 means byte 0x240.
    return LongLoca() ? U32(loca + 4 * static_cast<size_t>(glyph))
                      : 2u * U16(loca + 2 * static_cast<size_t>(glyph));
}

std::string Sfnt::Glyph(int glyph) const {
    return bytes_.substr(Table("glyf") + Loca(glyph), Loca(glyph + 1) - Loca(glyph));
}

std::vector<std::pair<int, size_t>> Sfnt::Components(int glyph) const {
    std::vector<std::pair<int, size_t>> components;
    size_t start = Table("glyf") + Loca(glyph);
    // An empty glyph or a non-negative contour count marks a simple glyph. Composite records
    // follow the 10-byte glyph header.
    if (Loca(glyph + 1) == Loca(glyph) || static_cast<int16_t>(U16(start)) >= 0) {
        return components;
    }
    size_t at = start + 10;
    for (;;) {
        uint16_t flags = U16(at);
        components.emplace_back(U16(at + 2), at);
        // Arguments take 4 bytes under flag 0x0001, else 2. A scale then takes 2, 4 or 8 bytes
        // under flags 0x0008, 0x0040 or 0x0080. Flag 0x0020 means another component follows.
        at += 4 + (flags & 0x0001 ? 4 : 2);
        at += flags & 0x0008 ? 2 : flags & 0x0040 ? 4 : flags & 0x0080 ? 8 : 0;
        if (!(flags & 0x0020)) {
            return components;
        }
    }
}

uint32_t WordSum(std::string_view bytes) {
    uint32_t sum = 0;
    for (size_t i = 0; i < bytes.size(); i += 4) {
        uint32_t word = 0;
        for (size_t k = 0; k < 4; ++k) {
            word = word << 8 | (i + k < bytes.size() ? static_cast<uint8_t>(bytes[i + k]) : 0);
        }
        sum += word;
    }
    return sum;
}

void PutU16(std::string& bytes, size_t at, uint32_t value) {
    bytes[at] = static_cast<char>(value >> 8 & 0xFF);
    bytes[at + 1] = static_cast<char>(value & 0xFF);
}

void PutU32(std::string& bytes, size_t at, uint32_t value) {
    PutU16(bytes, at, value >> 16);
    PutU16(bytes, at + 2, value & 0xFFFF);
}

} // namespace pdfwriter::inline writer::test
