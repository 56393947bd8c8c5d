// Follows the fonts a script sets up and converts a line's text from UTF-8 into the font's code
// page.

#include "tools/folivex-script/script_text.h"

#include "platform/com/hresult.h"
#include "platform/system/code_page_text.h"

#include <array>
#include <string_view>

namespace tools::inline folivex_script {

namespace {

// The members whose string arguments are text the control shows. Convert changes strings only for
// these, so every other member's strings reach the control unchanged.
constexpr std::array<std::string_view, 8> TEXT_MEMBERS = {
    "TextOut", "TextOutXY", "StringWidth", "Title", "Keywords", "Author", "Subject", "Creator"};

bool ShowsText(const platform::com::MemberInfo& member) {
    for (std::string_view name : TEXT_MEMBERS) {
        if (platform::com::NamesEqual(member.name, name)) {
            return true;
        }
    }
    return false;
}

} // namespace

// Caches each face name's charset the first time it is asked for, including names the font service
// does not know, which are cached as ANSI_CHARSET. A later call with the same name never asks the
// service again.
int ScriptText::CharsetOf(const std::string& faceName) {
    auto known = charsets_.find(faceName);
    if (known != charsets_.end()) {
        return known->second;
    }
    auto face = fonts_.FindFace(faceName);
    int charset = face ? face->charset : platform::ANSI_CHARSET;
    charsets_.emplace(faceName, charset);
    return charset;
}

std::optional<std::string> ScriptText::Convert(const platform::com::MemberInfo& member,
                                               ScriptLine& line) {
    if (!ShowsText(member)) {
        return std::nullopt;
    }
    // When no face has been selected since the last Open, or none at all, the text is converted
    // for ANSI_CHARSET.
    const int charset = faceInUse_.empty() ? platform::ANSI_CHARSET : CharsetOf(faceInUse_);
    const char* codePage = platform::CodePageName(charset);
    // Only string arguments are converted; every other argument is left as it is.
    for (platform::com::Variant& arg : line.args) {
        if (arg.type() != platform::com::VarType::Bstr) {
            continue;
        }
        auto converted = platform::ToCodePage(arg.bstr(), charset);
        // Stops at the first string with an unrepresentable character. Strings earlier in
        // line.args have already been replaced by their converted form.
        if (!converted) {
            return "text " + arg.ToDisplayString() + " has characters that code page " + codePage +
                   " (of the font in use) lacks; folivex-script --bytes passes text as written";
        }
        arg = platform::com::Variant::Bstr(*converted);
    }
    return std::nullopt;
}

void ScriptText::Ran(const platform::com::MemberInfo& member, const ScriptLine& line,
                     const platform::com::Variant& result) {
    // Open clears the id table and the face in use because font ids belong to one document.
    // charsets_ stays, since it is keyed by face name alone.
    if (platform::com::NamesEqual(member.name, "Open")) {
        faces_.clear();
        faceInUse_.clear();
    } else if (platform::com::NamesEqual(member.name, "InitFont") &&
               result.type() == platform::com::VarType::I4 && result.i4() >= 0 &&
               !line.args.empty() && line.args[0].type() == platform::com::VarType::Bstr) {
        // The face is recorded only when InitFont returned a non-negative id and its first
        // argument is a string. For example, InitFont "Arial" answering 0 maps 0 to "Arial", and a
        // later FontID = 0 selects it.
        faces_[result.i4()] = line.args[0].bstr();
    } else if (platform::com::NamesEqual(member.name, "FontID") &&
               line.kind == ScriptLine::Kind::Assign) {
        platform::com::Variant id;
        // The assigned value is converted to I4 before the lookup. A value that fails the
        // conversion leaves the font in use unchanged.
        if (platform::com::Succeeded(
                platform::com::ChangeType(line.args[0], platform::com::VarType::I4, id))) {
            // An id the document does not have leaves the font in use, as the control does.
            auto face = faces_.find(id.i4());
            if (face != faces_.end()) {
                faceInUse_ = face->second;
            }
        }
    }
}

} // namespace tools::inline folivex_script
