// Fonts added by family, by family and style, and from files, each embedded as asked.
#include "pdfwriter/capi/call_status.h"
#include "pdfwriter/capi/document_handle.h"
#include "pdfwriter/capi/folivex.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <string_view>

using namespace pdfwriter::capi;

namespace {

// A pattern is a family name and a few style words; longer text is not a font's.
constexpr size_t MAX_PATTERN = 255;

// Numbers the fonts of every document in turn, so that an id from another document is refused.
std::atomic<unsigned> nextFontId{1};

bool IsEastAsian(int charset) {
    return charset == platform::SHIFT_JIS_CHARSET || charset == platform::HANGUL_CHARSET ||
           charset == platform::GB2312_CHARSET || charset == platform::BIG5_CHARSET;
}

// Adds the face the document's fonts find by `name` to the writer, embedded as asked, and gives
// its id; `asked` is what the caller named, for the reason of a refusal. A face added before keeps
// the embedding it was added with.
folivex_status AddFace(folivex_document& document, const std::string& name, int embedding,
                       const std::string& asked, int* fontId) {
    // Readers have no standard font for an East Asian code page: they draw its text in another
    // font at other widths, or as other characters.
    if (embedding == FOLIVEX_EMBED_NONE && IsEastAsian(document.fonts.CharsetOf(name))) {
        document.fonts.Release(name);
        return Fail(FOLIVEX_ERROR_WRITER,
                    "font not added: " + asked +
                        ": an East Asian font is drawn right only when embedded: add it with "
                        "FOLIVEX_EMBED_SUBSET or FOLIVEX_EMBED_WHOLE");
    }
    // An embedded face takes UTF-8 text in any script it has; one left out of the file is named
    // only, and its text goes in the code page readers know it by.
    const bool embed = embedding != FOLIVEX_EMBED_NONE;
    const int id = document.writer->AddFont(name, embed, embed);
    document.fonts.Release(name);
    if (id < 0) {
        return WriterRefused(document, "font not added: " + asked);
    }
    if (document.charsetOfFont.count(id) == 0 && embedding != FOLIVEX_EMBED_NONE) {
        document.writer->SetFontSubset(id, embedding == FOLIVEX_EMBED_SUBSET);
    }
    document.charsetOfFont[id] = document.fonts.CharsetOf(name);
    // A face added again keeps its id.
    auto [given, added] = document.callerIdOfFont.try_emplace(id, 0);
    if (added) {
        given->second = static_cast<int>(nextFontId++ & 0x7FFFFFFFu);
        document.writerFontOfId[given->second] = id;
    }
    *fontId = given->second;
    return Succeed();
}

// A system family added: looked up first, unless known already, so its character set decides
// before the writer adds it. One not found is left to the writer, which says why.
folivex_status AddFamily(folivex_document& document, const std::string& family, int embedding,
                         int* fontId) {
    if (folivex_status status = NeedWriter(document); status != FOLIVEX_OK) {
        return status;
    }
    if (!document.fonts.Knows(family)) {
        document.fonts.LookUp(family);
    }
    return AddFace(document, family, embedding, family, fontId);
}

// `family` with the characters fontconfig's pattern syntax gives a meaning escaped.
std::string Escaped(std::string_view family) {
    std::string escaped;
    for (char c : family) {
        if (c == '\\' || c == '-' || c == ':' || c == ',' || c == '=') {
            escaped += '\\';
        }
        escaped += c;
    }
    return escaped;
}

// The style words a caller may give, as fontconfig names them: weights, slants and widths.
constexpr std::array<std::string_view, 27> STYLE_WORDS = {
    "thin",      "extralight",     "ultralight",     "light",     "demilight",     "semilight",
    "book",      "regular",        "medium",         "demibold",  "semibold",      "bold",
    "extrabold", "ultrabold",      "black",          "heavy",     "roman",         "italic",
    "oblique",   "ultracondensed", "extracondensed", "condensed", "semicondensed", "semiexpanded",
    "expanded",  "extraexpanded",  "ultraexpanded"};

// The fontconfig pattern for `family` in `style` ("Bold Italic"): each word one of STYLE_WORDS,
// in any case; "Normal" asks for nothing. Nothing when a word is unknown, named in `unknown`.
std::optional<std::string> StylePattern(const char* family, const char* style,
                                        std::string& unknown) {
    std::string pattern = Escaped(family);
    constexpr std::string_view SPACES = " \t\n\v\f\r";
    const std::string_view words(style);
    for (size_t start = words.find_first_not_of(SPACES), end = 0; start != std::string_view::npos;
         start = words.find_first_not_of(SPACES, end)) {
        end = std::min(words.find_first_of(SPACES, start), words.size());
        const std::string word(words.substr(start, end - start));
        std::string lower = word;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (lower == "normal") {
            continue;
        }
        if (std::find(STYLE_WORDS.begin(), STYLE_WORDS.end(), lower) == STYLE_WORDS.end()) {
            unknown = word;
            return std::nullopt;
        }
        pattern += ":" + lower;
    }
    return pattern;
}

folivex_status NeedEmbedding(int embedding) {
    return embedding >= FOLIVEX_EMBED_NONE && embedding <= FOLIVEX_EMBED_WHOLE
               ? FOLIVEX_OK
               : Fail(FOLIVEX_ERROR_ARGUMENT, "the embedding is not a FOLIVEX_EMBED_ value");
}

// A file's face, always embedded.
folivex_status AddFileFace(folivex_document* document, const char* path, int index, int embedding,
                           int* fontId) {
    if (folivex_status status = NeedDocument(document); status != FOLIVEX_OK) {
        return status;
    }
    if (path == nullptr || *path == '\0' || fontId == nullptr) {
        return Fail(FOLIVEX_ERROR_ARGUMENT, "the file name is NULL or empty, or font_id is NULL");
    }
    if (index < 0 || index > 0xFFFF) {
        return Fail(FOLIVEX_ERROR_ARGUMENT, "the face index is not 0 to 65535");
    }
    if (embedding != FOLIVEX_EMBED_SUBSET && embedding != FOLIVEX_EMBED_WHOLE) {
        return Fail(FOLIVEX_ERROR_ARGUMENT, "a font from a file is embedded: the embedding is "
                                            "FOLIVEX_EMBED_SUBSET or FOLIVEX_EMBED_WHOLE");
    }
    if (folivex_status status = NeedWriter(*document); status != FOLIVEX_OK) {
        return status;
    }
    platform::ReadResult read = platform::ReadResult::Read;
    auto name = document->fonts.AddFile(path, static_cast<unsigned>(index), read);
    if (read != platform::ReadResult::Read) {
        return Fail(FOLIVEX_ERROR_FILE, "cannot read the font file " + std::string(path) +
                                            ": it is missing, not a regular file or too large");
    }
    if (!name) {
        return Fail(FOLIVEX_ERROR_ARGUMENT,
                    index == 0 ? "not a font file: " + std::string(path)
                               : "no face " + std::to_string(index) + " in " + std::string(path));
    }
    return AddFace(*document, *name, embedding, path, fontId);
}

} // namespace

