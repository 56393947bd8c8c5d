// Clearing what a reduced program's emptied glyphs still had in hmtx and post: no reader draws
// them, and a large font's metrics and names of glyphs never shown made most of what was embedded.
#include "pdfwriter/writer/unkept_glyph_tables.h"

#include "pdfwriter/writer/byte_reader.h"

#include <map>

namespace pdfwriter::inline writer {

namespace {

constexpr uint32_t POST_FORMAT_2 = 0x00020000;
constexpr size_t POST_HEADER = 32;
// Name indexes below this are the standard Macintosh glyph names, built into every reader.
constexpr uint16_t STANDARD_NAMES = 258;

} // namespace

std::vector<uint8_t> ClearUnkeptMetrics(std::span<const uint8_t> hmtx, size_t longMetrics,
                                        const std::vector<bool>& kept) {
    std::vector<uint8_t> out(hmtx.begin(), hmtx.end());
    const size_t glyphs = kept.size();
    if (longMetrics == 0 || longMetrics > glyphs ||
        out.size() < 4 * longMetrics + 2 * (glyphs - longMetrics)) {
        return out;
    }
    for (size_t g = 0; g < glyphs; ++g) {
        if (kept[g]) {
            continue;
        }
        if (g >= longMetrics) {
            out[4 * longMetrics + 2 * (g - longMetrics)] = 0;
            out[4 * longMetrics + 2 * (g - longMetrics) + 1] = 0;
            continue;
        }
        // The last long metric's advance is also the advance of every glyph after it.
        const bool sharedAdvance = g + 1 == longMetrics && longMetrics < glyphs;
        for (size_t i = sharedAdvance ? 2 : 0; i < 4; ++i) {
            out[4 * g + i] = 0;
        }
    }
    return out;
}

std::vector<uint8_t> KeepNamesOfKeptGlyphs(std::span<const uint8_t> post,
                                           const std::vector<bool>& kept) {
    std::vector<uint8_t> unchanged(post.begin(), post.end());
    ByteReader in(post);
    const size_t glyphs = kept.size();
    if (in.U32(0) != POST_FORMAT_2 || in.U16(POST_HEADER) != glyphs || in.failed()) {
        return unchanged;
    }
    // The names after the index, each a length byte and that many bytes.
    std::vector<std::span<const uint8_t>> names;
    for (size_t at = POST_HEADER + 2 + 2 * glyphs; at < post.size();) {
        const size_t length = post[at];
        if (!in.Has(at + 1, length)) {
            return unchanged;
        }
        names.push_back(post.subspan(at + 1, length));
        at += 1 + length;
    }
    if (!in.Has(POST_HEADER + 2, 2 * glyphs)) {
        return unchanged;
    }
    std::vector<uint8_t> out(post.begin(), post.begin() + POST_HEADER + 2);
    std::vector<uint8_t> keptNames;
    std::map<uint16_t, uint16_t> renumbered; // an old name index to its new one
    for (size_t g = 0; g < glyphs; ++g) {
        uint16_t index = in.U16(POST_HEADER + 2 + 2 * g);
        if (!kept[g]) {
            index = 0;
        } else if (index >= STANDARD_NAMES) {
            const size_t name = index - STANDARD_NAMES;
            if (name >= names.size()) {
                return unchanged;
            }
            auto [at, added] = renumbered.try_emplace(
                index, static_cast<uint16_t>(STANDARD_NAMES + renumbered.size()));
            if (added) {
                keptNames.push_back(static_cast<uint8_t>(names[name].size()));
                keptNames.insert(keptNames.end(), names[name].begin(), names[name].end());
            }
            index = at->second;
        }
        out.push_back(static_cast<uint8_t>(index >> 8));
        out.push_back(static_cast<uint8_t>(index));
    }
    out.insert(out.end(), keptNames.begin(), keptNames.end());
    return out;
}

} // namespace pdfwriter::inline writer
