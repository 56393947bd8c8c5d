// register-install PRODUCT NAME: records the installation this program sits in, so that
// `launch PRODUCT NAME` finds and starts its game. The program lives in the installation's "code"
// folder; the installation is the folder above it. This is the part of an installer the launcher
// relies on, for staged builds and copies made by hand.
#include "launch/installation_record.h"
#include "launch/launch_run.h"
#include "platform/system/key_store.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    std::string productName = launch::ProductName(argc, argv);
    if (productName.empty()) {
        std::fprintf(stderr, "usage: %s PRODUCT NAME\n", argv[0]);
        return 2;
    }
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "cannot tell where this program is: %s\n", error.message().c_str());
        return 1;
    }
    auto installPath = self.parent_path().parent_path().string();
    // The launcher starts <installpath>/code/Gridlark: a record without it would start nothing.
    if (!std::filesystem::is_regular_file(std::filesystem::path(installPath) / "code" / "Gridlark",
                                          error)) {
        std::fprintf(stderr, "%s holds no code/Gridlark: not an installation to record\n",
                     installPath.c_str());
        return 1;
    }
    auto keys = platform::KeyStore::Default();
    if (!launch::RecordInstallation(keys, productName, installPath)) {
        std::fprintf(stderr, "cannot write the key store in %s\n", keys.folder().c_str());
        return 1;
    }
    std::printf("%s is installed in %s (recorded in %s)\n", productName.c_str(),
                installPath.c_str(), keys.folder().c_str());
    return 0;
}
