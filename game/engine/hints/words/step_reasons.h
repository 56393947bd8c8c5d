// What each technique's step does and why, the part of its sentence before the technique's name;
// the technique table names which of these tells each technique.
#pragma once

#include "game/engine/hints/board.h"
#include "game/engine/hints/step.h"
#include "game/engine/hints/words/chain_telling.h"

#include <string>
#include <vector>

namespace game::inline engine::inline hints::inline words {

// What a reason is told from: the board the step was found on, the step, the symbol style, and
// where a chain step leaves its drawing and walk.
struct ReasonInput {
    const Board& board;
    const Step& step;
    bool numbersMode;
    ChainTelling& chain;
};

using StepReason = std::string (*)(const ReasonInput& input);

// The cells a step takes candidates from, in its order, and the values it takes from any of them.
std::vector<int> ChangedCells(const Step& step);
ValueSet RemovedValues(const Step& step);

// What the step removes, every cell named: "5 can be removed from row 1, column 2".
std::string NamedRemoval(const ReasonInput& input);
// The same, the cells named when there are two at most, else counted as the shaded cells they are,
// with what marks them out among the shaded ones (`which`: "see both ends"), so the sentence stays
// short; the drawing and the walk name them all.
std::string BriefRemoval(const ReasonInput& input, const std::string& which);
// Cells of one unit, named within it: "rows 2 and 8" in a column, "column 7" in a row, in ascending
// order, each cell in full in a box.
std::string WithinUnit(const GridGeometry& geometry, int unit, const std::vector<int>& cells);
// Values as alternatives: "2 or 5", "1, 2 or 7".
std::string AnyOf(ValueSet values, bool numbersMode);

std::string NakedSingleReason(const ReasonInput& input);
std::string HiddenSingleReason(const ReasonInput& input);
// Pointing and claiming.
std::string LockedCandidatesReason(const ReasonInput& input);
std::string NakedSubsetReason(const ReasonInput& input);
std::string HiddenSubsetReason(const ReasonInput& input);
// X-wing, swordfish and jellyfish.
std::string FishReason(const ReasonInput& input);
std::string XYWingReason(const ReasonInput& input);
std::string XYZWingReason(const ReasonInput& input);
// Skyscraper and two-string kite: two strong links joined at one end.
std::string TwoLinkReason(const ReasonInput& input);
std::string EmptyRectangleReason(const ReasonInput& input);
std::string FinnedFishReason(const ReasonInput& input);
std::string WWingReason(const ReasonInput& input);
// Every step told as a chain (TellChain): its summary, with its drawing and walk in `chain`.
std::string ChainReason(const ReasonInput& input);
// Unique rectangle, BUG+1, Sue de Coq, ALS-XZ, ALS-XY-wing, ALS chain, the cell and unit forcing
// chains and the search of a branch, in late_step_reasons.cpp.
std::string UniqueRectangleReason(const ReasonInput& input);
std::string UniqueRectangleType2Reason(const ReasonInput& input);
std::string UniqueRectangleType3Reason(const ReasonInput& input);
std::string UniqueRectangleType4Reason(const ReasonInput& input);
std::string HiddenUniqueRectangleReason(const ReasonInput& input);
std::string BugPlusOneReason(const ReasonInput& input);
std::string SueDeCoqReason(const ReasonInput& input);
std::string AlsXzReason(const ReasonInput& input);
std::string AlsXyWingReason(const ReasonInput& input);
std::string AlsChainReason(const ReasonInput& input);
// The cell and unit forcing chains, told as chains (TellChain) with the conclusion they share.
std::string ForcingSetReason(const ReasonInput& input);
std::string BranchSearchReason(const ReasonInput& input);

} // namespace game::inline engine::inline hints::inline words
