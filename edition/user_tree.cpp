#include "edition/user_tree.h"

#include <cstdlib>

namespace edition {

std::optional<std::string> EditionOfCommand(const std::string& command) {
    if (command == "quorrin") {
        return "Quorrin";
    }
    if (command == "tallomar") {
        return "Tallomar";
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> UserTreeFolder(const std::string& edition) {
    // A relative XDG_DATA_HOME is invalid and ignored, as the base directory rules say.
    std::filesystem::path data;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        data = xdg;
    } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        data = std::filesystem::path(home) / ".local" / "share";
    } else {
        return std::nullopt;
    }
    return data / "gridlark" / edition;
}

} // namespace edition
