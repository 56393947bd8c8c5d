// The launcher's run on this machine, and its product name from the command line.

#pragma once

#include "platform/system/dialog_service.h"

#include <string>

namespace launch {

// The product name is the launcher's whole command line: the words after the program's name,
// joined by single spaces, so `launch Quorrin Gold` and `launch "Quorrin Gold"` name the same
// product. The launcher has no options; every word belongs to the name.
std::string ProductName(int argc, const char* const* argv);

// One launcher run on this machine: the user's key store above the machine's, the mounted drives
// and real processes, with messages shown through `dialogs`. Returns the program's exit status.
int RunLauncher(const std::string& productName, platform::DialogService& dialogs);

} // namespace launch
