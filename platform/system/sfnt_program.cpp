// Takes one face out of a font collection as a font of its own, and reads its OS/2 code pages.

#include "platform/system/sfnt_program.h"

#include "platform/system/font_service.h"

#include <cstring>

namespace platform::inline system {

namespace {

bool Has(std::span<const uint8_t> b, size_t at, size_t length) {
    // Checking `at` first lets the subtraction never underflow, and `at + length` is never
    // computed, so it cannot overflow.
    return at <= b.size() && length <= b.size() - at;
}
// The value is big-endian. Callers must check the range with Has first, because indexing is
// unchecked.
uint32_t U32(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
           static_cast<uint32_t>(b[at + 2]) << 8 | b[at + 3];
}
uint16_t U16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] << 8 | b[at + 1]);
}
void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    out[at] = static_cast<uint8_t>(v >> 24);
    out[at + 1] = static_cast<uint8_t>(v >> 16);
    out[at + 2] = static_cast<uint8_t>(v >> 8);
    out[at + 3] = static_cast<uint8_t>(v);
}

} // namespace

std::optional<std::vector<uint8_t>> StandaloneFontProgram(std::span<const uint8_t> file,
                                                          unsigned index) {
    // 12 bytes are the smallest header either form is read for. A file without "ttcf" is copied
    // whole and `index` is ignored.
    if (!Has(file, 0, 12)) {
        return std::nullopt;
    }
    if (std::memcmp(file.data(), "ttcf", 4) != 0) {
        return std::vector<uint8_t>(file.begin(), file.end());
    }
    uint32_t count = U32(file, 8);
    // Count sits at offset 8. The index must be below it, and its 4-byte offset entry must lie in
    // the file.
    if (index >= count || !Has(file, 12 + 4 * size_t{index}, 4)) {
        return std::nullopt;
    }
    size_t header = U32(file, 12 + 4 * size_t{index});
    if (!Has(file, header, 12)) {
        return std::nullopt;
    }
    uint16_t tables = U16(file, header + 4);
    // The font header takes 12 bytes, plus 16 per table record; all of it is copied unchanged as
    // the new font's directory.
    size_t directory = 12 + 16 * size_t{tables};
    if (!Has(file, header, directory)) {
        return std::nullopt;
    }
    std::vector<uint8_t> out(file.begin() + header, file.begin() + header + directory);
    for (uint16_t i = 0; i < tables; ++i) {
        size_t record = header + 12 + 16 * size_t{i};
        uint32_t offset = U32(file, record + 8);
        uint32_t length = U32(file, record + 12);
        if (!Has(file, offset, length)) {
            return std::nullopt;
        }
        // The record's offset field, at +8, is rewritten to where the table lands in the new font;
        // the length field stays as it was.
        Put32(out, 12 + 16 * size_t{i} + 8, static_cast<uint32_t>(out.size()));
        out.insert(out.end(), file.begin() + offset, file.begin() + offset + length);
        // Each table is padded with zeros to a multiple of 4, e.g. 13 bytes → 16, so the next
        // table starts aligned.
        out.resize((out.size() + 3) & ~size_t{3}, 0);
    }
    return out;
}

int CharsetFromCodePages(std::span<const uint8_t> program) {
    if (!Has(program, 0, 12)) {
        return ANSI_CHARSET;
    }
    uint16_t tables = U16(program, 4);
    for (uint16_t i = 0; i < tables; ++i) {
        size_t record = 12 + 16 * size_t{i};
        if (!Has(program, record, 16)) {
            break;
        }
        if (std::memcmp(program.data() + record, "OS/2", 4) != 0) {
            continue;
        }
        size_t os2 = U32(program, record + 8);
        // The 32-bit field at offset 78 needs a table of 82 bytes and a version of at least 1.
        // Without it, the font is reported as ANSI.
        if (!Has(program, os2, 82) || U16(program, os2) < 1) {
            break;
        }
        uint32_t pages = U32(program, os2 + 78);
        constexpr struct {
            int bit;
            int charset;
        } kOrder[] = {{18, GB2312_CHARSET}, {20, BIG5_CHARSET}, {17, SHIFT_JIS_CHARSET},
                      {19, HANGUL_CHARSET}, {0, ANSI_CHARSET},  {31, SYMBOL_CHARSET}};
        // The order of kOrder decides which charset wins; the first set bit found is returned.
        for (const auto& entry : kOrder) {
            if (pages & (1u << entry.bit)) {
                return entry.charset;
            }
        }
        break;
    }
    return ANSI_CHARSET;
}

} // namespace platform::inline system
