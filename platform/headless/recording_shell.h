// The headless platform's shell: every path it is asked to open is recorded, none is opened.

#pragma once

#include "platform/system/shell_service.h"

#include <string>
#include <vector>

namespace platform::inline headless {

// Shell service for tests and scripted runs: records every path it is asked to open and answers
// with a result the test chooses (Opened unless told otherwise).
class RecordingShell : public ShellService {
  public:
    ShellOpenResult Open(const std::string& path) override {
        opened_.push_back(path);
        return result_;
    }

    void SetResult(ShellOpenResult result) { result_ = result; }
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    ShellOpenResult result_ = ShellOpenResult::Opened;
    std::vector<std::string> opened_;
};

} // namespace platform::inline headless
