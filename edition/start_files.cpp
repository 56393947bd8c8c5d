// The list of start files of an edition, and those missing from a tree.

#include "edition/start_files.h"

namespace edition {

namespace fs = std::filesystem;

std::vector<fs::path> StartFiles(const std::string& edition) {
    const fs::path content = fs::path("content") / edition;
    return {"code/directoryname.txt", content / "controlfile.txt", content / "puzzlelist.txt",
            content / "ingametext.txt"};
}

std::vector<fs::path> MissingStartFiles(const fs::path& tree, const std::string& edition) {
    std::vector<fs::path> missing;
    for (const fs::path& file : StartFiles(edition)) {
        std::error_code error;
        if (!fs::is_regular_file(tree / file, error)) {
            missing.push_back(file);
        }
    }
    return missing;
}

} // namespace edition
