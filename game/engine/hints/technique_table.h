// The hint engine's techniques in one table, simplest first: each one's name, tier, the finder
// that finds it, which searches may use it, the reason its sentence gives and its nudge.
#pragma once

#include "game/engine/hints/board.h"
#include "game/engine/hints/step.h"
#include "game/engine/hints/words/step_nudge.h"
#include "game/engine/hints/words/step_reasons.h"

#include <optional>
#include <span>

namespace game::inline engine::inline hints {

using StepFinder = std::optional<Step> (*)(const Board& board);

// Which searches may use a technique: every one, only those with the full repertoire, or only
// those that also know the puzzle has one answer.
enum class Reach : std::uint8_t { Classic, Full, UniqueAnswer };

struct TechniqueRow {
    Technique technique;
    // As a hint names it, in lower case ("naked single", "X-wing").
    const char* name;
    // TechniqueTier.
    int tier;
    // Techniques one finder yields (pointing and claiming) share it; it is tried once, at its first
    // row.
    StepFinder find;
    Reach reach;
    StepReason reason;
    StepNudgeOf nudge;
    // The forcing chains and the search: tried one after another once no other technique of their
    // tier has a step.
    bool lastResort = false;
};

// Every technique, in the order of the Technique enumeration, which is the order they are tried in.
std::span<const TechniqueRow> TechniqueTable();
const TechniqueRow& RowOf(Technique technique);

// A technique as a hint names it: what its sentence ends with, in parentheses.
const char* TechniqueName(Technique technique);

} // namespace game::inline engine::inline hints
