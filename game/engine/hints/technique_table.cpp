// The table of techniques, and the searches and names that read it.
#include "game/engine/hints/technique_table.h"

#include "game/engine/hints/techniques.h"

#include <algorithm>
#include <array>

namespace game::inline engine::inline hints {
namespace {

// Finders of one size each, so that the techniques of one size share one finder.
std::optional<Step> FindPairs(const Board& board) {
    // Each wrapper fixes the size argument so the finder matches StepFinder, a plain function
    // pointer that takes only the board. A lambda that captured the size could not be stored
    // there. Several table rows point to one wrapper, such as the naked and hidden pair rows both
    // using FindPairs, so FindSimplestStep calls it only once for both.
    return FindSubset(board, 2);
}
std::optional<Step> FindTriples(const Board& board) {
    return FindSubset(board, 3);
}
std::optional<Step> FindQuads(const Board& board) {
    return FindSubset(board, 4);
}
// Fish size is the number of base lines: 2 for X-wing, 3 for swordfish and 4 for jellyfish.
std::optional<Step> FindXWing(const Board& board) {
    return FindFish(board, 2);
}
std::optional<Step> FindSwordfish(const Board& board) {
    return FindFish(board, 3);
}
std::optional<Step> FindJellyfish(const Board& board) {
    return FindFish(board, 4);
}
// These are the same sizes as the fish above, but for the finned forms. Only the two-line form
// sits in tier 2; the rows for sizes 3 and 4 are tier 3.
std::optional<Step> FindFinnedXWing(const Board& board) {
    return FindFinnedFish(board, 2);
}
std::optional<Step> FindFinnedSwordfish(const Board& board) {
    return FindFinnedFish(board, 3);
}
std::optional<Step> FindFinnedJellyfish(const Board& board) {
    return FindFinnedFish(board, 4);
}

using enum Technique;
using enum Reach;

// Singles are tier 0; locked candidates and pairs 1; triples, quads, the fish up to the jellyfish
// and the short wings 2; everything beyond 3. The classic techniques (up to the XY-wing) are those
// the stored seeds and puzzles were graded with.
constexpr std::array TABLE = {
    TechniqueRow{NakedSingle, "naked single", 0, FindNakedSingle, Classic, NakedSingleReason,
                 NakedSingleNudge},
    TechniqueRow{HiddenSingle, "hidden single", 0, FindHiddenSingle, Classic, HiddenSingleReason,
                 HiddenSingleNudge},
    TechniqueRow{Pointing, "locked candidates, pointing", 1, FindLockedCandidates, Classic,
                 LockedCandidatesReason, PointingNudge},
    TechniqueRow{Claiming, "locked candidates, claiming", 1, FindLockedCandidates, Classic,
                 LockedCandidatesReason, ClaimingNudge},
    TechniqueRow{NakedPair, "naked pair", 1, FindPairs, Classic, NakedSubsetReason,
                 NakedSubsetNudge},
    TechniqueRow{HiddenPair, "hidden pair", 1, FindPairs, Classic, HiddenSubsetReason,
                 HiddenSubsetNudge},
    TechniqueRow{NakedTriple, "naked triple", 2, FindTriples, Classic, NakedSubsetReason,
                 NakedSubsetNudge},
    TechniqueRow{HiddenTriple, "hidden triple", 2, FindTriples, Classic, HiddenSubsetReason,
                 HiddenSubsetNudge},
    TechniqueRow{XWing, "X-wing", 2, FindXWing, Classic, FishReason, FishNudge},
    TechniqueRow{Swordfish, "swordfish", 2, FindSwordfish, Classic, FishReason, FishNudge},
    TechniqueRow{XYWing, "XY-wing", 2, FindXYWing, Classic, XYWingReason, WingNudge},
    TechniqueRow{NakedQuad, "naked quad", 2, FindQuads, Full, NakedSubsetReason, NakedSubsetNudge},
    TechniqueRow{HiddenQuad, "hidden quad", 2, FindQuads, Full, HiddenSubsetReason,
                 HiddenSubsetNudge},
    TechniqueRow{Jellyfish, "jellyfish", 2, FindJellyfish, Full, FishReason, FishNudge},
    TechniqueRow{XYZWing, "XYZ-wing", 2, FindXYZWing, Full, XYZWingReason, WingNudge},
    TechniqueRow{Skyscraper, "skyscraper", 2, FindSkyscraper, Full, TwoLinkReason, TwoPlacesNudge},
    TechniqueRow{TwoStringKite, "two-string kite", 2, FindTwoStringKite, Full, TwoLinkReason,
                 TwoPlacesNudge},
    TechniqueRow{EmptyRectangle, "empty rectangle", 2, FindEmptyRectangle, Full,
                 EmptyRectangleReason, EmptyRectangleNudge},
    TechniqueRow{FinnedXWing, "finned X-wing", 2, FindFinnedXWing, Full, FinnedFishReason,
                 FishNudge},
    TechniqueRow{FinnedSwordfish, "finned swordfish", 3, FindFinnedSwordfish, Full,
                 FinnedFishReason, FishNudge},
    TechniqueRow{FinnedJellyfish, "finned jellyfish", 3, FindFinnedJellyfish, Full,
                 FinnedFishReason, FishNudge},
    TechniqueRow{WWing, "W-wing", 3, FindWWing, Full, WWingReason, WWingNudge},
    TechniqueRow{TurbotFish, "turbot fish", 3, FindXChain, Full, ChainReason, TwoPlacesNudge},
    TechniqueRow{XChain, "X-chain", 3, FindXChain, Full, ChainReason, TwoPlacesNudge},
    TechniqueRow{SimpleColouring, "simple colouring", 3, FindSimpleColouring, Full, ChainReason,
                 SimpleColouringNudge},
    TechniqueRow{Medusa, "3D Medusa", 3, FindMedusa, Full, ChainReason, MedusaNudge},
    TechniqueRow{XYChain, "XY-chain", 3, FindXYChain, Full, ChainReason, XYChainNudge},
    TechniqueRow{UniqueRectangle, "unique rectangle", 3, FindUniqueRectangle, UniqueAnswer,
                 UniqueRectangleReason, UniqueRectangleNudge},
    TechniqueRow{UniqueRectangleType2, "unique rectangle type 2", 3, FindUniqueRectangleType2,
                 UniqueAnswer, UniqueRectangleType2Reason, UniqueRectangleNudge},
    TechniqueRow{UniqueRectangleType3, "unique rectangle type 3", 3, FindUniqueRectangleType3,
                 UniqueAnswer, UniqueRectangleType3Reason, UniqueRectangleNudge},
    TechniqueRow{UniqueRectangleType4, "unique rectangle type 4", 3, FindUniqueRectangleType4,
                 UniqueAnswer, UniqueRectangleType4Reason, UniqueRectangleNudge},
    TechniqueRow{HiddenUniqueRectangle, "hidden unique rectangle", 3, FindHiddenUniqueRectangle,
                 UniqueAnswer, HiddenUniqueRectangleReason, HiddenUniqueRectangleNudge},
    TechniqueRow{BugPlusOne, "BUG+1", 3, FindBugPlusOne, UniqueAnswer, BugPlusOneReason,
                 BugPlusOneNudge},
    TechniqueRow{SueDeCoq, "Sue de Coq", 3, FindSueDeCoq, Full, SueDeCoqReason, SueDeCoqNudge},
    TechniqueRow{AlsXz, "ALS-XZ", 3, FindAlsXz, Full, AlsXzReason, AlmostLockedSetNudge},
    TechniqueRow{AlsXyWing, "ALS-XY-wing", 3, FindAlsXyWing, Full, AlsXyWingReason,
                 AlmostLockedSetNudge},
    TechniqueRow{AlsChain, "ALS chain", 3, FindAlsChain, Full, AlsChainReason,
                 AlmostLockedSetNudge},
    TechniqueRow{AlternatingChain, "alternating inference chain", 3, FindAlternatingChain, Full,
                 ChainReason, AlternatingChainNudge},
    TechniqueRow{GroupedAlternatingChain, "grouped inference chain", 3, FindGroupedAlternatingChain,
                 Full, ChainReason, AlternatingChainNudge},
    TechniqueRow{ForcingChain, "forcing chain", 3, FindForcingChain, Full, ChainReason,
                 ContradictionNudge, true},
    TechniqueRow{CellForcingChain, "cell forcing chain", 3, FindCellForcingChain, Full,
                 ForcingSetReason, CellForcingNudge, true},
    TechniqueRow{UnitForcingChain, "unit forcing chain", 3, FindUnitForcingChain, Full,
                 ForcingSetReason, UnitForcingNudge, true},
    TechniqueRow{DynamicForcingChain, "dynamic forcing chain", 3, FindDynamicForcingChain, Full,
                 ChainReason, ContradictionNudge, true},
    TechniqueRow{NestedForcingChain, "nested forcing chain", 3, FindNestedForcingChain, Full,
                 ChainReason, ContradictionNudge, true},
    TechniqueRow{BranchSearch, "trial", 3, FindBranchSearch, Full, BranchSearchReason, TrialNudge,
                 true},
};

// Holds only when row i names the enumerator whose value is i. RowOf depends on this when it
// indexes the table by the enumerator. For example, swapping the Pointing and Claiming rows would
// make TABLE[2].technique convert to 3, and the static_assert below would stop the build.
constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < TABLE.size(); ++i) {
        if (static_cast<std::size_t>(TABLE[i].technique) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InEnumOrder(), "one row per technique, in the order of the enumeration");

// The patterns and chains beyond the wings offer many steps at once, of very different lengths: of
// those, the one with the fewest links and cells is the one a player finds first. The simpler
// tiers keep their fixed order, simplest technique first, and the last resorts come after all.
constexpr int RANKED_TIER = 3;

// Only tier-3 rows that are not last resorts are compared by size. For example, FinnedSwordfish is
// ranked, FinnedXWing (tier 2) is not, and ForcingChain is not either, since it is tier 3 but a
// last resort.
bool Ranked(const TechniqueRow& row) {
    return row.tier == RANKED_TIER && !row.lastResort;
}

// How much of the grid a player must take in to follow a step: its links, and the cells it rests
// on besides.
std::size_t StepSize(const Step& step) {
    // Gathers the base cells and the cell of every link into one list, and counts each distinct
    // cell once. A link count is then added on top. For example, base cells {5, 12} with links on
    // cells 12, 20, 30 and 20 give the cells {5, 12, 20, 30}, which is 4 cells, plus 4 links, for
    // a size of 8.
    std::vector<int> cells = step.baseCells;
    for (const ChainLink& link : step.chain) {
        cells.push_back(link.cell);
    }
    // Sorting comes first because std::unique only drops duplicates that sit next to each other.
    // The erase then trims off the leftover tail that unique leaves behind.
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return step.chain.size() + cells.size();
}

// Each reach needs at least as much as the one before it. Classic suits any search, Full needs the
// full repertoire, and UniqueAnswer also needs the search to know the puzzle has one answer.
bool Reaches(Reach reach, const StepSearch& search) {
    switch (reach) {
    case Classic:
        return true;
    case Full:
        return search.repertoire == Repertoire::Full;
    case UniqueAnswer:
        return search.repertoire == Repertoire::Full && search.uniqueAnswer;
    }
    // Reached only when reach holds a value outside its three enumerators; such a row is then
    // treated as not usable.
    return false;
}

} // namespace

// The span views the static constexpr array, so it stays valid for the life of the program.
std::span<const TechniqueRow> TechniqueTable() {
    return TABLE;
}

// The table is indexed directly by the enumerator's value, with no search. The technique passed in
// must have a row.
const TechniqueRow& RowOf(Technique technique) {
    return TABLE[static_cast<std::size_t>(technique)];
}

const char* TechniqueName(Technique technique) {
    return RowOf(technique).name;
}

int TechniqueTier(Technique technique) {
    return RowOf(technique).tier;
}

std::optional<Step> FindSimplestStep(const Board& board, const StepSearch& search) {
    // Holds the last finder called. Rows that share a finder sit next to each other (pointing and
    // claiming, the subsets of one size, turbot fish and X-chain), so comparing against the last
    // finder alone is enough to skip the repeat.
    StepFinder tried = nullptr;
    std::optional<Step> smallest;
    for (const TechniqueRow& row : TABLE) {
        if (row.find == tried || !Reaches(row.reach, search)) {
            continue;
        }
        const bool ranked = Ranked(row);
        // Unranked rows before tier 3 return at once when they find a step, so only ranked rows
        // can fill smallest. The first unranked row after them is the forcing chain, the first
        // last resort. Once any ranked step is held, the walk stops there and never tries a last
        // resort.
        if (smallest && !ranked) {
            break;
        }
        tried = row.find;
        std::optional<Step> step = row.find(board);
        // Tiers 0 to 2 keep their fixed order, simplest first. A last resort that is reached with
        // nothing held also returns its step as soon as it finds one.
        if (step && !ranked) {
            return step;
        }
        // The strict less-than keeps the earlier row when sizes tie. For example, sizes 9 then 9
        // keep the first step, while a later size of 7 replaces it.
        if (step && (!smallest || StepSize(*step) < StepSize(*smallest))) {
            smallest = std::move(step);
        }
    }
    // Returns the smallest ranked step, or nullopt when no reachable finder found a step.
    return smallest;
}

} // namespace game::inline engine::inline hints
