// glyf and loca rebuilt with unreachable glyphs emptied, their metrics and names cleared, the
// other kept tables copied as they are, and the sfnt reassembled with fresh checksums.
#include "pdfwriter/writer/truetype_subset.h"

#include "pdfwriter/writer/byte_reader.h"
#include "pdfwriter/writer/unkept_glyph_tables.h"

#include <array>
#include <string_view>

namespace pdfwriter::inline writer {

namespace {

// The tables a reduced program keeps, in the directory's tag order: what a PDF reader's TrueType
// rasteriser uses (outlines, metrics, hinting) and the font's own description (names, OS/2, post).
constexpr std::array<std::string_view, 14> KEPT_TABLES = {"OS/2", "cmap", "cvt ", "fpgm", "gasp",
                                                          "glyf", "head", "hhea", "hmtx", "loca",
                                                          "maxp", "name", "post", "prep"};

constexpr size_t HEAD_CHECKSUM_ADJUSTMENT = 8;
constexpr size_t HEAD_INDEX_TO_LOC_FORMAT = 50;
constexpr size_t HHEA_NUMBER_OF_H_METRICS = 34;

// Composite glyph component flags.
constexpr uint16_t ARG_1_AND_2_ARE_WORDS = 0x0001;
constexpr uint16_t WE_HAVE_A_SCALE = 0x0008;
constexpr uint16_t MORE_COMPONENTS = 0x0020;
constexpr uint16_t WE_HAVE_AN_X_AND_Y_SCALE = 0x0040;
constexpr uint16_t WE_HAVE_A_TWO_BY_TWO = 0x0080;

struct Table {
    std::string_view tag;
    std::span<const uint8_t> bytes;
};

// The kept tables found in the directory, in KEPT_TABLES order; nothing when a record lies outside
// the program.
std::optional<std::vector<Table>> ReadTables(ByteReader& in) {
    uint16_t count = in.U16(4);
    std::vector<Table> tables;
    for (std::string_view tag : KEPT_TABLES) {
        for (uint16_t i = 0; i < count; ++i) {
            size_t record = 12 + 16 * static_cast<size_t>(i);
            if (!in.Has(record, 16)) {
                return std::nullopt;
            }
            auto name = in.bytes().subspan(record, 4);
            if (std::string_view(reinterpret_cast<const char*>(name.data()), 4) != tag) {
                continue;
            }
            uint32_t offset = in.U32(record + 8), length = in.U32(record + 12);
            if (!in.Has(offset, length)) {
                return std::nullopt;
            }
            tables.push_back({tag, in.bytes().subspan(offset, length)});
            break;
        }
    }
    return tables;
}

const Table* Find(const std::vector<Table>& tables, std::string_view tag) {
    for (const Table& table : tables) {
        if (table.tag == tag) {
            return &table;
        }
    }
    return nullptr;
}

// Glyph offsets into glyf, numGlyphs + 1 of them; nothing unless they rise and stay within glyf.
std::optional<std::vector<uint32_t>> ReadLoca(std::span<const uint8_t> loca, bool longOffsets,
                                              size_t numGlyphs, size_t glyfLength) {
    ByteReader in(loca);
    std::vector<uint32_t> offsets(numGlyphs + 1);
    for (size_t g = 0; g <= numGlyphs; ++g) {
        offsets[g] = longOffsets ? in.U32(4 * g) : 2u * in.U16(2 * g);
        if (in.failed() || offsets[g] > glyfLength || (g > 0 && offsets[g] < offsets[g - 1])) {
            return std::nullopt;
        }
    }
    return offsets;
}

// Marks `wanted`, glyph 0 and the components of every marked composite glyph, each glyph once, so
// components that refer back to their own glyph end the walk like any other. False when a glyph
// number is past the glyph count or a glyph's data is truncated.
bool MarkGlyphs(std::span<const uint8_t> glyf, const std::vector<uint32_t>& offsets,
                const std::set<uint16_t>& wanted, std::vector<bool>& kept) {
    size_t numGlyphs = offsets.size() - 1;
    std::vector<uint16_t> pending{0};
    pending.insert(pending.end(), wanted.begin(), wanted.end());
    while (!pending.empty()) {
        uint16_t glyph = pending.back();
        pending.pop_back();
        if (glyph >= numGlyphs) {
            return false;
        }
        if (kept[glyph]) {
            continue;
        }
        kept[glyph] = true;
        size_t length = offsets[glyph + 1] - offsets[glyph];
        if (length == 0) {
            continue; // no outline, like a space
        }
        ByteReader in(glyf.subspan(offsets[glyph], length));
        if (length < 10) {
            return false;
        }
        if (in.S16(0) >= 0) {
            continue; // a simple glyph
        }
        size_t at = 10;
        uint16_t flags = MORE_COMPONENTS;
        while (flags & MORE_COMPONENTS) {
            flags = in.U16(at);
            pending.push_back(in.U16(at + 2));
            at += 4 + (flags & ARG_1_AND_2_ARE_WORDS ? 4 : 2);
            at += flags & WE_HAVE_A_SCALE            ? 2
                  : flags & WE_HAVE_AN_X_AND_Y_SCALE ? 4
                  : flags & WE_HAVE_A_TWO_BY_TWO     ? 8
                                                     : 0;
            if (in.failed() || at > length) {
                return false;
            }
        }
    }
    return true;
}

void AppendU16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void AppendU32(std::vector<uint8_t>& out, uint32_t v) {
    AppendU16(out, v >> 16);
    AppendU16(out, v & 0xFFFF);
}

void PutU32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    }
}

