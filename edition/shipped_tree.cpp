// Finds the shipped trees from the program folder, and tells an edition's own shipped tree from
// any other folder.

#include "edition/shipped_tree.h"

#include "edition/user_tree.h"

#ifndef GRIDLARK_SHIPPED_FROM_PROGRAMS
#error "GRIDLARK_SHIPPED_FROM_PROGRAMS: the shipped trees' folder, relative to the program folder"
#endif

namespace edition {

namespace fs = std::filesystem;

fs::path ShippedTreesFolder(const fs::path& programs) {
    return (programs / GRIDLARK_SHIPPED_FROM_PROGRAMS).lexically_normal();
}

std::optional<std::string> EditionOfShippedTree(const fs::path& programs, const fs::path& tree) {
    // "…/Quorrin/" names the same folder as "…/Quorrin".
    const fs::path normal = tree.lexically_normal();
    const std::string name =
        (normal.has_filename() ? normal : normal.parent_path()).filename().string();
    if (!IsEdition(name)) {
        return std::nullopt;
    }
    std::error_code error;
    const fs::path own = ShippedTreesFolder(programs) / name;
    if (!fs::equivalent(tree, own, error) ||
        !fs::is_regular_file(own / "code" / "directoryname.txt", error)) {
        return std::nullopt;
    }
    return name;
}

} // namespace edition
