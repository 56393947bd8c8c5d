// The product name from the command line, and one launcher run with the real key store, drives
// and processes.

#include "launch/launch_run.h"

#include "launch/launcher_form.h"
#include "platform/system/blkid_labels.h"
#include "platform/system/key_store.h"
#include "platform/system/label_links.h"
#include "platform/system/mounted_drives.h"
#include "platform/system/process.h"

namespace launch {

std::string ProductName(int argc, const char* const* argv) {
    std::string name;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) {
            name += ' ';
        }
        name += argv[i];
    }
    return name;
}

int RunLauncher(const std::string& productName, platform::DialogService& dialogs) {
    auto keys = platform::KeyStore::Default();
    // The package's edition command, beside the launcher, starts the game on a shipped tree.
    std::error_code error;
    auto programs = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    auto editionCommand = error ? std::filesystem::path() : programs / "gridlark-edition";
    // A disc's label is read from the disc; udev's links name the discs this user may not read.
    platform::BlkidLabels volumes;
    platform::LabelLinks links;
    platform::MountedDrives drives({&volumes, &links});
    LauncherForm form(
        productName, keys, drives, dialogs,
        [](const std::string& program, const std::vector<std::string>& args,
           const std::string& workingDirectory) {
            return platform::StartProcess(program, args, workingDirectory);
        },
        editionCommand);
    form.Form_Load();
    return 0;
}

} // namespace launch
