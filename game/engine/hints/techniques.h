// Every technique's finder, the search for the simplest step, technique tiers, and applying a
// step to the board.
#pragma once

#include "game/engine/hints/board.h"
#include "game/engine/hints/step.h"

#include <optional>

namespace game::inline engine::inline hints {

// Each finder looks at the board as it is, without changing it, and returns the first step of its
// technique that places a value or removes at least one candidate. They search in a fixed order
// (cells and units in reading order, rows before columns before boxes, values ascending), so the
// same board always gives the same step.

std::optional<Step> FindNakedSingle(const Board& board);
std::optional<Step> FindHiddenSingle(const Board& board);
// Pointing and claiming, in one pass over the units.
std::optional<Step> FindLockedCandidates(const Board& board);
// Naked and hidden subsets of `size` cells (pairs, triples, quads), unit by unit, naked first.
std::optional<Step> FindSubset(const Board& board, int size);
// X-wing (`size` 2), swordfish (3) and jellyfish (4), rows as base lines before columns.
std::optional<Step> FindFish(const Board& board, int size);
std::optional<Step> FindXYWing(const Board& board);
// Single-value chains, wings and finned fish (each in its own file).
std::optional<Step> FindXYZWing(const Board& board);
std::optional<Step> FindSkyscraper(const Board& board);
std::optional<Step> FindTwoStringKite(const Board& board);
std::optional<Step> FindEmptyRectangle(const Board& board);
// Finned X-wing (`size` 2), swordfish (3) and jellyfish (4), fins in one box.
std::optional<Step> FindFinnedFish(const Board& board, int size);
std::optional<Step> FindWWing(const Board& board);
// Turbot fish (two strong links) and longer X-chains, the fewest strong links first.
std::optional<Step> FindXChain(const Board& board);
// Colour wrap and colour trap on one value.
std::optional<Step> FindSimpleColouring(const Board& board);
// Colour wrap and colour trap across values (3D Medusa), the smallest cluster first.
std::optional<Step> FindMedusa(const Board& board);
std::optional<Step> FindXYChain(const Board& board);
// Unique rectangle type 1 and BUG+1: both rest on the puzzle having only one answer.
std::optional<Step> FindUniqueRectangle(const Board& board);
// Unique rectangles whose floor, two corners on one side, holds only the pair (types 2, 3 and 4).
std::optional<Step> FindUniqueRectangleType2(const Board& board);
std::optional<Step> FindUniqueRectangleType3(const Board& board);
std::optional<Step> FindUniqueRectangleType4(const Board& board);
// One corner holding only the pair, one value of it held by the lines through the opposite corner
// only at corners.
std::optional<Step> FindHiddenUniqueRectangle(const Board& board);
std::optional<Step> FindBugPlusOne(const Board& board);
// Cells where a line crosses a box, with an almost locked set in the rest of each (Sue de Coq),
// the fewest cells first.
std::optional<Step> FindSueDeCoq(const Board& board);
// Two almost locked sets of up to three cells each (ALS-XZ), the fewest cells first.
std::optional<Step> FindAlsXz(const Board& board);
// Three almost locked sets, one joined to both others (ALS-XY-wing), the fewest cells first.
std::optional<Step> FindAlsXyWing(const Board& board);
// Four or five almost locked sets, each joined to the next, the ends sharing a value (ALS chain),
// the fewest cells first.
std::optional<Step> FindAlsChain(const Board& board);
// The shortest alternating inference chain over candidates (strong links through two-value cells
// and two-place units) that removes a candidate.
std::optional<Step> FindAlternatingChain(const Board& board);
// The same, a node also a group: the places of one value in one box that share a line.
std::optional<Step> FindGroupedAlternatingChain(const Board& board);
// A candidate whose assumption runs into a contradiction by singles alone, the shortest such chain.
std::optional<Step> FindForcingChain(const Board& board);
// Every candidate of one cell (cell forcing), or every place of one value in one unit (unit
// forcing), leads by singles to the same placement or removal elsewhere; the fewest waves first.
std::optional<Step> FindCellForcingChain(const Board& board);
std::optional<Step> FindUnitForcingChain(const Board& board);
// A candidate whose assumption runs into a contradiction once its branch takes, where singles stop,
// locked candidates and pairs too (dynamic); and where those stop as well, a shorter forcing chain
// of its own as one link (nested). The fewest such steps first, then the shortest chain.
std::optional<Step> FindDynamicForcingChain(const Board& board);
std::optional<Step> FindNestedForcingChain(const Board& board);
// The last resort, a trial: a candidate whose branch a bounded search shows empty. Finds a step on
// every board that has one answer and is not yet solved.
std::optional<Step> FindBranchSearch(const Board& board);

// Which techniques a search may use: the classic ones (singles, locked candidates, pairs, triples,
// X-wing, swordfish, XY-wing), with which the stored seeds and puzzles were graded, or every
// technique the hint engine knows.
enum class Repertoire { Classic, Full };

struct StepSearch {
    Repertoire repertoire = Repertoire::Classic;
    // The puzzle is known to have one answer, so steps that rest on that may be taken.
    bool uniqueAnswer = false;
};

// The step of the simplest technique of the repertoire that applies, techniques tried simplest
// first; among the patterns and chains of the last tier, before the forcing chains, the step with
// the fewest links and cells of all they offer (the first in the table's order on a tie).
std::optional<Step> FindSimplestStep(const Board& board, const StepSearch& search = {});

// How hard a technique is: 0 for the singles; 1 for locked candidates and pairs; 2 for triples,
// quads, the fish up to the jellyfish and the short wings; 3 for everything beyond.
int TechniqueTier(Technique technique);
inline constexpr int TIER_COUNT = 4;

void ApplyStep(Board& board, const Step& step);

} // namespace game::inline engine::inline hints
