// gridlark-script WORKDIR [SCRIPT]: runs the game's forms on the headless platform in WORKDIR (a
// staged code folder) from SCRIPT, or from standard input when it is absent or "-". The exit
// status is 0 when every line ran clean.

#include "platform/system/config_folder.h"
#include "tools/gridlark-script/script_runner.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {
constexpr const char* USAGE = "usage: gridlark-script WORKDIR [SCRIPT]\n";
} // namespace

int main(int argc, char** argv) {
    if (!platform::StartPlayingProgram(argc > 0 ? argv[0] : nullptr)) {
        return 1;
    }
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::cout << USAGE
                  << "Runs the game in WORKDIR (a staged code folder) from SCRIPT or standard "
                     "input, one command a line:\n"
                  << tools::gridlark_script::SCRIPT_COMMANDS;
        return 0;
    }
    if (argc < 2 || argc > 3) {
        std::cerr << USAGE;
        return 2;
    }
    std::ifstream file;
    const bool fromFile = argc == 3 && std::string(argv[2]) != "-";
    if (fromFile) {
        file.open(argv[2]);
        if (!file) {
            std::cerr << argv[2] << ": cannot be read\n";
            return 2;
        }
    }
    std::error_code error;
    std::filesystem::current_path(argv[1], error);
    if (error) {
        std::cerr << argv[1] << ": " << error.message() << "\n";
        return 2;
    }
    tools::gridlark_script::ScriptRunner runner(std::cout, std::cerr, ".");
    return runner.Run(fromFile ? static_cast<std::istream&>(file) : std::cin) ? 0 : 1;
}
