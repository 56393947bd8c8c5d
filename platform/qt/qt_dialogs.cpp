// Message boxes shown with QMessageBox, their text scaled with the windows' menus.

#include "platform/qt/qt_dialogs.h"

#include "platform/qt/chrome_font.h"
#include "platform/qt/window_mode.h"

#include <QApplication>
#include <QMessageBox>

namespace platform::inline qt {

// Every sound plays the same platform beep; which sound was asked for is not used.
void QtDialogs::Beep(BeepSound) {
    QApplication::beep();
}

MessageAnswer QtDialogs::ShowMessage(const std::string& title, const std::string& text,
                                     MessageButtons buttons, MessageAnswer defaultAnswer) {
    QMessageBox box;
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(text));
    // The mode's factor is the one the last shown window scaled its menus by; at 1.0 the box keeps
    // Qt's own font.
    if (mode_ && mode_->chromeFactor != 1.0) {
        box.setFont(ChromeFont("QMessageBox", mode_->chromeFactor));
    }
    if (buttons == MessageButtons::YesNo) {
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(defaultAnswer == MessageAnswer::Yes ? QMessageBox::Yes
                                                                 : QMessageBox::No);
        // Escape answers No, and any result of exec other than Yes is read as No below.
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    // Any buttons value other than YesNo shows a lone Ok, and the default answer is then ignored.
    box.setIcon(QMessageBox::Information);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

} // namespace platform::inline qt
