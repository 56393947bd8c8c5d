// Gridlark: starts the menu screen in a desktop window. The working directory is the folder
// holding directoryname.txt (stage/code, or a player's own code folder), beside which the content
// tree lies; started elsewhere, the game moves to its own program folder when that one holds it.

#include "game/app/game.h"
#include "game/app/start_folder.h"
#include "platform/forms/design_area.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_form_window.h"
#include "platform/qt/qt_screen.h"
#include "platform/qt/screen_font.h"
#include "platform/qt/window_memory.h"
#include "platform/qt/window_mode.h"
#include "platform/system/config_folder.h"
#include "platform/system/key_store.h"
#include "platform/system/settings_file.h"
#include "platform/system/xdg_mail.h"
#include "platform/system/xdg_shell.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <random>

int main(int argc, char** argv) {
    if (!platform::StartPlayingProgram(argc > 0 ? argv[0] : nullptr)) {
        return 1;
    }
    std::error_code error;
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const auto folder = game::StartFolder(".", programFolder);
    if (folder != ".") {
        std::filesystem::current_path(folder, error);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Gridlark");
    platform::UseScreenFont();
    platform::SettingsFile settings = platform::SettingsFile::Default();
    // The windows scale the design area to fill themselves.
    platform::WindowMode mode;
    mode.designArea = QSize(platform::forms::DESIGN_WIDTH, platform::forms::DESIGN_HEIGHT);
    mode.scaleChrome = true;
    // Full screen, maximised or an ordinary window: as the player last had it on a screen of
    // this size.
    const QSize desktop = QGuiApplication::primaryScreen()->size();
    platform::RecallWindowMode(settings, desktop, mode);
    // Stored a moment after the player last moved, sized or switched the window, not at every
    // step of a drag, and once more as the program ends.
    const auto storeMode = [&] { platform::StoreWindowMode(settings, desktop, mode); };
    QTimer storeSoon;
    storeSoon.setSingleShot(true);
    storeSoon.setInterval(500);
    QObject::connect(&storeSoon, &QTimer::timeout, storeMode);
    QObject::connect(&app, &QApplication::aboutToQuit, storeMode);
    mode.changed = [&] { storeSoon.start(); };
    platform::QtScreen screen(mode.designArea);
    platform::QtDialogs dialogs(&mode);
    platform::XdgShell shell;
    const platform::KeyStore keys = platform::KeyStore::Default();
    platform::XdgMail mail;
    // Each run makes different fresh puzzles.
    std::random_device entropy;
    const std::uint64_t freshSeed = (std::uint64_t{entropy()} << 32) ^ entropy();
    game::Game game(screen, dialogs, shell, keys, mail, settings, ".", freshSeed);

    platform::QtFormWindow menuWindow(game.menu().form(), screen, &mode);
    platform::QtFormWindow playWindow(game.playForm(), screen, &mode);
    screen.SetClientWindow(&menuWindow);
    if (!game.Start()) {
        return 1;
    }
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, [&] {
        if (!game.Running()) {
            app.quit();
        }
    });
    app.setQuitOnLastWindowClosed(false);
    return app.exec();
}
