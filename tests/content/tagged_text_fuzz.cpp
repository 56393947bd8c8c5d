// Feeds outside bytes to every reader of tagged text: the primitives, the control file, the
// puzzle list and the puzzle file layout.
#include "game/content/control_file.h"
#include "game/content/profiles.h"
#include "game/content/puzzle_file.h"
#include "game/content/puzzle_list.h"
#include "game/content/text_buffer.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gridlark;
    static TextBuffer buffer; // shared, so stale bytes of earlier inputs stay behind the end
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (buffer.LoadBytes(bytes) != TextBuffer::LoadResult::Loaded) {
        return 0;
    }
    for (const char* key : {"#DIRECTORY=", "#PRODUCTNAME=", "#PLAYER:MESS", "#RECORD3="}) {
        buffer.FindKey(key);
        buffer.ReadQuoted();
        buffer.ReadNumber();
    }
    std::string error;
    ParseControlFile(buffer, error);
    ScanPuzzleList(buffer, error);
    ReadViewedCount(buffer, error);
    ScanProfileRecords(buffer, error);
    if (auto layout = ScanPuzzleFile(buffer, error)) {
        // Every position the writers would patch must lie inside the file.
        for (auto position : layout->solution) {
            if (position >= buffer.end()) {
                __builtin_trap();
            }
        }
    }
    buffer.WrittenLength();
    return 0;
}
