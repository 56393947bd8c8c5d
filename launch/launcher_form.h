// The launcher's one invisible form, which starts the installed game or the disc's installer.

#pragma once

#include "platform/system/dialog_service.h"
#include "platform/system/drive_list.h"
#include "platform/system/key_store.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace launch {

// Starts `program` with `args` and `workingDirectory` as its current folder (the launcher's own
// when empty) and does not wait for it. True when the process started.
using ProgramStarter =
    std::function<bool(const std::string& program, const std::vector<std::string>& args,
                       const std::string& workingDirectory)>;

// The launcher's one invisible form: loading it does the whole run. When the product is installed
// it offers to start the game; otherwise it starts the installer from every disc labelled
// "SUDOKU", or asks for the disc.
//
// An installation a package recorded is its shipped tree: read-only, shared by every user, with
// directoryname.txt but no game in its code folder. The game never runs there; the launcher starts
// `editionCommand` (the package's gridlark-edition, beside the launcher) with the tree, which
// prepares the player's own tree from it and starts the game on that, as `quorrin` does.
class LauncherForm {
  public:
    // `productName` is the launcher's whole command line.
    LauncherForm(std::string productName, const platform::KeyStore& keys,
                 platform::DriveList& drives, platform::DialogService& dialogs,
                 ProgramStarter start, std::filesystem::path editionCommand = {});

    void Form_Load();
    // Reads the installation record into installstatus and installpath.
    void ReadInstallationRecord(const std::string& productName);
    // Finds the product's disc and starts its installer.
    void StartInstallerFromDisc(const std::string& productName);

    const std::string& installstatus() const { return installstatus_; }
    const std::string& installpath() const { return installpath_; }

  private:
    void RunGame();

    std::string productName_;
    const platform::KeyStore& keys_;
    platform::DriveList& drives_;
    platform::DialogService& dialogs_;
    ProgramStarter start_;
    std::filesystem::path editionCommand_;
    std::string installstatus_;
    std::string installpath_;
};

} // namespace launch
