#include "tests/support/source_paths.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace testsupport {

namespace {
std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        throw std::runtime_error(std::string(name) + " is not set; run the tests through ctest");
    }
    return value;
}
} // namespace

std::filesystem::path SourceDir() {
    return FromEnvironment("GRIDLARK_SOURCE_DIR");
}
std::filesystem::path BuildDir() {
    return FromEnvironment("GRIDLARK_BUILD_DIR");
}

} // namespace testsupport
