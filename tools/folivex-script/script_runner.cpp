// Runs each line by name and DISPID, prints its result, and reports failures and warnings
// with the control's LastError.

#include "tools/folivex-script/script_runner.h"

#include "tools/folivex-script/script_line.h"

namespace tools::inline folivex_script {

namespace {

// Plural(1, "argument") gives "1 argument", and Plural(0, "argument") gives "0 arguments".
std::string Plural(size_t count, const char* noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// Why Invoke refused a call, in the script's terms.
std::string InvokeError(platform::com::HResult hr, const platform::com::MemberInfo& member,
                        const std::vector<platform::com::Variant>& args, size_t badArgument,
                        bool assign) {
    if (hr == platform::com::DISP_E_BADPARAMCOUNT) {
        // A property read takes no arguments, so 0 is shown as the expected count for anything
        // that is not a method.
        size_t wanted = member.kind == platform::com::MemberKind::Method ? member.params.size() : 0;
        return member.name + " takes " + Plural(wanted, "argument") + ", got " +
               std::to_string(args.size()) + ": " + member.Signature();
    }
    // RunLine sets badArgument to args.size() before Invoke, so it is lower only when Invoke named
    // an argument; otherwise the generic message at the end is used.
    if ((hr == platform::com::DISP_E_TYPEMISMATCH || hr == platform::com::DISP_E_OVERFLOW) &&
        badArgument < args.size()) {
        // An assignment has a single value, checked against the property's own type; a call names
        // the argument by its position, counted from 1, and by its parameter name.
        std::string what = assign ? "the value of " + member.name
                                  : "argument " + std::to_string(badArgument + 1) + " (" +
                                        member.params[badArgument].name + ") of " + member.name;
        platform::com::VarType wanted = assign ? member.type : member.params[badArgument].type;
        std::string problem =
            hr == platform::com::DISP_E_OVERFLOW ? " is out of range for " : " must be ";
        return what + problem + platform::com::VarTypeName(wanted) + ", got " +
               args[badArgument].ToDisplayString() + ": " + member.Signature();
    }
    // Invoke answers a put on a read-only property and a put on a method the same way; the
    // member's information tells the two apart.
    if (hr == platform::com::DISP_E_MEMBERNOTFOUND && assign) {
        return member.name + (member.readOnly ? " is read-only" : " is a method, not a property");
    }
    return member.name + " failed: " + platform::com::DescribeHResult(hr);
}

// The members whose result cannot show that they failed.
bool ReportsOnlyThroughLastError(const platform::com::MemberInfo& member) {
    return platform::com::NamesEqual(member.name, "ImageOut") ||
           platform::com::NamesEqual(member.name, "ImageOutMem");
}

} // namespace

std::string ScriptRunner::LastError() {
    std::vector<platform::com::DispId> ids;
    platform::com::Variant reason;
    // LastError is looked up by name each time and read as a property. Any failure, or a value
    // that is not a string, gives an empty reason, which the callers treat as no reason.
    if (platform::com::Failed(object_.GetIDsOfNames({"LastError"}, ids)) ||
        platform::com::Failed(
            object_.Invoke(ids[0], platform::com::PropertyGet, {}, &reason, nullptr)) ||
        reason.type() != platform::com::VarType::Bstr) {
        return {};
    }
    return reason.bstr();
}

bool ScriptRunner::Warn(int number, const platform::com::MemberInfo& member) {
    // Only ImageOut and ImageOutMem are checked, because they return 0 whether they drew or not.
    if (!ReportsOnlyThroughLastError(member)) {
        return true;
    }
    const std::string reason = LastError();
    if (reason.empty()) {
        return true;
    }
    err_ << source_ << ":" << number << ": warning: " << member.name << ": " << reason << "\n";
    // A warning counts as a failed line only under --strict.
    return !strict_;
}

bool ScriptRunner::Fail(int number, const std::string& message) {
    err_ << source_ << ":" << number << ": " << message << "\n";
    return false;
}

bool ScriptRunner::RunLine(int number, std::string_view text) {
    auto parsed = ParseLine(text);
    if (auto* error = std::get_if<SyntaxError>(&parsed)) {
        return Fail(number, "syntax error: " + error->message);
    }
    ScriptLine& line = std::get<ScriptLine>(parsed);
    if (line.kind == ScriptLine::Kind::Nothing) {
        return true;
    }
    std::vector<platform::com::DispId> ids;
    // Only one name is asked for, so on success ids holds a single DISPID.
    if (platform::com::Failed(object_.GetIDsOfNames({line.name}, ids))) {
        return Fail(number, "unknown member \"" + line.name + "\"");
    }
    const platform::com::MemberInfo* member = object_.GetTypeInfo().FindById(ids[0]);
    if (!member) {
        return Fail(number, "no type information for \"" + line.name + "\"");
    }
    if (text_) {
        // Convert may rewrite the line's arguments for this member; a message it returns fails the
        // line before the member runs.
        if (auto error = text_->Convert(*member, line)) {
            return Fail(number, *error);
        }
    }
    const bool assign = line.kind == ScriptLine::Kind::Assign;
    platform::com::Variant result;
    size_t badArgument = line.args.size();
    // A call sets both Method and PropertyGet, so "Name" alone reads a property and "Name args"
    // calls a method along the same path.
    std::uint16_t flags =
        assign ? platform::com::PropertyPut : platform::com::Method | platform::com::PropertyGet;
    platform::com::HResult hr = object_.Invoke(ids[0], flags, line.args, &result, &badArgument);
    if (platform::com::Failed(hr)) {
        return Fail(number, InvokeError(hr, *member, line.args, badArgument, assign));
    }
    if (text_) {
        // Ran gets the line and its result only after a successful Invoke.
        text_->Ran(*member, line, result);
    }
    // A property read prints "Name = value", a method prints "Name -> value" only when it returns
    // something, and an assignment prints nothing.
    if (!assign && member->kind == platform::com::MemberKind::Property) {
        out_ << member->name << " = " << result.ToDisplayString() << "\n";
    } else if (!assign && !result.empty()) {
        out_ << member->name << " -> " << result.ToDisplayString() << "\n";
    }
    // For members whose result is a status, -1 means failure even though Invoke succeeded; the
    // result line above has already been printed by then.
    if (member->resultIsStatus && result == platform::com::Variant::I4(-1)) {
        const std::string reason = LastError();
        return Fail(number, member->name + " reported failure (-1)" +
                                (reason.empty() ? "" : ": " + reason));
    }
    // Assignments skip the LastError warning check.
    return assign || Warn(number, *member);
}

} // namespace tools::inline folivex_script
