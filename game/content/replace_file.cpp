// Writes a content file whole, with the old tail kept when asked, and turns a failed write into
// what the player is told.

#include "game/content/replace_file.h"

#include "game/content/text_buffer.h"
#include "platform/system/regular_file.h"

#include <string>

namespace game::inline content {

platform::WriteResult ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                                  OldTail oldTail) {
    std::string contents(bytes);
    if (oldTail == OldTail::Keep) {
        std::string old;
        if (platform::ReadRegularFile(path, TEXT_BUFFER_SIZE, old) == platform::ReadResult::Read &&
            old.size() > bytes.size()) {
            contents += old.substr(bytes.size());
        }
    }
    return platform::ReplaceFileContents(path, contents);
}

SaveResult SaveOutcome(const char* what, const std::filesystem::path& file,
                       platform::WriteResult written) {
    if (written) {
        return {};
    }
    return SaveResult{what, file, platform::ErrorText(written.error)};
}

} // namespace game::inline content
