// register-install [--machine] [--shipped | -u] PRODUCT NAME: records an installation of the
// product, so that `launch PRODUCT NAME` finds and starts its game.
//
// Without options it records the installation this program sits in: the program lives in the
// installation's "code" folder, and the installation is the folder above it. This is the part of an
// installer the launcher relies on, for staged builds and copies made by hand.
//
// With --shipped it records the package's read-only shipped tree of the edition PRODUCT NAME,
// found beside this program's folder. The launcher does not start a game on that tree: it hands
// the tree to the edition command beside it, which prepares the player's own tree from it and
// starts the game there. With -u it removes the product's record. With --machine the record goes
// into (or leaves) the machine's key store, beneath every user's, rather than the user's own.
#include "edition/shipped_tree.h"
#include "launch/installation_record.h"
#include "launch/launch_run.h"
#include "platform/system/config_folder.h"
#include "platform/system/key_store.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The folder to record, or nothing after saying why there is none.
std::optional<fs::path> InstallationToRecord(const fs::path& programs, bool shipped,
                                             const std::string& productName) {
    if (shipped) {
        const fs::path tree = edition::ShippedTreesFolder(programs) / productName;
        if (!edition::EditionOfShippedTree(programs, tree)) {
            std::fprintf(stderr, "%s is not a shipped tree of an edition\n", tree.c_str());
            return std::nullopt;
        }
        return tree;
    }
    const fs::path installPath = programs.parent_path();
    // The launcher starts <installpath>/code/Gridlark: a record without it would start nothing.
    std::error_code error;
    if (!fs::is_regular_file(launch::InstalledGame(installPath), error)) {
        std::fprintf(stderr, "%s holds no code/Gridlark: not an installation to record\n",
                     installPath.c_str());
        return std::nullopt;
    }
    return installPath;
}

} // namespace

int main(int argc, char** argv) {
    if (platform::RefuseRelativeBaseFolders(argc > 0 ? argv[0] : nullptr)) {
        return 1;
    }
    bool machine = false;
    bool shipped = false;
    bool remove = false;
    int first = 1;
    for (; first < argc; ++first) {
        if (std::strcmp(argv[first], "--machine") == 0) {
            machine = true;
        } else if (std::strcmp(argv[first], "--shipped") == 0) {
            shipped = true;
        } else if (std::strcmp(argv[first], "-u") == 0) {
            remove = true;
        } else {
            break;
        }
    }
    std::string productName = launch::ProductName(argc - first + 1, argv + first - 1);
    if (productName.empty() || (shipped && remove)) {
        std::fprintf(stderr, "usage: %s [--machine] [--shipped | -u] PRODUCT NAME\n", argv[0]);
        return 2;
    }
    auto keys = machine ? platform::KeyStore::Machine() : platform::KeyStore::Default();
    if (remove) {
        // A product with no record is already as it should be.
        const auto key = launch::InstallationKey(productName);
        if (keys.KeyExists(launch::INSTALLATION_HIVE, key) &&
            !keys.DeleteKey(launch::INSTALLATION_HIVE, key)) {
            std::fprintf(stderr, "cannot remove %s's record from the key store in %s\n",
                         productName.c_str(), keys.folder().c_str());
            return 1;
        }
        return 0;
    }
    std::error_code error;
    auto self = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "cannot tell where this program is: %s\n", error.message().c_str());
        return 1;
    }
    auto installPath = InstallationToRecord(self.parent_path(), shipped, productName);
    if (!installPath) {
        return 1;
    }
    // Every user starts what the machine's store records: only what no one else could change.
    if (machine) {
        if (auto reason = launch::WhyNotTrustedInstallation(*installPath)) {
            std::fprintf(stderr, "not recorded for every user: %s\n", reason->c_str());
            return 1;
        }
    }
    if (!launch::RecordInstallation(keys, productName, installPath->string())) {
        std::fprintf(stderr, "cannot write the key store in %s\n", keys.folder().c_str());
        return 1;
    }
    std::printf("%s is installed in %s (recorded in %s)\n", productName.c_str(),
                installPath->c_str(), keys.folder().c_str());
    return 0;
}
