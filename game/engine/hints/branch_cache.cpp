// One board's branches of singles, kept while the hint engine keeps asking about that board.
#include "game/engine/hints/branch_cache.h"

#include <memory>

namespace game::inline engine::inline hints {
namespace {

// The board the branches were followed on, as its placed values and candidates, and each
// supposition's branch once it is asked for (cell * size + value - 1).
struct Cache {
    const GridGeometry* geometry = nullptr;
    std::vector<int> values;
    std::vector<ValueSet> candidates;
    std::vector<std::unique_ptr<Branch>> branches;

    bool Holds(const Board& board) const {
        if (geometry != &board.geometry() || values != board.values()) {
            return false;
        }
        for (int cell = 0; cell < geometry->cells(); ++cell) {
            if (candidates[cell] != board.candidates(cell)) {
                return false;
            }
        }
        return true;
    }

    void Take(const Board& board) {
        geometry = &board.geometry();
        values = board.values();
        candidates.resize(geometry->cells());
        for (int cell = 0; cell < geometry->cells(); ++cell) {
            candidates[cell] = board.candidates(cell);
        }
        branches.clear();
        branches.resize(static_cast<std::size_t>(geometry->cells() * geometry->size()));
    }
};

} // namespace

const Branch& SinglesBranchOf(const Board& board, const ChainLink& supposition) {
    thread_local Cache cache;
    if (!cache.Holds(board)) {
        cache.Take(board);
    }
    std::unique_ptr<Branch>& kept =
        cache.branches[supposition.cell * board.geometry().size() + supposition.value - 1];
    if (!kept) {
        Board branch = board;
        branch.Place(supposition.cell, supposition.value);
        kept = std::make_unique<Branch>(FollowSinglesInWaves(branch, board.geometry().cells()));
    }
    return *kept;
}

bool ContradictedWithin(const Branch& branch, int maxWaves) {
    return branch.contradiction &&
           (branch.inWave ? branch.waves < maxWaves : branch.waves <= maxWaves);
}

std::vector<ChainLink> WavePlacements(const Branch& branch, int wave) {
    if (wave < 1 || wave > static_cast<int>(branch.waveEnds.size())) {
        // A wave cut short by its contradiction is placed only as far as the clash.
        if (branch.inWave && wave == static_cast<int>(branch.waveEnds.size()) + 1) {
            const std::size_t from = branch.waveEnds.empty() ? 0 : branch.waveEnds.back();
            return {branch.placements.begin() + static_cast<std::ptrdiff_t>(from),
                    branch.placements.end()};
        }
        return {};
    }
    const std::size_t from = wave == 1 ? 0 : branch.waveEnds[wave - 2];
    return {branch.placements.begin() + static_cast<std::ptrdiff_t>(from),
            branch.placements.begin() + static_cast<std::ptrdiff_t>(branch.waveEnds[wave - 1])};
}

} // namespace game::inline engine::inline hints
