// A step a technique found: the technique, what it places or removes, and the cells, units,
// values and chain it rests on, so it can be applied and told.
#pragma once

#include "game/engine/hints/board.h"

#include <cstdint>
#include <vector>

namespace game::inline engine::inline hints {

// The human techniques, simplest first.
enum class Technique : std::uint8_t {
    NakedSingle,
    HiddenSingle,
    Pointing, // a value confined to one line inside a box
    Claiming, // a value confined to one box inside a line
    NakedPair,
    HiddenPair,
    NakedTriple,
    HiddenTriple,
    XWing,
    Swordfish,
    XYWing,
    // Beyond the techniques the stored seeds were graded with.
    NakedQuad,
    HiddenQuad,
    Jellyfish,
    // Single-value chains, wings and finned fish.
    XYZWing,
    Skyscraper,
    TwoStringKite,
    EmptyRectangle, // a box's places in one row and column, and a strong link reaching across
    FinnedXWing,
    FinnedSwordfish,
    FinnedJellyfish,
    WWing,
    TurbotFish, // an X-chain of two strong links
    XChain,
    SimpleColouring,
    Medusa, // colouring across values, through two-candidate cells as well as two-place units
    XYChain,
    // Steps that rest on the puzzle having one answer, chains, and the last resort, tried last.
    UniqueRectangle,
    UniqueRectangleType2,  // the roof's two cells hold the floor's pair and the same one value more
    UniqueRectangleType3,  // the roof's values beyond the pair make a naked subset with other cells
    UniqueRectangleType4,  // the roof's two cells are the only places in a unit for one of the pair
    HiddenUniqueRectangle, // the lines through one corner hold one of the pair only at corners
    BugPlusOne,
    SueDeCoq, // cells where a line crosses a box, their values split between two almost locked sets
    AlsXz,    // two almost locked sets joined by a value only one of them can hold
    AlsXyWing, // two almost locked sets, each joined to a third by such a value
    AlsChain,  // four or five almost locked sets, each joined to the next by such a value
    AlternatingChain,
    GroupedAlternatingChain, // an alternating chain whose nodes may be groups of cells in a box
    ForcingChain,
    CellForcingChain,    // every candidate of one cell leads by singles to one conclusion
    UnitForcingChain,    // every place of one value in one unit leads by singles to one conclusion
    DynamicForcingChain, // a forcing chain whose branch takes locked candidates and pairs too
    NestedForcingChain,  // a dynamic forcing chain whose branch takes shorter forcing chains too
    BranchSearch,        // a trial: a candidate whose branch only a search shows empty
};

// One link of a chain of reasoning: the candidate `value` of `cell` is true (`on`) or false at
// that point of the chain.
struct ChainLink {
    int cell;
    int value;
    bool on;
};

// Candidates one step takes from one cell.
struct Elimination {
    int cell;
    ValueSet values;
};

// One step a technique found, with what it rests on, so it can be applied and put in words.
// A single places a value; every other technique removes candidates.
struct Step {
    Technique technique = Technique::NakedSingle;
    int placedCell = -1;
    int placedValue = 0;
    std::vector<Elimination> eliminations; // only cells that actually lose something
    // The cells the reasoning rests on (the subset, the pivot and pincers, the base lines'
    // candidate cells), the units it speaks of (unit indices of GridGeometry::units) and the
    // values it is about.
    std::vector<int> baseCells;
    std::vector<int> units;
    ValueSet values = 0;
    // For chains and forcing steps: the links in the order the reasoning follows them.
    std::vector<ChainLink> chain;
    // For a cell or unit forcing chain, whose `chain` holds its suppositions: the placements each
    // supposition's branch needs to reach the conclusion they share, in the order they follow.
    std::vector<std::vector<ChainLink>> branches;
    // For a step on sets of cells (almost locked sets): how many baseCells make each set, in
    // order, the sets' units in `units`.
    std::vector<std::size_t> setSizes;
    // For a chain of almost locked sets: the value joining each set to the next, in order.
    std::vector<int> linkValues;
};

} // namespace game::inline engine::inline hints
