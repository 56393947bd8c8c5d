// The few things the writer asks FreeType of a font program.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pdfwriter::inline writer {

// A font program opened with FreeType, for what the writer's own table reader leaves to a library
// made for it: glyph names (a TrueType post table or a CFF charset), the PostScript name, whether
// a CFF font is keyed by CIDs, and the bare CFF table.
class FreeTypeFace {
  public:
    // Nothing when FreeType cannot open the program. The program must outlive the face.
    static std::unique_ptr<FreeTypeFace> Open(std::shared_ptr<const std::vector<uint8_t>> program);
    ~FreeTypeFace();
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;

    // The glyph of that name; 0 when the font names none so.
    uint16_t GlyphNamed(const char* name) const;
    // The name of `glyph`; empty when the font has no names.
    std::string GlyphName(uint16_t glyph) const;
    // The PostScript name; empty when the font gives none.
    std::string PostScriptName() const;
    // A CFF font whose glyphs are keyed by CIDs, without names.
    bool CidKeyed() const;
    // The "CFF " table of an OpenType program; nothing when it has none (a TrueType program, or
    // CFF2 outlines).
    std::optional<std::vector<uint8_t>> CffTable() const;

  private:
    struct Handles;
    explicit FreeTypeFace(std::unique_ptr<Handles> handles);
    std::unique_ptr<Handles> handles_;
};

} // namespace pdfwriter::inline writer
