#pragma once

#include <filesystem>

namespace tests::inline support {

// The repository's root and the build folder the tests were built in (GRIDLARK_SOURCE_DIR and
// GRIDLARK_BUILD_DIR in the environment override them).
std::filesystem::path SourceDir();
std::filesystem::path BuildDir();

} // namespace tests::inline support
