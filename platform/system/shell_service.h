// The service that opens a document in the application the desktop gives its type.

#pragma once

#include <string>

namespace platform::inline system {

enum class ShellOpenResult { Opened, NoAssociation, Failed };

// Opens a document in the application the desktop associates with its type.
class ShellService {
  public:
    virtual ~ShellService() = default;
    virtual ShellOpenResult Open(const std::string& path) = 0;
};

} // namespace platform::inline system
