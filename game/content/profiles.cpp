// Finds the five records at their fixed places and patches names and scores in place, and makes
// the high score rows.

#include "game/content/profiles.h"

#include "game/content/replace_file.h"

#include <algorithm>

namespace game::inline content {

namespace {

// Worked from the `=` at offset 0: CR at 1, LF at 2, the opening quote at 3, the name at 4 to 23,
// the closing quote at 24, CR LF at 25 and 26, then the score at 27 to 34.
constexpr std::size_t NAME_OFFSET = 4;   // bytes after the key's `=`
constexpr std::size_t SCORE_OFFSET = 27; // bytes after the key's `=`
constexpr std::size_t SCORE_DIGITS = 8;

// Slots count from 0 but keys from 1: slot 0 gives "#RECORD1=".
std::string RecordKey(int slot) {
    return "#RECORD" + std::to_string(slot + 1) + "=";
}

bool ValidSlot(int slot) {
    return slot >= 0 && slot < PROFILE_SLOTS;
}

// `score` is within 0..MAX_TOTAL_SCORE: StoreScore caps it.
std::string ScoreDigits(std::int32_t score) {
    const std::string text = std::to_string(score);
    // Pads with leading zeros to eight characters. For example, 1234 becomes "00001234".
    return std::string(SCORE_DIGITS - text.size(), '0') + text;
}

// Finds one record's name and score at their fixed places.
bool ScanRecord(TextBuffer& buffer, int slot, std::size_t& nameAt, std::size_t& scoreAt,
                ProfileRecord& record, std::string& error) {
    const std::string key = RecordKey(slot);
    if (!buffer.FindKey(key)) {
        error = "no " + key;
        return false;
    }
    // Both offsets are counted from this position. A record whose bytes are shifted by even one is
    // refused, so Put never patches the wrong bytes.
    const std::size_t equals = buffer.readPosition();
    auto name = buffer.ReadQuotedAt();
    if (!name || !name->closed || name->start != equals + NAME_OFFSET ||
        name->text.size() != PROFILE_NAME_LENGTH) {
        error = "the name after " + key + " is not 20 quoted characters on the next line";
        return false;
    }
    scoreAt = equals + SCORE_OFFSET;
    // The eight bytes are checked to exist before At reads them, and the loop stops at the first
    // non-digit.
    bool digits = scoreAt + SCORE_DIGITS <= buffer.end();
    for (std::size_t p = scoreAt; digits && p < scoreAt + SCORE_DIGITS; ++p) {
        digits = buffer.At(p) >= '0' && buffer.At(p) <= '9';
    }
    buffer.SetReadPosition(scoreAt);
    auto score = digits ? buffer.ReadNumber() : std::nullopt;
    // The read must end exactly eight bytes on. A ninth digit, or fewer than eight, fails the
    // record.
    if (!score || buffer.readPosition() != scoreAt + SCORE_DIGITS) {
        error = "the score after " + key + " is not eight digits on the line after the name";
        return false;
    }
    nameAt = name->start;
    record = {name->text, *score};
    return true;
}

SaveResult WriteRecords(ContentTree& tree, const TextBuffer& buffer, const char* what) {
    const std::filesystem::path path = tree.Path(HIGH_SCORES_FILE);
    return SaveOutcome(
        what, path,
        ReplaceFile(path, buffer.Text().substr(0, buffer.WrittenLength()), OldTail::Drop));
}

// A name as it can be stored: 20 characters, none of which ends the quoted value.
std::string StorableName(const std::string& name) {
    std::string stored = name.substr(0, PROFILE_NAME_LENGTH);
    for (char& c : stored) {
        // Each quote or control character becomes a space. For example, `Ann"e` is stored as `Ann
        // e` followed by spaces to 20.
        if (c == '"' || static_cast<unsigned char>(c) < 32) {
            c = ' ';
        }
    }
    stored.resize(PROFILE_NAME_LENGTH, ' ');
    return stored;
}

} // namespace

std::optional<ProfileRecords> ScanProfileRecords(TextBuffer& buffer, std::string& error) {
    ProfileRecords file;
    // All five slots must scan. The first slot that fails stops the scan, and its message is the
    // one returned.
    for (int slot = 0; slot < PROFILE_SLOTS; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        if (!ScanRecord(buffer, slot, file.nameAt[i], file.scoreAt[i], file.records[i], error)) {
            return std::nullopt;
        }
    }
    return file;
}

bool ProfileFile::Load() {
    // Cleared first, so after a failed load Choose, Patch and StoreScore all refuse instead of
    // using an old copy.
    loaded_ = false;
    const auto path = tree_.Path(HIGH_SCORES_FILE);
    if (!tree_.LoadTextFile(buffer_, path)) {
        return false;
    }
    std::string error;
    auto file = ScanProfileRecords(buffer_, error);
    if (!file) {
        return tree_.BadContent(path, error);
    }
    file_ = std::move(*file);
    loaded_ = true;
    return true;
}

std::optional<ProfileRecord> ProfileFile::Choose(int slot) const {
    // A slot holding EMPTY_PROFILE_NAME gives nullopt, just like an invalid slot or an unloaded
    // file.
    if (!loaded_ || !ValidSlot(slot) || file_.records[static_cast<std::size_t>(slot)].IsEmpty()) {
        return std::nullopt;
    }
    return file_.records[static_cast<std::size_t>(slot)];
}

bool ProfileFile::StoreName(int slot, const std::string& name) {
    return Patch(slot, StorableName(name), std::nullopt, "profile");
}

bool ProfileFile::ClearProfile(int slot) {
    if (!loaded_ || !ValidSlot(slot)) {
        return false;
    }
    // The question comes before anything changes. On No, neither the buffer nor the file is
    // touched.
    if (!tree_.problems().AskYesNo("Clear Profile",
                                   "Are you sure you want to clear this profile?")) {
        return false;
    }
    return Patch(slot, EMPTY_PROFILE_NAME, 0, "profile");
}

bool ProfileFile::Patch(int slot, const std::string& name, std::optional<std::int32_t> score,
                        const char* what) {
    if (!loaded_ || !ValidSlot(slot)) {
        return false;
    }
    const auto i = static_cast<std::size_t>(slot);
    // The name is always 20 characters and the score always eight digits, so Put overwrites bytes
    // in place and every other slot's offsets stay valid.
    buffer_.Put(file_.nameAt[i], name);
    file_.records[i].name = name;
    if (score) {
        buffer_.Put(file_.scoreAt[i], ScoreDigits(*score));
        file_.records[i].score = *score;
    }
    if (!tree_.problems().Saved(WriteRecords(tree_, buffer_, what))) {
        // The file kept what it held: so do the records shown.
        Load();
        return false;
    }
    return true;
}

bool ProfileFile::StoreScore(int slot, std::int64_t total) {
    // The player is told before the slot is checked. The clamp then also turns a negative total
    // into 0.
    if (total > MAX_TOTAL_SCORE) {
        tree_.problems().Inform("Highest Score Reached",
                                "Your total score has reached 99999999, the highest score that "
                                "can be kept. Well done!");
    }
    const auto score =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(total, 0, MAX_TOTAL_SCORE));
    if (!loaded_ || !ValidSlot(slot)) {
        return false;
    }
    return Patch(slot, file_.records[static_cast<std::size_t>(slot)].name, score, "score");
}

