// Fingerprints, reading and writing the record of copied files, and its journal appended to as
// the refresh goes.

#include "edition/shipped_record.h"

#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace edition {

std::string Fingerprint(const std::string& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

RecordedVersions ReadRecord(const std::string& bytes) {
    RecordedVersions record;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = bytes.substr(start, end - start);
        if (line.size() > 17 && line[16] == ' ' &&
            line.find_first_not_of("0123456789abcdef") == 16) {
            record[line.substr(17)].insert(line.substr(0, 16));
        }
    }
    return record;
}

std::string RecordText(const std::map<std::string, std::string>& versions) {
    std::string text;
    for (const auto& [path, fingerprint] : versions) {
        text += fingerprint + ' ' + path + '\n';
    }
    return text;
}

bool RecordJournal::Append(const std::string& path, const std::string& fingerprint) {
    if (!out_ && !failed_) {
        out_.emplace(
            open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666));
        failed_ = out_->get() < 0;
    }
    // One write per line, in the system's hands before the file it names is touched: a killed
    // process cannot lose it. It is not flushed to the disk, which would double the time of a
    // first start; after a power cut a file may lack its line, and is then recorded as it is found.
    failed_ = failed_ || !platform::WriteAll(out_->get(), fingerprint + ' ' + path + '\n');
    return !failed_;
}

} // namespace edition
