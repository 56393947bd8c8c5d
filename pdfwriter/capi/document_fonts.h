// The font service the C library gives each document's writer: font files the caller
// names and the system's fonts through fontconfig.
#pragma once

#include "platform/system/font_service.h"
#include "platform/system/fontconfig_fonts.h"
#include "platform/system/regular_file.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace pdfwriter::inline capi {

// The fonts one document can add: faces read from files the caller named, registered under names
// of their own, and the system's fonts by family, looked up through fontconfig on first use. It
// remembers the character set of each face it handed to the writer, which decides the code page
// the document's text is converted to.
class DocumentFonts : public platform::FontService {
  public:
    std::optional<platform::FontFace> FindFace(const std::string& faceName) override;

    // The name under which face `index` of the font file at `path` (0 for a single font) is
    // found; the same name for a face added before. Nothing when the file cannot be read (`why`
    // tells) or holds no such face.
    std::optional<std::string> AddFile(const std::filesystem::path& path, unsigned index,
                                       platform::ReadResult& why);
    // The name under which the system face fontconfig matches to `pattern` is found: its full
    // name. Nothing when no face of the family has the style asked for.
    std::optional<std::string> AddPattern(const std::string& pattern);
    // Finds the system face of `family` now, so that its character set is known before the writer
    // adds it; the writer's lookup then takes the face found. Nothing when there is none.
    std::optional<int> LookUp(const std::string& family);

    // Whether a face of that name was found before.
    bool Knows(const std::string& faceName) const { return charsets_.count(faceName) != 0; }
    // Drops a face found ahead that the writer did not take (it had the name already).
    void Release(const std::string& faceName) { found_.erase(faceName); }

    // The character set of a face found before; the Latin one for any other name.
    int CharsetOf(const std::string& faceName) const;

  private:
    // A face read from a file. Its program goes to the writer when the writer takes the face (a
    // font file is large: one copy at a time), and is read again should the writer ask again.
    struct FileFace {
        std::filesystem::path path;
        unsigned index = 0;
        platform::FontFace face;
    };

    std::string UnusedName(const std::filesystem::path& path) const;

    platform::FontconfigFonts& System();

    std::map<std::string, FileFace> fileFaces_;
    std::map<std::pair<std::filesystem::path, unsigned>, std::string> nameOfFile_;
    // System faces found ahead of the writer, each until the writer takes it.
    std::map<std::string, platform::FontFace> found_;
    std::map<std::string, int> charsets_;
    std::unique_ptr<platform::FontconfigFonts> system_;
};

} // namespace pdfwriter::inline capi
