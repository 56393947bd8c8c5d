// The launcher's run: reads the installation record, offers to start the game, or finds the
// product's disc and starts its installer.

#include "launch/launcher_form.h"

#include "launch/installation_record.h"

#include <filesystem>

namespace launch {

namespace {

// Message boxes without a title of their own carry the program's name.
constexpr const char* DEFAULT_TITLE = "launch";
constexpr const char* DISC_LABEL = "SUDOKU";
// The installer in the disc's root. Linux programs carry no extension, so it is "setup": a program
// or a script with a "#!" line, started directly without a shell.
constexpr const char* INSTALLER_NAME = "setup";
constexpr const char* CONTENT_NAME_FILE = "directoryname.txt";

void ShowOk(platform::DialogService& dialogs, const std::string& text) {
    dialogs.ShowMessage(DEFAULT_TITLE, text, platform::MessageButtons::Ok,
                        platform::MessageAnswer::Ok);
}

} // namespace

LauncherForm::LauncherForm(std::string productName, const platform::KeyStore& keys,
                           platform::DriveList& drives, platform::DialogService& dialogs,
                           ProgramStarter start, std::filesystem::path editionCommand)
    : productName_(std::move(productName)), keys_(keys), drives_(drives), dialogs_(dialogs),
      start_(std::move(start)), editionCommand_(std::move(editionCommand)) {}

void LauncherForm::Form_Load() {
    ReadInstallationRecord(productName_);
    if (installstatus_ != INSTALLED) {
        StartInstallerFromDisc(productName_);
        return;
    }
    auto answer =
        dialogs_.ShowMessage("Run?", "Would you like to run " + productName_ + "?",
                             platform::MessageButtons::YesNo, platform::MessageAnswer::Yes);
    if (answer == platform::MessageAnswer::Yes) {
        RunGame();
    }
}

void LauncherForm::ReadInstallationRecord(const std::string& productName) {
    installstatus_ = ReadInstallationValue(keys_, productName, INSTALL_STATUS);
    std::string refusal;
    installpath_ = ReadInstallPath(keys_, productName, refusal);
    // A record every user would run from a folder someone else could change is not believed: the
    // player is told, and the product counts as not installed.
    if (!refusal.empty()) {
        ShowOk(dialogs_, refusal);
    }
    // A record without an absolute folder cannot say where the game is: no installation.
    if (installstatus_ == INSTALLED && !std::filesystem::path(installpath_).is_absolute()) {
        installstatus_.clear();
    }
}

void LauncherForm::StartInstallerFromDisc(const std::string& productName) {
    if (installstatus_ == "0") {
        return;
    }
    bool discFound = false;
    for (const auto& drive : drives_.Drives()) {
        // The floppy drive is passed over before anything is asked of it.
        if (drive.floppy || !drives_.IsReady(drive) || drives_.VolumeName(drive) != DISC_LABEL) {
            continue;
        }
        discFound = true;
        auto installer = (std::filesystem::path(drive.path) / INSTALLER_NAME).string();
        // The installer runs in the launcher's own working folder, not on the disc.
        if (!start_(installer, {}, {})) {
            ShowOk(dialogs_, "Problem running setup. Try cleaning the CD-ROM");
        }
    }
    if (!discFound) {
        ShowOk(dialogs_, "Please insert the " + productName + " CD-ROM.");
    }
}

// The game runs from its code folder, which is its working directory. A game that cannot be
// started is not reported: the launcher simply ends.
void LauncherForm::RunGame() {
    namespace fs = std::filesystem;
    std::error_code error;
    auto installation = fs::absolute(fs::path(installpath_).lexically_normal(), error);
    if (error) {
        return;
    }
    const auto game = InstalledGame(installation);
    const auto code = game.parent_path();
    const bool shippedTree = !editionCommand_.empty() && !fs::exists(game, error) &&
                             fs::is_regular_file(code / CONTENT_NAME_FILE, error);
    if (shippedTree) {
        start_(editionCommand_.string(), {installation.string()}, {});
        return;
    }
    start_(game.string(), {}, code.string());
}

} // namespace launch
