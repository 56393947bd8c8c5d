// A completion's saves passed to the puzzle file, the profile file and the puzzle list.

#include "game/content/puzzle_records.h"

#include "game/content/profiles.h"
#include "game/content/puzzle_list.h"

namespace game::inline content {

void ContentPuzzleRecords::SavePuzzle() {
    SaveOrTell();
}

bool ContentPuzzleRecords::SaveOrTell() {
    const SaveResult saved = game::SavePuzzle(current_, grid_);
    if (!saved) {
        tree_.problems().SaveFailed(saved);
    }
    return static_cast<bool>(saved);
}

bool ContentPuzzleRecords::WriteTotalScore(int slot, std::int64_t total) {
    return WriteProfileScore(tree_, slot, total);
}

bool ContentPuzzleRecords::RecordPuzzleTime(const std::string& serialNumber, std::int32_t elapsed) {
    return game::RecordPuzzleTime(tree_, serialNumber, elapsed);
}

} // namespace game::inline content
