// The two editions and their commands, and the data folder a user's tree lives in.

#include "edition/user_tree.h"

#include <cstdlib>

namespace edition {

namespace {

struct Edition {
    const char* command;
    const char* name;
};

constexpr Edition EDITIONS[] = {{"quorrin", "Quorrin"}, {"tallomar", "Tallomar"}};

} // namespace

std::optional<std::string> EditionOfCommand(const std::string& command) {
    for (const Edition& edition : EDITIONS) {
        if (command == edition.command) {
            return edition.name;
        }
    }
    return std::nullopt;
}

bool IsEdition(const std::string& name) {
    for (const Edition& edition : EDITIONS) {
        if (name == edition.name) {
            return true;
        }
    }
    return false;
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
