// Reading the [options] section of the settings file and writing it back whole, keeping only
// valid names and values.

#include "platform/system/settings_file.h"

#include "platform/system/config_folder.h"
#include "platform/system/file_replacement.h"

#include <cerrno>
#include <sstream>
#include <sys/stat.h>

namespace platform::inline system {

namespace {

// A few options take a few hundred bytes; anything much larger is not our file.
constexpr std::size_t SETTINGS_FILE_LIMIT = 64 * 1024;
constexpr std::size_t NAME_LIMIT = 64;
constexpr const char* SECTION = "[options]";

// Letters, digits and underscores; in a value also ", . -", which numbers and lists need.
bool ValidText(const std::string& text, bool value) {
    if (text.empty() || text.size() > NAME_LIMIT) {
        return false;
    }
    for (char c : text) {
        const bool word =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        const bool punctuation = value && (c == ',' || c == '.' || c == '-');
        if (!word && !punctuation) {
            return false;
        }
    }
    return true;
}

bool ValidName(const std::string& name) {
    return ValidText(name, false);
}

bool ValidValue(const std::string& value) {
    return ValidText(value, true);
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// A link or anything but a plain file where the file belongs is not ours to read or replace.
bool SomethingElseInPlace(const std::filesystem::path& file) {
    struct stat status {};
    return lstat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

WriteResult Unusable(ReadResult read) {
    switch (read) {
    case ReadResult::Read:
    case ReadResult::Missing:
        return {};
    case ReadResult::TooLarge:
        return WriteResult{EFBIG};
    case ReadResult::NotRegular:
        return WriteResult{NOT_A_FILE};
    case ReadResult::Unreadable:
        break;
    }
    return WriteResult{EACCES};
}

} // namespace

SettingsFile SettingsFile::Default() {
    return SettingsFile(GridlarkConfigFolder() / "settings.ini");
}

WriteResult SettingsFile::Read(std::map<std::string, std::string>& values) const {
    values.clear();
    if (SomethingElseInPlace(file_)) {
        return WriteResult{NOT_A_FILE};
    }
    std::string text;
    const WriteResult read = Unusable(ReadRegularFile(file_, SETTINGS_FILE_LIMIT, text));
    if (!read) {
        return read;
    }
    std::istringstream lines(text);
    bool inSection = false;
    for (std::string line; std::getline(lines, line);) {
        line = Trimmed(line);
        if (line.starts_with('[')) {
            inSection = line == SECTION;
            continue;
        }
        const auto equals = line.find('=');
        if (!inSection || equals == std::string::npos) {
            continue;
        }
        const std::string name = Trimmed(line.substr(0, equals));
        const std::string value = Trimmed(line.substr(equals + 1));
        if (ValidName(name) && ValidValue(value)) {
            values[name] = value;
        }
    }
    return {};
}

std::string SettingsFile::Word(const std::string& name) const {
    if (const auto set = set_.find(name); set != set_.end()) {
        return set->second;
    }
    std::map<std::string, std::string> values;
    Read(values);
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

bool SettingsFile::Flag(const std::string& name, bool fallback) const {
    const std::string value = Word(name);
    return value == "true" || value == "false" ? value == "true" : fallback;
}

WriteResult SettingsFile::SetFlag(const std::string& name, bool value) {
    return SetWord(name, value ? "true" : "false");
}

WriteResult SettingsFile::SetWord(const std::string& name, const std::string& value) {
    if (!ValidName(name) || !ValidValue(value)) {
        return WriteResult{EINVAL};
    }
    set_[name] = value;
    // A file we cannot read whole may hold what the user wants kept: it is never overwritten.
    std::map<std::string, std::string> values;
    if (const WriteResult read = Read(values); !read) {
        return read;
    }
    values[name] = value;
    std::string text = std::string(SECTION) + "\n";
    for (const auto& [key, stored] : values) {
        text += key + "=" + stored + "\n";
    }
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    if (error) {
        return WriteResult{error.value()};
    }
    return ReplaceFileContents(file_, text);
}

} // namespace platform::inline system
