// The player's options remembered in settings.ini: on/off flags and short words.

#pragma once

#include "platform/system/regular_file.h"

#include <filesystem>
#include <map>
#include <string>

namespace platform::inline system {

// Named options remembered for the user in a small text file, on/off flags and short words:
//
//     [options]
//     ShadeSameSymbols=true
//     Window1920x1080=maximized,240,135,1440,810
//
// Only "name=value" lines of the [options] section count, the value a word of letters, digits and
// `_ , . -`; anything else in the file (other sections, blank or comment lines, garbage) is
// ignored and not written back. Names are letters, digits and underscores. The file is read only
// when it is a plain file of modest size, never through a link, and written whole through a
// temporary file, never through a link someone planted in its place.
class SettingsFile {
  public:
    explicit SettingsFile(std::filesystem::path file) : file_(std::move(file)) {}

    // The user's file: settings.ini in the game's configuration folder.
    static SettingsFile Default();

    const std::filesystem::path& file() const { return file_; }

    // The value the option was last set to in this run, else the stored value, else `fallback`.
    bool Flag(const std::string& name, bool fallback) const;
    // Stores the option beside the others the file holds, creating the folder when it is missing.
    // When it cannot be stored (a bad name, a link or a folder in the file's place, a file too
    // large or unreadable, which is then left as it is, a folder that cannot be written) the
    // result says why, and the value still holds for this run.
    WriteResult SetFlag(const std::string& name, bool value);

    // The word the option was last set to in this run, else the stored one, else empty.
    std::string Word(const std::string& name) const;
    // Stores a word as SetFlag stores a flag; a word of other characters is refused (EINVAL).
    WriteResult SetWord(const std::string& name, const std::string& value);

  private:
    // The options of the file (none when it is missing); the errno-style reason it is unusable.
    WriteResult Read(std::map<std::string, std::string>& values) const;

    std::filesystem::path file_;
    std::map<std::string, std::string> set_; // every option set in this run
};

} // namespace platform::inline system
