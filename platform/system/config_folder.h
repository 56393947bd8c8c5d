// Where the game keeps its per-user configuration, and the checks every program makes on the
// environment's base folders.

#pragma once

#include <filesystem>
#include <optional>

namespace platform::inline system {

// The game's folder of per-user configuration: $XDG_CONFIG_HOME/gridlark, or
// ~/.config/gridlark when that variable is unset, empty or relative (the base-directory rules
// call a relative one invalid).
std::filesystem::path GridlarkConfigFolder();

// The folder an environment variable names, when it names an absolute one.
std::optional<std::filesystem::path> AbsolutePathFromEnvironment(const char* name);

// Every program refuses to start while HOME or an XDG base folder is set to a relative path: the
// files it names would land wherever the program happens to run. Says on standard error
// "<program>: <NAME> must be an absolute path" and gives true then; `program` is argv[0].
bool RefuseRelativeBaseFolders(const char* program);

// Removes what killed saves left in the configuration folder and its key store.
void RemoveLeftoverConfigSaves();

// What every program that plays the game (the game itself, gridlark-script) does first: refuses a
// relative base folder as RefuseRelativeBaseFolders does (false then), and sweeps what killed
// saves left in the configuration folder, so a player's files are the same whichever started.
bool StartPlayingProgram(const char* program);

} // namespace platform::inline system
