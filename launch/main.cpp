// launch PRODUCT NAME: starts the installed game, or the installer from the product's disc.
#include "launch/desktop_dialogs.h"
#include "launch/launch_run.h"
#include "platform/system/config_folder.h"

int main(int argc, char** argv) {
    if (platform::RefuseRelativeBaseFolders(argc > 0 ? argv[0] : nullptr)) {
        return 1;
    }
    // The name is taken before Qt exists, so no word of it is mistaken for a Qt option.
    std::string productName = launch::ProductName(argc, argv);
    launch::DesktopDialogs dialogs(argv[0]);
    return launch::RunLauncher(productName, dialogs);
}
