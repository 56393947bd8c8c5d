#include "edition/tree_refresh.h"

#include "platform/system/regular_file.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <sstream>

namespace edition {

namespace fs = std::filesystem;

namespace {

// Larger than any picture or document the content builder makes; a bigger file is not ours.
constexpr std::size_t FILE_LIMIT = 64u << 20;
// A record line per shipped file: a few thousand files at most.
constexpr std::size_t RECORD_LIMIT = 4u << 20;

// FNV-1a, 64 bits: tells one version of a file from another; nothing here is secret.
std::string Fingerprint(const std::string& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

using Record = std::map<std::string, std::string>; // relative path -> fingerprint

Record ReadRecord(const fs::path& file) {
    Record record;
    std::string bytes;
    if (platform::ReadRegularFile(file, RECORD_LIMIT, bytes) != platform::ReadResult::Read) {
        return record;
    }
    std::istringstream lines(bytes);
    for (std::string line; std::getline(lines, line);) {
        // A line that is not "<16 hex digits> <path>" is ignored: its file counts as never copied.
        if (line.size() > 17 && line[16] == ' ' &&
            line.find_first_not_of("0123456789abcdef") == 16) {
            record[line.substr(17)] = line.substr(0, 16);
        }
    }
    return record;
}

std::string RecordText(const Record& record) {
    std::string text;
    for (const auto& [path, fingerprint] : record) {
        text += fingerprint + ' ' + path + '\n';
    }
    return text;
}

// Creates the folders from `tree` down to `folder` (a relative path); false when one of them is
// a link or something other than a folder, so nothing is ever written through a planted link.
bool MakeFolders(const fs::path& tree, const fs::path& folder) {
    fs::path at = tree;
    for (const fs::path& part : folder) {
        at /= part;
        std::error_code error;
        const fs::file_status status = fs::symlink_status(at, error);
        if (status.type() == fs::file_type::not_found) {
            if (!fs::create_directory(at, error) || error) {
                return false;
            }
        } else if (status.type() != fs::file_type::directory) {
            return false;
        }
    }
    return true;
}

class Refresher {
  public:
    Refresher(const fs::path& shipped, const fs::path& tree)
        : shipped_(shipped), tree_(tree), old_(ReadRecord(tree / RECORD_FILE)) {}

    void File(const fs::path& relative) {
        std::string bytes;
        if (platform::ReadRegularFile(shipped_ / relative, FILE_LIMIT, bytes) !=
            platform::ReadResult::Read) {
            Problem(shipped_ / relative, "cannot be read");
            return;
        }
        const std::string key = relative.generic_string();
        const std::string fingerprint = Fingerprint(bytes);
        const fs::path target = tree_ / relative;
        if (!MakeFolders(tree_, relative.parent_path())) {
            Problem(target.parent_path(), "is not a folder that can be written");
            return;
        }
        std::error_code error;
        const fs::file_type type = fs::symlink_status(target, error).type();
        if (type == fs::file_type::not_found) {
            if (!platform::CreateNewFile(target, bytes)) {
                Problem(target, "cannot be written");
                return;
            }
        } else if (type != fs::file_type::regular) {
            Problem(target, "is not a plain file");
            return;
        } else if (auto last = old_.find(key); last != old_.end() && last->second != fingerprint &&
                                               Untouched(target, last->second)) {
            if (!platform::ReplaceFileContents(target, bytes)) {
                Problem(target, "cannot be replaced");
                return;
            }
        }
        new_[key] = fingerprint;
    }

    void Finish() {
        if (new_ == old_) {
            return;
        }
        const fs::path record = tree_ / RECORD_FILE;
        std::error_code error;
        const fs::file_type type = fs::symlink_status(record, error).type();
        if (type != fs::file_type::not_found && type != fs::file_type::regular) {
            Problem(record, "is not a plain file");
        } else if (!platform::ReplaceFileContents(record, RecordText(new_))) {
            Problem(record, "cannot be written");
        }
    }

    void Problem(const fs::path& path, const std::string& what) {
        problems_.push_back(path.string() + ": " + what);
    }

    std::vector<std::string> problems() { return std::move(problems_); }

  private:
    // The copy in the tree is still the version that was copied last.
    bool Untouched(const fs::path& target, const std::string& copied) {
        std::string bytes;
        return platform::ReadRegularFile(target, FILE_LIMIT, bytes) == platform::ReadResult::Read &&
               Fingerprint(bytes) == copied;
    }

    fs::path shipped_;
    fs::path tree_;
    Record old_;
    Record new_;
    std::vector<std::string> problems_;
};

} // namespace

std::vector<std::string> RefreshTree(const fs::path& shipped, const fs::path& tree) {
    Refresher refresher(shipped, tree);
    std::error_code error;
    // The folders above the tree are the user's to arrange; links there are theirs.
    fs::create_directories(tree, error);
    if (!fs::is_directory(tree, error)) {
        refresher.Problem(tree, "is not a folder that can be written");
        return refresher.problems();
    }
    fs::recursive_directory_iterator walk(shipped, error);
    if (error) {
        refresher.Problem(shipped, error.message());
        return refresher.problems();
    }
    for (; walk != fs::recursive_directory_iterator(); walk.increment(error)) {
        // Links are not followed into folders, and only plain files are copied.
        if (walk->is_regular_file(error) && !walk->is_symlink(error)) {
            const fs::path relative = walk->path().lexically_relative(shipped);
            if (relative != RECORD_FILE) {
                refresher.File(relative);
            }
        }
    }
    if (error) {
        refresher.Problem(shipped, error.message());
    }
    refresher.Finish();
    return refresher.problems();
}

} // namespace edition