folivex_status folivex_font_add(folivex_document* document, const char* family, int embed,
                                int* font_id) {
    return Guarded([&] {
        if (folivex_status status = NeedDocument(document); status != FOLIVEX_OK) {
            return status;
        }
        if (family == nullptr || *family == '\0' || font_id == nullptr ||
            (embed != 0 && embed != 1)) {
            return Fail(FOLIVEX_ERROR_ARGUMENT,
                        "the family is NULL or empty, embed is not 0 or 1, or font_id is NULL");
        }
        return AddFamily(*document, family, embed == 1 ? FOLIVEX_EMBED_SUBSET : FOLIVEX_EMBED_NONE,
                         font_id);
    });
}

folivex_status folivex_font_add_styled(folivex_document* document, const char* family,
                                       const char* style, int embedding, int* font_id) {
    return Guarded([&] {
        if (folivex_status status = NeedDocument(document); status != FOLIVEX_OK) {
            return status;
        }
        if (family == nullptr || *family == '\0' || font_id == nullptr) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the family is NULL or empty, or font_id is NULL");
        }
        if (folivex_status status = NeedEmbedding(embedding); status != FOLIVEX_OK) {
            return status;
        }
        std::string unknown;
        auto pattern = style == nullptr ? std::optional<std::string>(family)
                                        : StylePattern(family, style, unknown);
        if (!pattern) {
            return Fail(FOLIVEX_ERROR_ARGUMENT,
                        "the style word \"" + unknown + "\" is not a weight, slant or width");
        }
        if (pattern->size() > MAX_PATTERN) {
            return Fail(FOLIVEX_ERROR_ARGUMENT, "the family and style are longer than 255 bytes");
        }
        if (folivex_status status = NeedWriter(*document); status != FOLIVEX_OK) {
            return status;
        }
        auto name = document->fonts.AddPattern(*pattern);
        if (!name) {
            return Fail(FOLIVEX_ERROR_WRITER,
                        "font not added: " + *pattern + ": no face of that family and style");
        }
        return AddFace(*document, *name, embedding, *pattern, font_id);
    });
}

folivex_status folivex_font_add_file(folivex_document* document, const char* path, int* font_id) {
    return Guarded([&] { return AddFileFace(document, path, 0, FOLIVEX_EMBED_SUBSET, font_id); });
}

folivex_status folivex_font_add_file_face(folivex_document* document, const char* path, int index,
                                          int embedding, int* font_id) {
    return Guarded([&] { return AddFileFace(document, path, index, embedding, font_id); });
}
