// The refresh of a working tree: under the tree's lock, each shipped file is copied, replaced or
// left as the record says, its folders made without following links.

#include "edition/tree_refresh.h"

#include "edition/shipped_record.h"
#include "platform/system/file_entry.h"
#include "platform/system/file_lock.h"
#include "platform/system/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <map>

namespace edition {

namespace fs = std::filesystem;

namespace {

// Larger than any picture or document the content builder makes; a bigger file is not ours.
constexpr std::size_t FILE_LIMIT = 64u << 20;
// A record line per shipped file (two while a refresh is under way): a few thousand files at most.
constexpr std::size_t RECORD_LIMIT = 4u << 20;

// Creates the folders from `tree` down to `folder` (a relative path); refused when one of them is
// a link or something other than a folder, so nothing is ever written through a planted link.
platform::WriteResult MakeFolders(const fs::path& tree, const fs::path& folder) {
    fs::path at = tree;
    for (const fs::path& part : folder) {
        at /= part;
        std::error_code error;
        const fs::file_status status = fs::symlink_status(at, error);
        if (status.type() == fs::file_type::not_found) {
            if (!fs::create_directory(at, error) || error) {
                return platform::WriteResult{error ? error.value() : EEXIST};
            }
        } else if (status.type() != fs::file_type::directory) {
            return platform::WriteResult{platform::NOT_A_FILE};
        }
    }
    return {};
}

class Refresher {
  public:
    Refresher(const fs::path& shipped, const fs::path& tree, const WritingHook& writing)
        : shipped_(shipped), tree_(tree), writing_(writing), journal_(tree / RECORD_FILE) {}

    // Reads the record; one that is not a plain file is reported and left alone.
    void Start() {
        const fs::path record = tree_ / RECORD_FILE;
        std::error_code error;
        const fs::file_type type = fs::symlink_status(record, error).type();
        recordUsable_ = type == fs::file_type::not_found || type == fs::file_type::regular;
        if (!recordUsable_) {
            Problem(record, "is not a plain file");
            return;
        }
        platform::ReadRegularFile(record, RECORD_LIMIT, recordText_);
        old_ = ReadRecord(recordText_);
    }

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
        if (const platform::WriteResult made = MakeFolders(tree_, relative.parent_path()); !made) {
            Problem(target.parent_path(),
                    made.error == platform::NOT_A_FILE
                        ? "is not a folder that can be written"
                        : "cannot be made: " + platform::ErrorText(made.error));
            return;
        }
        std::error_code error;
        const fs::file_type type = fs::symlink_status(target, error).type();
        if (type == fs::file_type::not_found) {
            if (const platform::WriteResult placed =
                    Place(key, fingerprint, target, bytes, Placing::New);
                !placed) {
                Problem(target, "cannot be written: " + platform::ErrorText(placed.error));
                return;
            }
        } else if (type != fs::file_type::regular) {
            Problem(target, "is not a plain file");
            return;
        } else if (Untouched(key, fingerprint, target)) {
            if (const platform::WriteResult placed =
                    Place(key, fingerprint, target, bytes, Placing::Entry);
                !placed) {
                Problem(target, "cannot be replaced: " + platform::ErrorText(placed.error));
                return;
            }
        }
        new_[key] = fingerprint;
    }

    // Rewrites the record with one line per shipped file, when it holds anything else.
    void Finish() {
        const std::string text = RecordText(new_);
        if (!recordUsable_ || text == recordText_) {
            return;
        }
        if (const platform::WriteResult placed =
                PlaceFile(tree_ / RECORD_FILE, text, Placing::Entry, {});
            !placed) {
            Problem(tree_ / RECORD_FILE, "cannot be written: " + platform::ErrorText(placed.error));
        }
    }

    void Problem(const fs::path& path, const std::string& what) {
        problems_.push_back(path.string() + ": " + what);
    }

    std::vector<std::string> problems() { return std::move(problems_); }

