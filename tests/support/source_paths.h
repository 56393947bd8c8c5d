#pragma once

#include <filesystem>

namespace testsupport {

// The repository's root and the build folder, as ctest passes them to every test.
std::filesystem::path SourceDir();
std::filesystem::path BuildDir();

} // namespace testsupport
