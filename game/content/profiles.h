// Reads and writes highscores.txt: the five profiles' names and scores at fixed places.

#pragma once

#include "game/content/content_tree.h"
#include "game/content/text_buffer.h"
#include "game/engine/scoring.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game::inline content {

// `highscores.txt`: for each slot n = 1..5 a line `#RECORDn=`, a line with the quoted 20-character
// name, a line with the score as eight digits; then an `@` line. Writers patch in place counting
// from the key's `=`: the name is bytes 4 to 23 after it, the score bytes 27 to 34.
inline constexpr const char* HIGH_SCORES_FILE = "highscores.txt";
inline constexpr int PROFILE_SLOTS = 5;
inline constexpr std::size_t PROFILE_NAME_LENGTH = 20;
// The name of a free slot: "Empty" and 15 spaces.
inline constexpr const char* EMPTY_PROFILE_NAME = "Empty               ";
struct ProfileRecord {
    std::string name; // 20 characters as stored
    std::int32_t score = 0;

    bool IsEmpty() const { return name == EMPTY_PROFILE_NAME; }
};

// The profile playing now, shared by both screens for the whole run. Before a profile is chosen
// it is slot 0 with no name and a total of 0.
struct CurrentPlayer {
    int slot = 0;     // 0..4
    std::string name; // the stored name without its trailing spaces
    std::int32_t total = 0;
};

// Where the five records of a loaded `highscores.txt` lie, slot 0 first.
struct ProfileRecords {
    std::array<ProfileRecord, PROFILE_SLOTS> records{};
    std::array<std::size_t, PROFILE_SLOTS> nameAt{};  // first of the 20 name characters
    std::array<std::size_t, PROFILE_SLOTS> scoreAt{}; // first of the eight score digits
};

// Finds and checks the five records. nullopt with `error` set when one is missing or out of its
// fixed layout.
std::optional<ProfileRecords> ScanProfileRecords(TextBuffer& buffer, std::string& error);

// The profile screen's copy of `highscores.txt`, loaded when the screen opens; choosing, naming
// and clearing work on this copy and write it back. Slots are numbered 0 to 4 here (the list's
// rows); their keys are #RECORD1= to #RECORD5=.
class ProfileFile {
  public:
    explicit ProfileFile(ContentTree& tree) : tree_(tree) {}

    // Loads and checks the file. False when it cannot be read or is damaged (reported).
    bool Load();

    // The five records as last loaded or written.
    const std::array<ProfileRecord, PROFILE_SLOTS>& Records() const { return file_.records; }

    // Choosing a slot: its record, or nullopt for an "Empty" slot (the menu then asks for a name).
    std::optional<ProfileRecord> Choose(int slot) const;

    // Stores a new name in a slot (padded with spaces or cut to 20 characters; a double quote or
    // control character becomes a space) and writes the file. The score is kept. False when the
    // file could not be written (told; the slot keeps its old name).
    bool StoreName(int slot, const std::string& name);

    // Asks "Are you sure you want to clear this profile?"; on Yes the slot becomes "Empty" with
    // score 0 and the file is written. Returns whether the slot was cleared: false when the player
    // said No, or when the file could not be written (told; the slot stays as it was).
    bool ClearProfile(int slot);

    // Writes a new total score for a slot (a puzzle was completed), keeping its name. A total above
    // MAX_TOTAL_SCORE is stored as MAX_TOTAL_SCORE and the player is told.
    bool StoreScore(int slot, std::int64_t total);

  private:
    // Writes the file with the slot's new name (and score); a failure is told, naming `what` was
    // not saved, and the records are read again from the file, which kept what it held.
    bool Patch(int slot, const std::string& name, std::optional<std::int32_t> score,
               const char* what);

    ContentTree& tree_;
    TextBuffer buffer_;
    ProfileRecords file_;
    bool loaded_ = false;
};

// Called when a puzzle is completed: writes `total` as the score of `slot` (0..4) in
// `highscores.txt` (loading it afresh; see ProfileFile::StoreScore). False when the file could not
// be read or written (both told).
bool WriteProfileScore(ContentTree& tree, int slot, std::int64_t total);

// The rows of the high-score table, in slot order: see HighScoreRowText. nullopt when the file
// cannot be used (reported).
std::optional<std::vector<std::string>> HighScoreRows(ContentTree& tree);

// A high-score row: two spaces for each of 10000000, 1000000, 100000, 10000, 1000, 100 and 10
// that the score is below, the score without leading zeros, seven spaces, the 20-character name.
std::string HighScoreRowText(std::int32_t score, const std::string& name);

// The name stored for what the player typed: `caption` is the name being typed, padded with
// hyphens to 20. Hyphens become spaces; nothing typed but spaces gives "Player " and the slot
// number (1..5).
std::string StoredProfileName(const std::string& caption, int slot);

// The stored name without its trailing spaces, as the menu shows it.
std::string DisplayProfileName(const std::string& stored);

} // namespace game::inline content
