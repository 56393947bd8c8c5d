// The branches kept for a board give what following singles afresh gives: for every supposition of
// a hard position and every bound on the waves, the same contradiction (or none) and the same
// placements, wave by wave; and a board changed by one candidate is followed anew, not answered
// from the branches of the board before.

#include "game/engine/hints/branch_cache.h"
#include "game/engine/hints/chain_links.h"
#include "tests/game/engine/narrowed_board.h"

#include <gtest/gtest.h>

using namespace game;
using namespace game::engine::test;

namespace {

bool SameLinks(const std::vector<ChainLink>& a, const std::vector<ChainLink>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const ChainLink& x, const ChainLink& y) {
                          return x.cell == y.cell && x.value == y.value && x.on == y.on;
                      });
}

// The forcing chain's position of the late techniques' tests: many of its suppositions run into a
// contradiction after a few waves, and many stall.
const char* const FORCING_POSITION =
    "7645.891.5231..6781897.6.45.1...38...9.28.1..2.8.........85...98...6...19..3.258.";

TEST(BranchCache, GivesWhatFollowingSinglesAfreshGives) {
    const GridGeometry& geometry = GeometryOf({9, 3, 3});
    const Board board(geometry, ValuesOf(FORCING_POSITION));
    int contradicted = 0;
    for (const ChainLink& supposition : ForcingSuppositions(board)) {
        SCOPED_TRACE(testing::Message() << supposition.cell << "=" << supposition.value);
        const Branch& kept = SinglesBranchOf(board, supposition);
        contradicted += kept.contradiction ? 1 : 0;
        std::vector<ChainLink> waveByWave;
        Board stepped = board;
        stepped.Place(supposition.cell, supposition.value);
        for (int waves = 1; waves <= 12; ++waves) {
            Board afresh = board;
            afresh.Place(supposition.cell, supposition.value);
            const Branch followed = FollowSinglesInWaves(afresh, waves);
            ASSERT_EQ(ContradictedWithin(kept, waves), followed.contradiction) << waves;
            if (followed.contradiction) {
                break;
            }
            const std::vector<ChainLink> wave = WavePlacements(kept, waves);
            waveByWave.insert(waveByWave.end(), wave.begin(), wave.end());
            EXPECT_TRUE(SameLinks(waveByWave, followed.placements)) << waves;
        }
    }
    // Both kinds of branch were looked at.
    EXPECT_GT(contradicted, 0);
    EXPECT_LT(contradicted, static_cast<int>(ForcingSuppositions(board).size()));
}

// r0c0 {1,2} and r0c1 {1,2,3}: as 1, r0c0 leaves r0c1 {2,3}, no single. With 3 taken from r0c1 the
// board differs by one candidate, and r0c0 as 1 makes r0c1 2 at once.
TEST(BranchCache, FollowsAChangedBoardAnew) {
    const GridGeometry& geometry = GeometryOf({9, 3, 3});
    Board board = Narrowed(geometry, {{0, 0, Set({1, 2})}, {0, 1, Set({1, 2, 3})}});
    const ChainLink supposition{0, 1, true};
    EXPECT_TRUE(SinglesBranchOf(board, supposition).placements.empty());
    board.Remove(1, ValueBit(3));
    const Branch& changed = SinglesBranchOf(board, supposition);
    ASSERT_FALSE(changed.placements.empty());
    EXPECT_EQ(changed.placements.front().cell, 1);
    EXPECT_EQ(changed.placements.front().value, 2);
}

} // namespace
