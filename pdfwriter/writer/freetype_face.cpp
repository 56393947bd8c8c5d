// A FreeType library and face opened on a font program in memory, which the face keeps alive, and
// the names and tables read from it.
#include "pdfwriter/writer/freetype_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_CID_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

namespace pdfwriter::inline writer {

struct FreeTypeFace::Handles {
    std::shared_ptr<const std::vector<uint8_t>> program;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face is released before the library it was created in. A Handles left half-built by a
    // failed Open is still cleaned up, since each handle is checked.
    ~Handles() {
        if (face != nullptr) {
            FT_Done_Face(face);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }
};

std::unique_ptr<FreeTypeFace>
FreeTypeFace::Open(std::shared_ptr<const std::vector<uint8_t>> program) {
    auto handles = std::make_unique<Handles>();
    // FreeType reads a memory face in place without copying it, so the program's bytes are kept
    // alive here for as long as the face exists.
    handles->program = std::move(program);
    if (!handles->program || FT_Init_FreeType(&handles->library) != 0 ||
        FT_New_Memory_Face(handles->library, handles->program->data(),
                           static_cast<FT_Long>(handles->program->size()), 0,
                           &handles->face) != 0) {
        // On any failure the partly filled handles are destroyed on return.
        return nullptr;
    }
    return std::unique_ptr<FreeTypeFace>(new FreeTypeFace(std::move(handles)));
}

FreeTypeFace::FreeTypeFace(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

FreeTypeFace::~FreeTypeFace() = default;

uint16_t FreeTypeFace::GlyphNamed(const char* name) const {
    if (!FT_HAS_GLYPH_NAMES(handles_->face)) {
        return 0;
    }
    FT_UInt glyph = FT_Get_Name_Index(handles_->face, name);
    // FT_Get_Name_Index gives 0 for an unknown name. The bound check keeps any index outside the
    // face's glyphs out of the uint16_t result.
    return glyph < static_cast<FT_UInt>(handles_->face->num_glyphs) ? static_cast<uint16_t>(glyph)
                                                                    : 0;
}

std::string FreeTypeFace::GlyphName(uint16_t glyph) const {
    // Names longer than the 64-byte buffer come back cut short.
    char name[64] = "";
    if (!FT_HAS_GLYPH_NAMES(handles_->face) ||
        FT_Get_Glyph_Name(handles_->face, glyph, name, sizeof name) != 0) {
        return {};
    }
    return name;
}

std::string FreeTypeFace::PostScriptName() const {
    const char* name = FT_Get_Postscript_Name(handles_->face);
    return name != nullptr ? name : "";
}

bool FreeTypeFace::CidKeyed() const {
    FT_Bool cid = 0;
    // An error from FreeType counts as not CID-keyed.
    return FT_Get_CID_Is_Internally_CID_Keyed(handles_->face, &cid) == 0 && cid != 0;
}

std::optional<std::vector<uint8_t>> FreeTypeFace::CffTable() const {
    FT_ULong length = 0;
    // The first call passes a null buffer only to learn the table length. A length larger than the
    // whole program is refused before anything is allocated.
    if (FT_Load_Sfnt_Table(handles_->face, TTAG_CFF, 0, nullptr, &length) != 0 || length == 0 ||
        length > handles_->program->size()) {
        return std::nullopt;
    }
    std::vector<uint8_t> table(length);
    if (FT_Load_Sfnt_Table(handles_->face, TTAG_CFF, 0, table.data(), &length) != 0) {
        return std::nullopt;
    }
    return table;
}

} // namespace pdfwriter::inline writer
