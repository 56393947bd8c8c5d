#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace platform {

// Named on/off options remembered for the user in a small text file:
//
//     [options]
//     ShadeSameSymbols=true
//
// Only "name=true" and "name=false" lines of the [options] section count; anything else in the
// file (other sections, blank or comment lines, garbage) is ignored and not written back. Names
// are letters, digits and underscores. The file is read only when it is a plain file of modest
// size, never through a link, and written whole through a temporary file, never through a link
// someone planted in its place.
class SettingsFile {
  public:
    explicit SettingsFile(std::filesystem::path file) : file_(std::move(file)) {}

    // The user's file: settings.ini in the game's configuration folder.
    static SettingsFile Default();

    const std::filesystem::path& file() const { return file_; }

    // The stored value of the option, or `fallback` when the file holds none.
    bool Flag(const std::string& name, bool fallback) const;
    // Stores the option beside the others the file holds, creating the folder when it is missing;
    // false when it could not be stored (a bad name, a link or a folder in the file's place, a
    // folder that cannot be written).
    bool SetFlag(const std::string& name, bool value);

  private:
    std::map<std::string, bool> Read() const;

    std::filesystem::path file_;
};

} // namespace platform
