// Asks xdg-mime for the file's type and its default application, then starts xdg-open.

#include "platform/system/xdg_shell.h"

#include "platform/system/process.h"

#include <filesystem>

namespace platform::inline system {

namespace {
// Keeps the text up to the first CR or LF, so "text/plain\n" gives "text/plain"; with neither,
// find_first_of yields npos and substr returns the whole string.
std::string FirstLine(const std::string& text) {
    auto end = text.find_first_of("\r\n");
    return text.substr(0, end);
}
} // namespace

ShellOpenResult XdgShell::Open(const std::string& path) {
    std::error_code error;
    // The error_code overload keeps a missing or unreadable path from throwing, and no process is
    // run for it.
    if (!std::filesystem::exists(path, error)) {
        return ShellOpenResult::Failed;
    }
    auto type = RunProcess("xdg-mime", {"query", "filetype", path});
    if (!type || type->exitCode != 0) {
        return ShellOpenResult::Failed;
    }
    // Only the first line of the type is queried. An empty or failed answer is the one case
    // reported as NoAssociation rather than Failed.
    auto handler = RunProcess("xdg-mime", {"query", "default", FirstLine(type->output)});
    if (!handler || handler->exitCode != 0 || FirstLine(handler->output).empty()) {
        return ShellOpenResult::NoAssociation;
    }
    return StartProcess("xdg-open", {path}) ? ShellOpenResult::Opened : ShellOpenResult::Failed;
}

} // namespace platform::inline system