  private:
    // The copy in the tree differs from the shipped version and is still one the refresh copied.
    bool Untouched(const std::string& key, const std::string& fingerprint, const fs::path& target) {
        const auto copied = old_.find(key);
        if (copied == old_.end() || copied->second == std::set<std::string>{fingerprint}) {
            return false;
        }
        std::string bytes;
        if (platform::ReadRegularFile(target, FILE_LIMIT, bytes) != platform::ReadResult::Read) {
            return false;
        }
        const std::string now = Fingerprint(bytes);
        return now != fingerprint && copied->second.contains(now);
    }

    // The record names the version before it is written: a refresh cut off after the rename
    // leaves a file the record still calls the refresh's own.
    platform::WriteResult Place(const std::string& key, const std::string& fingerprint,
                                const fs::path& target, const std::string& bytes, Placing placing) {
        if (recordUsable_) {
            if (!journal_.Append(key, fingerprint)) {
                recordUsable_ = false;
                Problem(tree_ / RECORD_FILE, "cannot be written");
            } else {
                recordText_ += fingerprint + ' ' + key + '\n';
            }
        }
        return PlaceFile(target, bytes, placing, writing_);
    }

    fs::path shipped_;
    fs::path tree_;
    const WritingHook& writing_;
    RecordJournal journal_;
    bool recordUsable_ = true;
    std::string recordText_; // what the record file holds now
    RecordedVersions old_;
    std::map<std::string, std::string> new_;
    std::vector<std::string> problems_;
};

// The shipped tree's plain files, in the order of their paths. Links are not followed into
// folders, and anything that is neither a plain file nor a folder is reported, not copied.
// `whole` tells whether the walk saw the entire tree.
std::vector<fs::path> ShippedFiles(const fs::path& shipped, Refresher& refresher, bool& whole) {
    std::vector<fs::path> files;
    std::error_code error;
    fs::recursive_directory_iterator walk(shipped, error);
    for (; !error && walk != fs::recursive_directory_iterator(); walk.increment(error)) {
        const fs::path relative = walk->path().lexically_relative(shipped);
        const fs::file_type type = walk->symlink_status(error).type();
        if (type == fs::file_type::regular) {
            if (relative != RECORD_FILE && relative != LOCK_FILE) {
                files.push_back(relative);
            }
        } else if (type != fs::file_type::directory) {
            refresher.Problem(walk->path(), "is not a plain file, not copied");
        }
    }
    whole = !error;
    if (error) {
        refresher.Problem(shipped, error.message());
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

RefreshReport RefreshTree(const fs::path& shipped, const fs::path& tree,
                          const RefreshOptions& options) {
    Refresher refresher(shipped, tree, options.writing);
    const auto refuse = [&](const fs::path& path, const std::string& what) {
        refresher.Problem(path, what);
        return RefreshReport{refresher.problems(), true};
    };
    std::error_code error;
    // The folders above the tree are the user's to arrange; links there are theirs.
    fs::create_directories(tree, error);
    const std::error_code made = error;
    if (!fs::is_directory(tree, error)) {
        return refuse(tree,
                      made && made != std::errc::file_exists && made != std::errc::not_a_directory
                          ? "cannot be made: " + platform::ErrorText(made.value())
                          : "is not a folder that can be written");
    }
    const platform::FileLock lock(tree / LOCK_FILE, options.lockWait);
    switch (lock.state()) {
    case platform::FileLock::State::Held:
        break;
    case platform::FileLock::State::HeldElsewhere:
        return refuse(tree / LOCK_FILE, "another start is still preparing this tree");
    case platform::FileLock::State::NoLockFile: {
        // What stands at the name, when something does; a name nothing holds could not be made.
        const bool there = fs::exists(fs::symlink_status(tree / LOCK_FILE, error));
        const std::string why = there ? platform::EntryProblem(tree / LOCK_FILE) : "";
        return refuse(tree / LOCK_FILE,
                      "cannot be made or locked" + (why.empty() ? std::string() : ": " + why));
    }
    }
    RemoveStaleTemporaries(tree);
    refresher.Start();
    bool whole = false;
    for (const fs::path& relative : ShippedFiles(shipped, refresher, whole)) {
        refresher.File(relative);
    }
    // Without the whole shipped tree the record keeps its lines for the files not seen.
    if (whole) {
        refresher.Finish();
    }
    return {refresher.problems(), false};
}

} // namespace edition
