#pragma once

#include "game/content/content_tree.h"
#include "game/content/text_buffer.h"

#include <cstdint>
#include <string>

namespace gridlark {

// `highscores.txt`: five records, each the key `#RECORDn=` on its own line, the quoted 20-character
// name on the next and the eight-digit score on the one after, then an `@` line. The free slot's
// name is "Empty" padded with spaces.
inline constexpr const char* HIGH_SCORES_FILE = "highscores.txt";
inline constexpr int PROFILE_SLOTS = 5;
inline constexpr int PROFILE_NAME_LENGTH = 20;
inline constexpr const char* EMPTY_PROFILE = "Empty               ";

// The five records of a loaded `highscores.txt`, read and patched in place in `buffer`.
class ProfileRecords {
  public:
    explicit ProfileRecords(TextBuffer& buffer) : buffer_(buffer) {}

    // The slot's (0..4) quoted name and score; a damaged record reads as empty and 0.
    std::string Name(int slot);
    std::int32_t Score(int slot);

    // Overwrite the slot's name (exactly PROFILE_NAME_LENGTH characters) or its eight score
    // digits; false, with nothing written, when the record does not have that shape.
    bool SetName(int slot, const std::string& name);
    bool SetScore(int slot, std::int32_t score);

    // Writes the buffer back through the `@` line (WriteHighScores); failures are silent.
    bool Write(ContentTree& tree);

  private:
    // Where the slot's name starts (just after its opening quote), if the record has one.
    std::optional<std::size_t> NameStart(int slot);
    std::optional<std::size_t> ScoreStart(int slot);

    TextBuffer& buffer_;
};

// Loads `highscores.txt` into `buffer`; false (reported, the program ends) when it cannot be read.
bool LoadProfiles(ContentTree& tree, TextBuffer& buffer);

} // namespace gridlark