bool WriteProfileScore(ContentTree& tree, int slot, std::int64_t total) {
    // The file is loaded afresh, so a score never goes through a profile screen's older copy.
    ProfileFile file(tree);
    return ValidSlot(slot) && file.Load() && file.StoreScore(slot, total);
}

std::optional<std::vector<std::string>> HighScoreRows(ContentTree& tree) {
    ProfileFile file(tree);
    if (!file.Load()) {
        return std::nullopt;
    }
    std::vector<std::string> rows;
    for (const auto& record : file.Records()) {
        rows.push_back(HighScoreRowText(record.score, record.name));
    }
    return rows;
}

std::string HighScoreRowText(std::int32_t score, const std::string& name) {
    std::string row;
    // The loop runs for 10000000, 1000000, …, 10: seven limits. For example, a score of 345 is
    // below the first five, so the row starts with 10 spaces before "345".
    for (std::int32_t limit = 10000000; limit >= 10; limit /= 10) {
        if (score < limit) {
            row += "  ";
        }
    }
    return row + std::to_string(score) + std::string(7, ' ') + name;
}

std::string StoredProfileName(const std::string& caption, int slot) {
    std::string stored = caption;
    std::replace(stored.begin(), stored.end(), '-', ' ');
    // A caption that is all hyphens or spaces gives "Player 3" for slot 2.
    if (stored.find_first_not_of(' ') == std::string::npos) {
        stored = "Player " + std::to_string(slot + 1);
    }
    return StorableName(stored);
}

std::string DisplayProfileName(const std::string& stored) {
    const auto last = stored.find_last_not_of(' ');
    // An all-space name gives an empty string.
    return last == std::string::npos ? std::string() : stored.substr(0, last + 1);
}

} // namespace game::inline content
