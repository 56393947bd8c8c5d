// Hive files may be edited by hand, so their reader takes any bytes; what it reads must survive
// being written and read again unchanged.
#include "platform/system/key_store_format.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform::keystore;
    HiveContents hive = ParseHive(std::string_view(reinterpret_cast<const char*>(data), size));
    std::string text = FormatHive(hive);
    if (FormatHive(ParseHive(text)) != text) {
        std::abort();
    }
    return 0;
}