// The sum of big-endian 32-bit words, the last one padded with zeros.
uint32_t Checksum(std::span<const uint8_t> bytes) {
    uint32_t sum = 0;
    for (size_t i = 0; i < bytes.size(); i += 4) {
        uint32_t word = 0;
        for (size_t k = 0; k < 4; ++k) {
            word = word << 8 | (i + k < bytes.size() ? bytes[i + k] : 0);
        }
        sum += word;
    }
    return sum;
}

// An sfnt of `tables` (in tag order), each 4-byte aligned, with head's checksum adjustment set so
// the whole file sums to 0xB1B0AFBA.
std::vector<uint8_t>
Assemble(const std::vector<std::pair<std::string_view, std::vector<uint8_t>>>& tables) {
    uint16_t count = static_cast<uint16_t>(tables.size());
    uint16_t power = 1, selector = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++selector;
    }
    std::vector<uint8_t> out;
    AppendU32(out, 0x00010000);
    AppendU16(out, count);
    AppendU16(out, 16u * power);
    AppendU16(out, selector);
    AppendU16(out, 16u * count - 16u * power);
    size_t offset = 12 + 16 * static_cast<size_t>(count);
    size_t headAt = 0;
    for (const auto& [tag, bytes] : tables) {
        out.insert(out.end(), tag.begin(), tag.end());
        AppendU32(out, Checksum(bytes));
        AppendU32(out, static_cast<uint32_t>(offset));
        AppendU32(out, static_cast<uint32_t>(bytes.size()));
        if (tag == "head") {
            headAt = offset;
        }
        offset += (bytes.size() + 3) & ~size_t{3};
    }
    for (const auto& [tag, bytes] : tables) {
        out.insert(out.end(), bytes.begin(), bytes.end());
        out.resize((out.size() + 3) & ~size_t{3}, 0);
    }
    PutU32(out, headAt + HEAD_CHECKSUM_ADJUSTMENT, 0xB1B0AFBA - Checksum(out));
    return out;
}

} // namespace

