#include "platform/system/settings_file.h"

#include "platform/system/config_folder.h"
#include "platform/system/file_replacement.h"

#include <cerrno>
#include <sstream>
#include <sys/stat.h>

namespace platform {

namespace {

// A few options take a few hundred bytes; anything much larger is not our file.
constexpr std::size_t SETTINGS_FILE_LIMIT = 64 * 1024;
constexpr std::size_t NAME_LIMIT = 64;
constexpr const char* SECTION = "[options]";

bool ValidName(const std::string& name) {
    if (name.empty() || name.size() > NAME_LIMIT) {
        return false;
    }
    for (char c : name) {
        const bool word =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!word) {
            return false;
        }
    }
    return true;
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

WriteResult SettingsFile::Read(std::map<std::string, bool>& flags) const {
    flags.clear();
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
        if (ValidName(name) && (value == "true" || value == "false")) {
            flags[name] = value == "true";
        }
    }
    return {};
}

bool SettingsFile::Flag(const std::string& name, bool fallback) const {
    if (const auto set = set_.find(name); set != set_.end()) {
        return set->second;
    }
    std::map<std::string, bool> flags;
    Read(flags);
    const auto found = flags.find(name);
    return found == flags.end() ? fallback : found->second;
}

WriteResult SettingsFile::SetFlag(const std::string& name, bool value) {
    if (!ValidName(name)) {
        return WriteResult{EINVAL};
    }
    set_[name] = value;
    // A file we cannot read whole may hold what the user wants kept: it is never overwritten.
    std::map<std::string, bool> flags;
    if (const WriteResult read = Read(flags); !read) {
        return read;
    }
    flags[name] = value;
    std::string text = std::string(SECTION) + "\n";
    for (const auto& [key, on] : flags) {
        text += key + (on ? "=true\n" : "=false\n");
    }
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    if (error) {
        return WriteResult{error.value()};
    }
    return ReplaceFileContents(file_, text);
}

} // namespace platform
