// The shell service through the freedesktop opener xdg-open.

#pragma once

#include "platform/system/shell_service.h"

namespace platform::inline system {

// Opens documents with the freedesktop opener. A file type with no default application on this
// desktop answers NoAssociation, as the player must then be told to install a viewer.
class XdgShell : public ShellService {
  public:
    ShellOpenResult Open(const std::string& path) override;
};

} // namespace platform::inline system
