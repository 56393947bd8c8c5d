// The editions by name and command, and where each user's own tree of an edition lives.

#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace edition {

// The edition a command name stands for: "quorrin" -> "Quorrin", "tallomar" -> "Tallomar";
// nothing for any other name.
std::optional<std::string> EditionOfCommand(const std::string& command);

// Whether `name` is an edition's name ("Quorrin", "Tallomar"), spelt exactly.
bool IsEdition(const std::string& name);

// Where a user's own tree of `edition` lives: $XDG_DATA_HOME/gridlark/<edition>, or
// $HOME/.local/share/gridlark/<edition> when XDG_DATA_HOME is unset, empty or relative. Nothing
// when HOME is needed and is not an absolute path.
std::optional<std::filesystem::path> UserTreeFolder(const std::string& edition);

} // namespace edition
