// A script's text converted from UTF-8 to the code page of the font in use.

#pragma once

#include "platform/com/type_info.h"
#include "platform/system/font_service.h"
#include "tools/folivex-script/script_line.h"

#include <map>
#include <optional>
#include <string>

namespace tools::inline folivex_script {

// Scripts are UTF-8, the control takes text as bytes in the code page of the font showing it
// (Windows-1252 for simple fonts, the East Asian code page of a CJK font). This converts the text a
// line hands to the control (TextOut, TextOutXY, StringWidth and the document information
// properties) to the code page of the font in use, which it follows through the lines already
// run: InitFont gives a face its id, FontID selects it, Open starts over. File names, face names
// and passwords pass as written.
class ScriptText {
  public:
    explicit ScriptText(platform::FontService& fonts) : fonts_(fonts) {}

    // Converts the line's text in place; an error message when some character has no code in
    // the code page.
    std::optional<std::string> Convert(const platform::com::MemberInfo& member, ScriptLine& line);
    // Notes a line that ran, with its result.
    void Ran(const platform::com::MemberInfo& member, const ScriptLine& line,
             const platform::com::Variant& result);

  private:
    int CharsetOf(const std::string& faceName);

    platform::FontService& fonts_;
    std::map<std::int32_t, std::string> faces_; // by font id, in the open document
    std::map<std::string, int> charsets_;       // by face name, as looked up
    std::string faceInUse_;
};

} // namespace tools::inline folivex_script
