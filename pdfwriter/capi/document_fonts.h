#pragma once

#include "platform/system/font_service.h"
#include "platform/system/regular_file.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace folivex_capi {

// The fonts one document can add: faces read from files the caller named, registered under names
// of their own, and the system's fonts by family, looked up through fontconfig on first use. It
// remembers the character set of each face it handed to the writer, which decides the code page
// the document's text is converted to.
class DocumentFonts : public platform::FontService {
  public:
    std::optional<platform::FontFace> FindFace(const std::string& faceName) override;

    // The name under which the first face of the font file at `path` is found; the same name for a
    // file added before. Nothing when the file cannot be read (`why` tells) or holds no font.
    std::optional<std::string> AddFile(const std::filesystem::path& path,
                                       platform::ReadResult& why);

    // The character set of a face found before; the Latin one for any other name.
    int CharsetOf(const std::string& faceName) const;

  private:
    std::string UnusedName(const std::filesystem::path& path) const;

    std::map<std::string, platform::FontFace> fileFaces_;
    std::map<std::filesystem::path, std::string> nameOfFile_;
    std::map<std::string, int> charsets_;
    std::unique_ptr<platform::FontService> system_;
};

} // namespace folivex_capi
