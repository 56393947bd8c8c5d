/*
 * Reads and patches the high-score records of highscores.txt held in a text buffer, then writes
 * the buffer back. Each record is found by its #RECORDn= key. NameStart and ScoreStart accept only
 * a closed 20-character quoted name and an eight-digit score. The setters overwrite those
 * characters in place, so no record changes length. Write replaces the file with the buffer's text
 * up to its written length.
 */
#include "game/menu/profile_records.h"

#include "game/content/replace_file.h"

#include <cstdio>

namespace gridlark {

namespace {

// Slots count from 0 but keys count from 1, so slot 0 gives #RECORD1=.
std::string SlotKey(int slot) {
    return "#RECORD" + std::to_string(slot + 1) + "=";
}

} // namespace

bool LoadProfiles(ContentTree& tree, TextBuffer& buffer) {
    return tree.LoadTextFile(buffer, tree.Path(HIGH_SCORES_FILE));
}

std::optional<std::size_t> ProfileRecords::NameStart(int slot) {
    if (slot < 0 || slot >= PROFILE_SLOTS || !buffer_.FindKey(SlotKey(slot))) {
        return std::nullopt;
    }
    auto value = buffer_.ReadQuotedAt();
    if (!value || !value->closed || value->text.size() != PROFILE_NAME_LENGTH) {
        return std::nullopt;
    }
    return value->start;
}

std::optional<std::size_t> ProfileRecords::ScoreStart(int slot) {
    if (!NameStart(slot)) {
        return std::nullopt;
    }
    std::size_t at = buffer_.readPosition();
    // From the read position left after the name, skips non-digits and then counts the run of
    // digits; a score that is not exactly eight digits long is refused.
    while (at < buffer_.end() && (buffer_.At(at) < '0' || buffer_.At(at) > '9')) {
        ++at;
    }
    std::size_t digits = 0;
    while (at + digits < buffer_.end() && buffer_.At(at + digits) >= '0' &&
           buffer_.At(at + digits) <= '9') {
        ++digits;
    }
    if (digits != 8) {
        return std::nullopt;
    }
    return at;
}

std::string ProfileRecords::Name(int slot) {
    if (slot < 0 || slot >= PROFILE_SLOTS || !buffer_.FindKey(SlotKey(slot))) {
        return {};
    }
    return buffer_.ReadQuoted();
}

std::int32_t ProfileRecords::Score(int slot) {
    if (slot < 0 || slot >= PROFILE_SLOTS || !buffer_.FindKey(SlotKey(slot))) {
        return 0;
    }
    buffer_.ReadQuoted();
    return buffer_.ReadNumber().value_or(0);
}

bool ProfileRecords::SetName(int slot, const std::string& name) {
    auto start = NameStart(slot);
    if (!start || name.size() != PROFILE_NAME_LENGTH) {
        return false;
    }
    return buffer_.Put(*start, name);
}

bool ProfileRecords::SetScore(int slot, std::int32_t score) {
    auto start = ScoreStart(slot);
    if (!start || score < 0 || score > 99999999) {
        return false;
    }
    // %08d keeps the width fixed, so a score of 42 becomes 00000042 and fills exactly the eight
    // digits that ScoreStart found.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%08d", static_cast<int>(score));
    return buffer_.Put(*start, digits);
}

bool ProfileRecords::Write(ContentTree& tree) {
    return ReplaceFile(tree.Path(HIGH_SCORES_FILE),
                       buffer_.Text().substr(0, buffer_.WrittenLength()), OldTail::Drop);
}

} // namespace gridlark
