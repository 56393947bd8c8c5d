// One line of a Folivex script, and the parser that reads it.

#pragma once

#include "platform/com/variant.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tools::inline folivex_script {

// One line of a script:
//   Name = value           property assignment
//   Name arg arg ...       method call, or a property read when Name is a property and no
//                          arguments follow
// Arguments are numbers (12, -3.5, 1e3, 0xFF0000), True / False, or double-quoted strings in which
// \" stands for a quote and \\ for a backslash. A # outside a string starts a comment; a line that
// is empty or only a comment does nothing.
struct ScriptLine {
    enum class Kind { Nothing, Assign, Call };
    Kind kind = Kind::Nothing;
    std::string name;
    std::vector<platform::com::Variant> args; // the assigned value alone, for Assign
};

struct SyntaxError {
    std::string message;
};

std::variant<ScriptLine, SyntaxError> ParseLine(std::string_view text);

} // namespace tools::inline folivex_script
