// Placing one file through a file replacement, and sweeping the temporary files of killed
// refreshes and saves out of a tree.

#include "edition/refresh_file.h"

#include "platform/system/leftover_saves.h"

#include <string>
#include <vector>

namespace edition {

namespace fs = std::filesystem;

platform::WriteResult PlaceFile(const fs::path& target, std::string_view bytes, Placing placing,
                                const WritingHook& writing) {
    platform::FileReplacement replacement(target, placing);
    if (replacement.opened() && writing) {
        writing(target);
    }
    replacement.Write(bytes);
    return replacement.Commit();
}

void RemoveStaleTemporaries(const fs::path& tree) {
    std::vector<fs::path> stale;
    std::vector<fs::path> folders{tree};
    std::error_code error;
    fs::recursive_directory_iterator walk(tree, fs::directory_options::skip_permission_denied,
                                          error);
    for (; !error && walk != fs::recursive_directory_iterator(); walk.increment(error)) {
        const bool folder = walk->symlink_status(error).type() == fs::file_type::directory;
        if (folder) {
            folders.push_back(walk->path());
        } else if (walk->path().filename().string().starts_with(OLD_TEMPORARY_PREFIX)) {
            stale.push_back(walk->path());
        }
    }
    // What cannot be removed does no harm: a new temporary file never takes a name that is held.
    for (const fs::path& path : stale) {
        fs::remove(path, error);
    }
    for (const fs::path& folder : folders) {
        platform::RemoveLeftoverSaves(folder);
    }
}

} // namespace edition
