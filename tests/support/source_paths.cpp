#include "tests/support/source_paths.h"

#include <cstdlib>

namespace tests::inline support {

namespace {
// The environment may point the tests at another tree; otherwise they use the one they were
// built from.
std::filesystem::path FromEnvironment(const char* name, const char* builtIn) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : builtIn;
}
} // namespace

std::filesystem::path SourceDir() {
    return FromEnvironment("GRIDLARK_SOURCE_DIR", GRIDLARK_DEFAULT_SOURCE_DIR);
}
std::filesystem::path BuildDir() {
    return FromEnvironment("GRIDLARK_BUILD_DIR", GRIDLARK_DEFAULT_BUILD_DIR);
}

} // namespace tests::inline support
