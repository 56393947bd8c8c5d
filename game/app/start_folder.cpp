// Chooses the working folder or the program's folder, whichever holds directoryname.txt.

#include "game/app/start_folder.h"

namespace game::inline app {

namespace {
bool HoldsDirectoryFile(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder / "directoryname.txt", error);
}
} // namespace

std::filesystem::path StartFolder(const std::filesystem::path& working,
                                  const std::filesystem::path& programFolder) {
    if (HoldsDirectoryFile(working) || !HoldsDirectoryFile(programFolder)) {
        return working;
    }
    return programFolder;
}

} // namespace game::inline app
