// Walks puzzlelist.txt, builds a type's rows for the menu, blanks deleted entries, records times
// and writes the list back.

#include "game/content/puzzle_list.h"

#include "game/content/puzzle_names.h"
#include "game/content/replace_file.h"
#include "game/engine/time_text.h"

#include <algorithm>

namespace game::inline content {

namespace {

// Key of the viewed count; WritePuzzleList patches its five digits in place and ReadViewedCount
// reads them.
constexpr const char* VIEWED_KEY = "#VIEWED=";
// Counted from the example: 1 and a comma, the quoted name with its quotes (12), a comma, the
// quoted time (8) and a comma make 24 bytes.
constexpr std::size_t LIST_ENTRY_LENGTH = 24;   // 1,"sk9E000001","999999",
// 24 + 2 + 4 + 2 = 32 bytes: the room NewEntryPlace needs to append an entry and move the ending
// 1000 after it.
constexpr std::size_t LIST_ENTRY_WITH_END = 32; // entry, CR LF, "1000", CR LF
constexpr std::size_t VIEWED_DIGITS = 5;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Pads on the left only and never cuts a longer number, e.g. ZeroPadded(42, 6) gives "000042";
// callers clamp values so they fit the field.
std::string ZeroPadded(std::int64_t value, std::size_t digits) {
    std::string text = std::to_string(value);
    return std::string(digits > text.size() ? digits - text.size() : 0, '0') + text;
}

// Reads the leading digits and stops at the first non-digit, so empty text gives 0 and "004120"
// gives 4120; stopping once past UNSOLVED_TIME keeps the 64-bit value from overflowing before the
// cap.
std::int32_t TimeValue(const std::string& text) {
    std::int64_t value = 0;
    for (char c : text) {
        if (!IsDigit(c) || value > UNSOLVED_TIME) {
            break;
        }
        value = value * 10 + (c - '0');
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(value, UNSOLVED_TIME));
}

// Loads and scans the list, reporting a file that cannot be used.
bool LoadList(ContentTree& tree, TextBuffer& buffer, PuzzleListScan& scan) {
    const auto path = tree.Path(PUZZLE_LIST_FILE);
    if (!tree.LoadTextFile(buffer, path)) {
        return false;
    }
    std::string error;
    auto scanned = ScanPuzzleList(buffer, error);
    // A list that loads but does not scan is reported through BadContent, whose result is
    // returned.
    if (!scanned) {
        return tree.BadContent(path, error);
    }
    scan = std::move(*scanned);
    return true;
}

} // namespace

std::optional<PuzzleListScan> ScanPuzzleList(TextBuffer& buffer, std::string& error) {
    PuzzleListScan scan;
    // A list whose key is lost must not pass for an empty one: new puzzles would take the numbers
    // of those already made.
    if (!buffer.FindKey("#PUZZLELIST=")) {
        error = "no #PUZZLELIST=";
        return std::nullopt;
    }
    // Any other form value leaves the scan with no entries, and written covers the whole buffer so
    // a writer copies it back unchanged.
    scan.threeParameters = buffer.ReadQuoted() == PUZZLE_LIST_FORM;
    scan.entriesStart = buffer.readPosition();
    if (!scan.threeParameters) {
        scan.written = buffer.end();
        return scan;
    }
    while (true) {
        // Each round first skips to the next digit so the entry's start is its type digit, past
        // blanks left by deleted entries.
        std::size_t start = buffer.readPosition();
        while (start < buffer.end() && !IsDigit(buffer.At(start))) {
            ++start;
        }
        auto number = buffer.ReadNumber();
        // Running out of numbers before 1000 means the terminator is lost; the list is refused
        // rather than treated as complete.
        if (!number) {
            error = "the puzzle list does not end with 1000";
            return std::nullopt;
        }
        if (*number == PUZZLE_LIST_END) {
            scan.terminator = start;
            // The two bytes after 1000 are its CR LF; the clamp keeps written inside a file that
            // ends right after 1000.
            scan.written = std::min(buffer.readPosition() + 2, buffer.end());
            return scan;
        }
        PuzzleListEntry entry;
        entry.type = *number;
        entry.start = start;
        entry.name = buffer.ReadQuoted();
        auto time = buffer.ReadQuotedAt();
        // A time without its closing quote leaves the entry's end unknown, so the whole list is
        // refused.
        if (!time || !time->closed) {
            error = "an entry of the puzzle list has no time";
            return std::nullopt;
        }
        entry.time = std::move(time->text);
        entry.timeStart = time->start;
        entry.end = buffer.readPosition();
        scan.entries.push_back(std::move(entry));
    }
}

std::optional<PuzzleListing> BuildPuzzleList(ContentTree& tree, const PuzzleType& type) {
    TextBuffer buffer;
    PuzzleListScan scan;
    if (!LoadList(tree, buffer, scan)) {
        return std::nullopt;
    }
    PuzzleListing listing;
    listing.type = &type;
    // The type's "New" rows come first; their name is the level letter and their time is empty.
    for (const auto& row : type.newRows) {
        listing.rows.push_back({std::string(1, row.level), row.text, ""});
    }
    listing.newRows = listing.rows.size();
    int k = 0;
    for (const auto& entry : scan.entries) {
        // A name of any other form is never used in a path: the entry is not offered.
        if (entry.type != type.number || !IsPuzzleName(entry.name)) {
            continue;
        }
        if (listing.rows.size() >= MAX_LIST_ROWS) {
            break;
        }
        // k counts only offered entries, so entries of other types, blanked ones and bad names
        // leave no gaps in the numbering.
        ++k;
        const std::string time = TimeText(TimeValue(entry.time));
        // IsPuzzleName above guarantees the level letter at index 3 is A to Z.
        const char level = entry.name[3];
        listing.rows.push_back({entry.name,
                                type.name + " " + std::to_string(k) + ": " +
                                    LevelCaption(level, ListedLevelOfLetter(level)) + " (" + time +
                                    ")",
                                time});
    }
    return listing;
}

bool DeletePuzzle(ContentTree& tree, PuzzleListing& listing, std::size_t row) {
    if (listing.type == nullptr || !listing.IsStoredPuzzle(row)) {
        return false;
    }
    if (!tree.problems().AskYesNo("Delete Puzzle",
                                  "Are you sure you want to delete this puzzle?")) {
        return false;
    }
    TextBuffer buffer;
    PuzzleListScan scan;
    if (!LoadList(tree, buffer, scan)) {
        return false;
    }
    // Rows are matched by name because row indices do not line up with scan entries; the first
    // entry with the name is deleted.
    const std::string& name = listing.rows[row].name;
    auto entry = std::find_if(scan.entries.begin(), scan.entries.end(),
                              [&](const PuzzleListEntry& e) { return e.name == name; });
    if (entry == scan.entries.end()) {
        return false;
    }
    // From the type digit through the comma after the time value.
    std::size_t end = entry->end;
    if (end < buffer.end() && buffer.At(end) == ',') {
        ++end;
    }
    // Spaces keep every later byte, including the terminator, at its offset; an entry of 24 bytes
    // with its comma becomes the 24-space line NewEntryPlace can reuse.
    buffer.Put(entry->start, std::string(end - entry->start, ' '));
    const bool written = tree.problems().Saved(WritePuzzleList(tree, buffer, "puzzle list"));
    // The listing is rebuilt from disk even after a failed write; if that rebuild fails the old
    // listing is kept.
    if (auto rebuilt = BuildPuzzleList(tree, *listing.type)) {
        listing = std::move(*rebuilt);
    }
    return written;
}

bool RecordPuzzleTime(ContentTree& tree, const std::string& serialNumber, std::int32_t tenths) {
    TextBuffer buffer;
    PuzzleListScan scan;
    if (!LoadList(tree, buffer, scan)) {
        return false;
    }
    for (const auto& entry : scan.entries) {
        // Only a six-digit time value can take the new time without moving other bytes.
        if (entry.name == serialNumber && entry.time.size() == 6) {
            // Negative tenths become 0; e.g. 2520 is written as "002520".
            const std::int32_t capped = std::clamp<std::int32_t>(tenths, 0, UNSOLVED_TIME);
            buffer.Put(entry.timeStart, ZeroPadded(capped, 6));
            break;
        }
    }
    return tree.problems().Saved(WritePuzzleList(tree, buffer, "time and score"));
}

ListedPuzzles ListedPuzzlesOfType(const PuzzleListScan& scan, const PuzzleType& type) {
    ListedPuzzles listed;
    for (const auto& entry : scan.entries) {
        // Only well-formed names count, matching the rows BuildPuzzleList offers.
        if (entry.type == type.number && IsPuzzleName(entry.name)) {
            listed.largest = std::max(listed.largest, PuzzleNumberOfName(entry.name));
            ++listed.stored;
        }
    }
    return listed;
}

std::optional<std::size_t> NewEntryPlace(const TextBuffer& list, const PuzzleListScan& scan) {
    // Appending writes 32 bytes starting at the old 1000, so they must end within
    // TEXT_BUFFER_SIZE.
    if (scan.terminator + LIST_ENTRY_WITH_END <= TEXT_BUFFER_SIZE) {
        return scan.terminator;
    }
    const std::string_view text = list.Text();
    const std::string blank(LIST_ENTRY_LENGTH, ' ');
    // Walks the line starts between the entries and the terminator; find returning npos ends the
    // loop because npos exceeds the terminator.
    for (std::size_t p = text.find('\n', scan.entriesStart); p < scan.terminator;
         p = text.find('\n', p + 1)) {
        if (text.substr(p + 1, LIST_ENTRY_LENGTH) == blank) {
            return p + 1;
        }
    }
    return std::nullopt;
}

void PutNewEntry(TextBuffer& list, const PuzzleListScan& scan, std::size_t place,
                 const PuzzleType& type, const std::string& name) {
    // With a one-digit type this is exactly 24 bytes, e.g. 1,"sk9E000001","999999",
    const std::string entry = std::to_string(type.number) + ",\"" + name + "\",\"999999\",";
    if (place == scan.terminator) {
        // Overwrites the old 1000 with the entry, then writes a new 1000 with CR LF after it.
        list.Put(place, entry + "\r\n" + std::to_string(PUZZLE_LIST_END) + "\r\n");
    } else {
        // A reused blank line keeps its own CR LF; only its 24 spaces are replaced.
        list.Put(place, entry);
    }
}

SaveResult WritePuzzleList(ContentTree& tree, TextBuffer& buffer, const char* what) {
    if (!tree.IsEndlessEdition()) {
        buffer.FindKey(VIEWED_KEY);
        if (auto field = buffer.ReadNumberField(VIEWED_DIGITS)) {
            // Clamped so the count always fits the five-digit field.
            const int count = std::clamp(tree.ViewedCount(), 0, MAX_VIEWED_COUNT);
            buffer.Put(field->start, ZeroPadded(count, VIEWED_DIGITS));
        }
    }
    const std::filesystem::path path = tree.Path(PUZZLE_LIST_FILE);
    std::string error;
    // Scanning again refuses to write a list that lost its key or terminator, and gives the number
    // of bytes to write.
    auto scan = ScanPuzzleList(buffer, error);
    if (!scan) {
        return SaveResult{what, path, "the list would be damaged: " + error};
    }
    return SaveOutcome(what, path,
                       ReplaceFile(path, buffer.Text().substr(0, scan->written), OldTail::Keep));
}

std::optional<int> ReadViewedCount(TextBuffer& buffer, std::string& error) {
    if (!buffer.FindKey(VIEWED_KEY)) {
        error = "no #VIEWED= count";
        return std::nullopt;
    }
    // The count must be a five-digit field; the key alone is not enough.
    auto field = buffer.ReadNumberField(VIEWED_DIGITS);
    if (!field) {
        error = "the #VIEWED= count is not a number of at most five digits";
        return std::nullopt;
    }
    return field->value;
}

} // namespace game::inline content
