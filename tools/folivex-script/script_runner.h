// Runs a Folivex script's lines against the control late-bound, as a client would.

#pragma once

#include "platform/com/dispatch.h"
#include "tools/folivex-script/script_text.h"

#include <ostream>
#include <string_view>

namespace tools::inline folivex_script {

// Runs script lines against an object late-bound, as a client with only its type information
// would: each name becomes a DISPID through GetIDsOfNames, and Invoke calls it. Results and
// property values go to `out` ("InitFont -> 0", "FontSize = 12"); errors go to `err` as
// "<source>:<line>: <message>". With `text`, the text of each line is converted from UTF-8 to the
// code page of the font in use; without, strings pass as written.
//
// ImageOut and ImageOutMem answer the same whether they drew or not; after each, the object's
// LastError is read and, when it holds a reason, shown on `err` as
// "<source>:<line>: warning: ImageOut: <reason>". With `strict` such a line counts as failed. A
// member that answers -1 fails the line, with the object's LastError as the reason when it has one.
class ScriptRunner {
  public:
    ScriptRunner(platform::com::IDispatch& object, std::string source, std::ostream& out,
                 std::ostream& err, ScriptText* text = nullptr, bool strict = false)
        : object_(object), source_(std::move(source)), out_(out), err_(err), text_(text),
          strict_(strict) {}

    // False when the line could not be run (or, when strict, ran with a warning).
    bool RunLine(int number, std::string_view text);

  private:
    bool Fail(int number, const std::string& message);
    // Shows the object's LastError after `member` ran, when it holds one; false when that makes
    // the line fail.
    bool Warn(int number, const platform::com::MemberInfo& member);
    // The object's LastError; empty when it has none.
    std::string LastError();
    platform::com::IDispatch& object_;
    std::string source_;
    std::ostream& out_;
    std::ostream& err_;
    ScriptText* text_;
    bool strict_;
};

} // namespace tools::inline folivex_script
