// Finding faces for a document: files read once and named after their file, system faces
// looked up ahead so their character set is known before the writer takes them.
#include "pdfwriter/capi/document_fonts.h"

#include "platform/system/sfnt_program.h"

#include <cctype>
#include <cstdint>
#include <vector>

namespace pdfwriter::inline capi {

namespace {

// The largest collections of East Asian faces stay well within this.
constexpr std::size_t FONT_FILE_LIMIT = 64 << 20;
// A file's name becomes the font's PDF name: letters, digits and hyphens only, and short.
constexpr std::size_t NAME_LENGTH = 40;

std::string NameFromStem(const std::string& stem) {
    std::string name;
    for (char c : stem) {
        if (name.size() < NAME_LENGTH &&
            (std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-')) {
            name += c;
        }
    }
    return name.empty() ? "Font" : name;
}

// Face `index` of the font file at `path` (0 for a single font); nothing when the file cannot be
// read (`why` tells) or holds no such face.
std::optional<platform::FontFace> ReadFileFace(const std::filesystem::path& path, unsigned index,
                                               platform::ReadResult& why) {
    std::string text;
    why = platform::ReadRegularFile(path, FONT_FILE_LIMIT, text);
    if (why != platform::ReadResult::Read) {
        return std::nullopt;
    }
    // A single font has face 0 only; a collection says how many it has.
    if (index > 0 && text.rfind("ttcf", 0) != 0) {
        return std::nullopt;
    }
    auto program = platform::StandaloneFontProgram(
        {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, index);
    std::string().swap(text); // a font file is large: one copy at a time
    if (!program) {
        return std::nullopt;
    }
    platform::FontFace face;
    face.charset = platform::CharsetFromCodePages(*program);
    face.program = std::move(*program);
    return face;
}

} // namespace

platform::FontconfigFonts& DocumentFonts::System() {
    if (!system_) {
        system_ = std::make_unique<platform::FontconfigFonts>();
    }
    return *system_;
}

std::optional<platform::FontFace> DocumentFonts::FindFace(const std::string& faceName) {
    std::optional<platform::FontFace> face;
    if (auto file = fileFaces_.find(faceName); file != fileFaces_.end()) {
        FileFace& read = file->second;
        if (read.face.program.empty()) {
            platform::ReadResult why;
            face = ReadFileFace(read.path, read.index, why);
        } else {
            face = std::move(read.face);
            read.face.program = {};
        }
    } else if (auto found = found_.find(faceName); found != found_.end()) {
        face = std::move(found->second);
        found_.erase(found);
    } else {
        face = System().FindFace(faceName);
    }
    if (face) {
        charsets_[faceName] = face->charset;
    }
    return face;
}

std::optional<std::string> DocumentFonts::AddPattern(const std::string& pattern) {
    std::string fullName;
    auto face = System().FindPattern(pattern, fullName);
    if (!face) {
        return std::nullopt;
    }
    // A face without a full name is known by what found it, which names it well enough.
    std::string name = fullName.empty() ? pattern : fullName;
    charsets_[name] = face->charset;
    found_[name] = std::move(*face);
    return name;
}

std::optional<int> DocumentFonts::LookUp(const std::string& family) {
    auto face = System().FindFace(family);
    if (!face) {
        return std::nullopt;
    }
    const int charset = face->charset;
    charsets_[family] = charset;
    found_[family] = std::move(*face);
    return charset;
}

std::optional<std::string> DocumentFonts::AddFile(const std::filesystem::path& path, unsigned index,
                                                  platform::ReadResult& why) {
    if (auto known = nameOfFile_.find({path, index}); known != nameOfFile_.end()) {
        why = platform::ReadResult::Read;
        return known->second;
    }
    auto face = ReadFileFace(path, index, why);
    if (!face) {
        return std::nullopt;
    }
    std::string name = UnusedName(path);
    fileFaces_.emplace(name, FileFace{path, index, std::move(*face)});
    nameOfFile_.emplace(std::pair{path, index}, name);
    return name;
}

int DocumentFonts::CharsetOf(const std::string& faceName) const {
    auto found = charsets_.find(faceName);
    return found == charsets_.end() ? platform::ANSI_CHARSET : found->second;
}

// The file's own name, numbered when another file of the same name came first.
std::string DocumentFonts::UnusedName(const std::filesystem::path& path) const {
    const std::string base = NameFromStem(path.stem().string());
    std::string name = base;
    for (int number = 2; fileFaces_.count(name) != 0; ++number) {
        name = base + "-" + std::to_string(number);
    }
    return name;
}

} // namespace pdfwriter::inline capi
