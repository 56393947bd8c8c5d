#pragma once

#include "platform/system/dialog_service.h"
#include "platform/system/drive_list.h"
#include "platform/system/key_store.h"

#include <functional>
#include <string>

namespace launch {

// Starts `program` with `workingDirectory` as its current folder (the launcher's own when empty)
// and does not wait for it. True when the process started.
using ProgramStarter =
    std::function<bool(const std::string& program, const std::string& workingDirectory)>;

// The launcher's one invisible form: loading it does the whole run. When the product is installed
// it offers to start the game; otherwise it starts the installer from every disc labelled
// "SUDOKU", or asks for the disc.
class LauncherForm {
  public:
    // `productName` is the launcher's whole command line.
    LauncherForm(std::string productName, const platform::KeyStore& keys,
                 platform::DriveList& drives, platform::DialogService& dialogs,
                 ProgramStarter start);

    void Form_Load();
    // Reads the installation record into installstatus and installpath.
    void awCheckStatus(const std::string& productName);
    // Finds the product's disc and starts its installer.
    void awDoInstall(const std::string& productName);

    const std::string& installstatus() const { return installstatus_; }
    const std::string& installpath() const { return installpath_; }

  private:
    void RunGame();

    std::string productName_;
    const platform::KeyStore& keys_;
    platform::DriveList& drives_;
    platform::DialogService& dialogs_;
    ProgramStarter start_;
    std::string installstatus_;
    std::string installpath_;
};

} // namespace launch
