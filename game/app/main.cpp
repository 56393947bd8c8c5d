// Gridlark: starts the menu screen in a desktop window. The working directory must be the
// program's own folder (stage/code), beside which the content tree lies.

#include "game/app/game.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_form_window.h"
#include "platform/qt/qt_screen.h"
#include "platform/system/key_store.h"
#include "platform/system/xdg_mail.h"
#include "platform/system/xdg_shell.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Gridlark");
    platform::QtScreen screen;
    platform::QtDialogs dialogs;
    platform::XdgShell shell;
    const platform::KeyStore keys = platform::KeyStore::Default();
    platform::XdgMail mail;
    gridlark::Game game(screen, dialogs, shell, keys, mail, ".");

    platform::QtFormWindow menuWindow(game.menu().form(), screen);
    platform::QtFormWindow playWindow(game.playForm(), screen);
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
