// The sentences a hint says about the grid rather than a step (a wrong entry, a repeat, a dead end,
// a complete grid, more than one answer) and the play screen's prompts around a hint; a step's own
// sentence comes from its technique's reason (step_reasons.h).
#pragma once

#include "game/engine/grid_geometry.h"

#include <string>

namespace game::inline engine::inline hints::inline words {

inline constexpr const char* NO_STEP_SENTENCE =
    "No step can be found with the techniques this game knows.";
inline constexpr const char* COMPLETE_GRID_SENTENCE = "The grid is complete.";
inline constexpr const char* NO_SOLUTION_SENTENCE =
    "The grid cannot be finished: no way of filling its empty cells keeps every row, column and "
    "box free of repeats.";
inline constexpr const char* WRITTEN_SENTENCE = "The hint is written into your notes.";

// `symbol` as the cell shows it; `foreign` when it is no symbol of this grid at all.
std::string WrongEntrySentence(const GridGeometry& geometry, int cell, char symbol, bool foreign);
std::string RepeatSentence(const GridGeometry& geometry, int cell, int peer, int value,
                           bool numbersMode);
std::string DeadEndSentence(const GridGeometry& geometry, int cell);
// `low` and `high`: the two values the cell takes in two of the grid's answers.
std::string SeveralAnswersSentence(const GridGeometry& geometry, int cell, int low, int high,
                                   bool numbersMode);

// What follows a hint on the play screen: the key that gives the whole step after the nudge, and
// the key that writes a step's eliminations into the notes.
std::string AgainForTheStep(const std::string& shortcut);
std::string AgainToWrite(const std::string& shortcut);

} // namespace game::inline engine::inline hints::inline words
