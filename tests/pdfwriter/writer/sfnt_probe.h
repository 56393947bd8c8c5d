#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Reading a TrueType font program in tests, straight from the format's rules and independent of
// the writer's own reader, so a reduced program can be checked against the whole one.
namespace pdfwriter::inline writer::test {

struct TableRecord {
    uint32_t checksum = 0, offset = 0, length = 0;
};

class Sfnt {
  public:
    explicit Sfnt(std::string bytes);

    const std::string& bytes() const { return bytes_; }
    const std::map<std::string, TableRecord>& tables() const { return tables_; }
    bool Has(const std::string& tag) const { return tables_.count(tag) != 0; }
    // Offset of table `tag` in the program.
    uint32_t Table(const std::string& tag) const { return tables_.at(tag).offset; }

    int NumGlyphs() const;              // maxp
    bool LongLoca() const;              // head's indexToLocFormat
    uint32_t Loca(int glyph) const;     // glyph's offset into glyf
    std::string Glyph(int glyph) const; // glyph's bytes
    // Component glyph numbers of a composite glyph, and the offsets in the program of their
    // records (flags first); empty for a simple glyph.
    std::vector<std::pair<int, size_t>> Components(int glyph) const;

    uint16_t U16(size_t at) const;
    uint32_t U32(size_t at) const;

  private:
    std::string bytes_;
    std::map<std::string, TableRecord> tables_;
};

// Sum of big-endian 32-bit words, the last padded with zeros: a table's checksum.
uint32_t WordSum(std::string_view bytes);

void PutU16(std::string& bytes, size_t at, uint32_t value);
void PutU32(std::string& bytes, size_t at, uint32_t value);

} // namespace pdfwriter::inline writer::test
