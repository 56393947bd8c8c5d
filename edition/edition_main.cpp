// The edition commands, `quorrin` and `tallomar`: links to this program, which takes the edition
// from the name it was started by. It prepares the user's own tree from the shipped one (see
// tree_refresh.h), then starts the game beside it with the tree's code folder as its working
// folder. With --prepare it only prepares the tree and prints its code folder, for scripts. A
// shipped file that cannot be copied is reported; only one the game reads as it starts
// (start_files.h) makes the command fail.
// Started under its own name with a shipped tree, `gridlark-edition SHIPPED-TREE`, it does the same
// for that tree's edition: that is how the launcher starts an installation the package recorded.
#include "edition/shipped_tree.h"
#include "edition/start_files.h"
#include "edition/tree_refresh.h"
#include "edition/user_tree.h"
#include "platform/system/config_folder.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <unistd.h>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (platform::RefuseRelativeBaseFolders(argc > 0 ? argv[0] : nullptr)) {
        return 1;
    }
    const std::string command = argc > 0 ? fs::path(argv[0]).filename().string() : "";
    std::error_code error;
    const fs::path programs = fs::read_symlink("/proc/self/exe", error).parent_path();
    if (error) {
        std::cerr << command << ": cannot tell where this program is: " << error.message() << "\n";
        return 1;
    }
    auto edition = edition::EditionOfCommand(command);
    // The optional --prepare follows the shipped tree, when one is named.
    const int options = edition ? 1 : 2;
    if (!edition && argc >= 2) {
        edition = edition::EditionOfShippedTree(programs, argv[1]);
    }
    const bool prepareOnly = argc == options + 1 && std::strcmp(argv[options], "--prepare") == 0;
    if (!edition || (argc > options && !prepareOnly)) {
        std::cerr << "usage: quorrin|tallomar [--prepare]\n"
                     "       gridlark-edition SHIPPED-TREE [--prepare]\n"
                     "SHIPPED-TREE is one of the editions' trees in "
                  << edition::ShippedTreesFolder(programs).string() << "\n";
        return 2;
    }
    const auto tree = edition::UserTreeFolder(*edition);
    if (!tree) {
        std::cerr << command << ": HOME must be an absolute path\n";
        return 1;
    }
    const fs::path shipped = edition::ShippedTreesFolder(programs) / *edition;
    const edition::RefreshReport report = edition::RefreshTree(shipped, *tree);
    for (const std::string& problem : report.problems) {
        std::cerr << command << ": " << problem << "\n";
    }
    // Without its lock the tree may be half way through another start's refresh.
    if (report.refused) {
        return 1;
    }
    const auto missing = edition::MissingStartFiles(*tree, *edition);
    if (!missing.empty()) {
        std::cerr << command << ": " << tree->string() << " is not ready: it lacks";
        for (const fs::path& file : missing) {
            std::cerr << " " << file.string();
        }
        std::cerr << "\n";
        return 1;
    }
    const fs::path code = *tree / "code";
    if (prepareOnly) {
        std::cout << code.string() << "\n";
        return 0;
    }
    if (chdir(code.c_str()) != 0) {
        std::cerr << command << ": " << code.string() << ": " << std::strerror(errno) << "\n";
        return 1;
    }
    const std::string game = (programs / "Gridlark").string();
    char* const gameArgs[] = {const_cast<char*>("Gridlark"), nullptr};
    execv(game.c_str(), gameArgs);
    std::cerr << command << ": " << game << ": " << std::strerror(errno) << "\n";
    return 1;
}
