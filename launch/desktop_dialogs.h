// The launcher's message boxes, with Qt started only when one is shown.

#pragma once

#include "platform/qt/qt_dialogs.h"

#include <QApplication>
#include <memory>

namespace launch {

// Real message boxes, with the Qt application made only when the first one is shown: a run that
// says nothing (the product is set to "do nothing") needs no desktop at all. Qt is never handed
// the command line, which is the product name, not options for Qt.
class DesktopDialogs : public platform::DialogService {
  public:
    explicit DesktopDialogs(char* programName) : argv_{programName, nullptr} {}

    void Beep(platform::BeepSound sound) override;
    platform::MessageAnswer ShowMessage(const std::string& title, const std::string& text,
                                        platform::MessageButtons buttons,
                                        platform::MessageAnswer defaultAnswer) override;

  private:
    void EnsureApplication();

    int argc_ = 1;
    char* argv_[2];
    std::unique_ptr<QApplication> application_;
    platform::QtDialogs dialogs_;
};

} // namespace launch
