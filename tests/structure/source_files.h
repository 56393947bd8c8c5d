// The C++ sources of a tree that the structure checks read.

#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace tests::inline structure {

// Every .cpp and .h file under the top folders of `root` that exist, relative to `root` with '/'
// between folders, in name order.
inline std::vector<std::string> SourceFiles(const std::filesystem::path& root,
                                            const std::vector<std::string>& tops) {
    std::vector<std::string> files;
    for (const std::string& top : tops) {
        if (!std::filesystem::is_directory(root / top)) {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / top)) {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) {
                files.push_back(std::filesystem::relative(entry.path(), root).generic_string());
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace tests::inline structure
