// folivex-regsvr: registers or unregisters an in-process server library, as people register a
// control: loads it and calls its DllRegisterServer or DllUnregisterServer.

#include "platform/com/inproc_server.h"
#include "platform/system/config_folder.h"
#include "platform/system/trusted_path.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

constexpr const char* USAGE = R"(Usage: folivex-regsvr [--machine] [-u] LIBRARY

Loads LIBRARY (for example libfolivex.so) and calls its DllRegisterServer, or with -u its
DllUnregisterServer, which record or remove its classes in the key store of the user running it
($XDG_CONFIG_HOME/gridlark/keystore, by default ~/.config/gridlark/keystore), or with --machine in
the machine's key store beneath every user's (/etc/xdg/gridlark/keystore for a package, or
$GRIDLARK_MACHINE_KEYSTORE). Prints the result code; exits 0 on success, 1 when the call fails,
2 when the library cannot be loaded. With --machine, LIBRARY and every folder above it must be
owned by root (or the user running this) and writable by no one else, as every user will load it.
)";

} // namespace

int main(int argc, char** argv) {
    if (platform::RefuseRelativeBaseFolders(argc > 0 ? argv[0] : nullptr)) {
        return 1;
    }
    bool unregister = false;
    bool machine = false;
    std::string library;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::cout << USAGE;
            return 0;
        }
        if (argument == "-u") {
            unregister = true;
        } else if (argument == "--machine") {
            // The library's entry points take no arguments: they write the store the process is
            // set to write, as a desktop installer redirects a library's registration.
            setenv("GRIDLARK_KEYSTORE_SCOPE", "machine", 1);
            machine = true;
        } else if (library.empty() && !argument.empty() && argument[0] != '-') {
            library = argument;
        } else {
            std::cerr << USAGE;
            return 2;
        }
    }
    if (library.empty()) {
        std::cerr << USAGE;
        return 2;
    }
    // The loader searches its own paths for a bare name; a file named here is meant as a file.
    std::filesystem::path path = std::filesystem::absolute(library);
    // Every user loads what the machine's store names, and loading it here runs its code with this
    // process's rights: only a library no one else could have changed.
    if (machine) {
        if (auto reason = platform::WhyNotTrusted(path, platform::PathKind::File)) {
            std::cerr << "folivex-regsvr: not loaded for every user: " << *reason << "\n";
            return 2;
        }
    }
    std::string error;
    std::optional<platform::com::ServerLibrary> server =
        platform::com::ServerLibrary::Load(path, &error);
    if (!server) {
        std::cerr << "folivex-regsvr: " << error << "\n";
        return 2;
    }
    const char* call = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    platform::com::HResult hr = unregister ? server->UnregisterServer() : server->RegisterServer();
    std::cout << call << " in " << path.string() << ": " << platform::com::DescribeHResult(hr)
              << "\n";
    return platform::com::Succeeded(hr) ? 0 : 1;
}