std::optional<ReducedProgram> ReduceToGlyphs(std::span<const uint8_t> program,
                                             const std::set<uint16_t>& glyphs) {
    ByteReader in(program);
    if (in.U32(0) != 0x00010000) {
        return std::nullopt;
    }
    auto tables = ReadTables(in);
    if (!tables) {
        return std::nullopt;
    }
    const Table* head = Find(*tables, "head");
    const Table* maxp = Find(*tables, "maxp");
    const Table* loca = Find(*tables, "loca");
    const Table* glyf = Find(*tables, "glyf");
    if (!head || !maxp || !loca || !glyf || head->bytes.size() < 54 || maxp->bytes.size() < 6) {
        return std::nullopt;
    }
    int16_t locFormat = ByteReader(head->bytes).S16(HEAD_INDEX_TO_LOC_FORMAT);
    size_t numGlyphs = ByteReader(maxp->bytes).U16(4);
    if ((locFormat != 0 && locFormat != 1) || numGlyphs == 0) {
        return std::nullopt;
    }
    bool longOffsets = locFormat == 1;
    auto offsets = ReadLoca(loca->bytes, longOffsets, numGlyphs, glyf->bytes.size());
    if (!offsets) {
        return std::nullopt;
    }
    ReducedProgram reduced;
    std::vector<bool> kept(numGlyphs, false);
    if (!MarkGlyphs(glyf->bytes, *offsets, glyphs, kept)) {
        return std::nullopt;
    }

    // Short offsets count 2-byte units, so every glyph stays 2-byte aligned; long ones 4-byte.
    size_t unit = longOffsets ? 4 : 2;
    std::vector<uint8_t> newGlyf, newLoca;
    for (size_t g = 0; g < numGlyphs; ++g) {
        longOffsets ? AppendU32(newLoca, static_cast<uint32_t>(newGlyf.size()))
                    : AppendU16(newLoca, static_cast<uint32_t>(newGlyf.size() / 2));
        if (kept[g]) {
            reduced.glyphs.insert(static_cast<uint16_t>(g));
            auto bytes = glyf->bytes.subspan((*offsets)[g], (*offsets)[g + 1] - (*offsets)[g]);
            newGlyf.insert(newGlyf.end(), bytes.begin(), bytes.end());
            newGlyf.resize((newGlyf.size() + unit - 1) / unit * unit, 0);
        }
    }
    if (!longOffsets && newGlyf.size() / 2 > 0xFFFF) {
        return std::nullopt;
    }
    longOffsets ? AppendU32(newLoca, static_cast<uint32_t>(newGlyf.size()))
                : AppendU16(newLoca, static_cast<uint32_t>(newGlyf.size() / 2));

    const Table* hhea = Find(*tables, "hhea");
    const size_t longMetrics = hhea ? ByteReader(hhea->bytes).U16(HHEA_NUMBER_OF_H_METRICS) : 0;
    std::vector<std::pair<std::string_view, std::vector<uint8_t>>> out;
    for (const Table& table : *tables) {
        std::vector<uint8_t> bytes(table.bytes.begin(), table.bytes.end());
        if (table.tag == "hmtx") {
            bytes = ClearUnkeptMetrics(table.bytes, longMetrics, kept);
        } else if (table.tag == "post") {
            bytes = KeepNamesOfKeptGlyphs(table.bytes, kept);
        } else if (table.tag == "glyf") {
            bytes = std::move(newGlyf);
        } else if (table.tag == "loca") {
            bytes = std::move(newLoca);
        } else if (table.tag == "head") {
            PutU32(bytes, HEAD_CHECKSUM_ADJUSTMENT, 0);
        }
        out.emplace_back(table.tag, std::move(bytes));
    }
    reduced.program = Assemble(out);
    return reduced;
}

std::string SubsetTag(const std::set<uint16_t>& glyphs) {
    uint32_t hash = 2166136261u;
    for (uint16_t glyph : glyphs) {
        for (uint8_t byte : {static_cast<uint8_t>(glyph >> 8), static_cast<uint8_t>(glyph)}) {
            hash = (hash ^ byte) * 16777619u;
        }
    }
    uint32_t value = hash % (26u * 26 * 26 * 26 * 26 * 26);
    std::string tag(6, 'A');
    for (int i = 5; i >= 0; --i) {
        tag[i] = static_cast<char>('A' + value % 26);
        value /= 26;
    }
    return tag;
}

} // namespace pdfwriter::inline writer
