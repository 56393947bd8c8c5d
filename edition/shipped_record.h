// The record a tree keeps of which version of each shipped file was copied into it.

#pragma once

#include "platform/system/regular_file.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace edition {

// The record of shipped files a tree keeps (RECORD_FILE in tree_refresh.h): one
// "<fingerprint> <path>" line per file, telling which version of each shipped file was copied.

// FNV-1a, 64 bits, as 16 hex digits: tells one version of a file from another; nothing here is
// secret.
std::string Fingerprint(const std::string& bytes);

// What a record holds: the fingerprints a relative path was given. A refresh appends a line before
// it writes a file, so until it rewrites the record at its end a path may have two lines: the
// version copied before and the one being copied; a copy matching either is the refresh's own.
using RecordedVersions = std::map<std::string, std::set<std::string>>;

// Reads the record; a line that is not "<16 hex digits> <path>\n" (a line cut short, too) is
// ignored, so its file counts as never copied. Nothing for a missing or unreadable record.
RecordedVersions ReadRecord(const std::string& bytes);

// The record of exactly one version per path.
std::string RecordText(const std::map<std::string, std::string>& versions);

// Adds lines to a record file as the refresh goes. The file is opened at the first line, never
// through a link; a failure to open or write is final for this object.
class RecordJournal {
  public:
    explicit RecordJournal(std::filesystem::path file) : file_(std::move(file)) {}
    bool Append(const std::string& path, const std::string& fingerprint);

  private:
    std::filesystem::path file_;
    std::optional<platform::FileDescriptor> out_;
    bool failed_ = false;
};

} // namespace edition
