// CIDs from 1, in the order glyphs are first shown, each glyph with the text it stood for there.
#include "pdfwriter/writer/unicode_codes.h"

namespace pdfwriter::inline writer {

namespace {

// CIDs are two bytes; CID 0 is the font's missing glyph.
constexpr size_t MOST_CIDS = 0xFFFF;

// Whether either byte of `cid` is one a literal string escapes: line ends, parentheses, backslash.
bool Escaped(size_t cid) {
    const auto escaped = [](size_t byte) {
        return byte == '\n' || byte == '\r' || byte == '(' || byte == ')' || byte == '\\';
    };
    return escaped(cid >> 8) || escaped(cid & 0xFF);
}

} // namespace

std::optional<uint16_t> CidFor(FontRecord& font, uint16_t glyph, std::string_view text) {
    if (glyph < font.firstCidOfGlyph.size()) {
        if (const uint16_t first = font.firstCidOfGlyph[glyph];
            first != 0 && font.cidGlyphs[first - 1].second == text) {
            return first;
        }
    }
    auto key = std::pair{glyph, std::string(text)};
    if (auto known = font.cidOf.find(key); known != font.cidOf.end()) {
        return known->second;
    }
    // CIDs one of whose bytes a literal string would escape are left unused (glyph 0, no text):
    // the codes shown stay two bytes each.
    while (font.cidGlyphs.size() < MOST_CIDS && Escaped(font.cidGlyphs.size() + 1)) {
        font.cidGlyphs.emplace_back(0, std::string());
    }
    if (font.cidGlyphs.size() >= MOST_CIDS) {
        return std::nullopt;
    }
    font.cidGlyphs.push_back(key);
    const auto cid = static_cast<uint16_t>(font.cidGlyphs.size());
    font.cidOf.emplace(std::move(key), cid);
    if (glyph >= font.firstCidOfGlyph.size()) {
        font.firstCidOfGlyph.resize(static_cast<size_t>(glyph) + 1);
    }
    if (font.firstCidOfGlyph[glyph] == 0) {
        font.firstCidOfGlyph[glyph] = cid;
    }
    return cid;
}

} // namespace pdfwriter::inline writer
