// Simple colouring on one value: a cluster of strong links in two colours, with colour wrap and
// colour trap.
#include "game/engine/hints/single_value_links.h"
#include "game/engine/hints/techniques.h"

#include <algorithm>

namespace game::inline engine::inline hints {

// The cells of one value joined by strong links, coloured alternately along the links: exactly
// one colour holds the value. Colour wrap: two cells of one colour see each other, so that colour
// cannot hold it and the value leaves all its cells. Colour trap: a cell outside the cluster sees
// a cell of each colour, so the value leaves it. Clusters of at least three cells, in the order
// of their first cell; wrap before trap. The step lists the cluster's cells, the first colour
// (the one the first cell has) then the second, and the same cells as chain links, on for the
// first colour; `units` holds the unit two same-coloured cells share, for a wrap.
std::optional<Step> FindSimpleColouring(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    const int cells = geometry.cells();
    for (int v = 1; v <= geometry.size(); ++v) {
        const ValueSet bit = ValueBit(v);
        const std::vector<std::vector<int>> partners = StrongPartners(board, bit);
        std::vector<int> colour(cells, -1);
        std::vector<int> clusterOf(cells, -1);
        for (int first = 0; first < cells; ++first) {
            if (partners[first].empty() || colour[first] >= 0) {
                continue;
            }
            std::vector<int> cluster = {first};
            colour[first] = 0;
            bool consistent = true;
            for (std::size_t i = 0; i < cluster.size(); ++i) {
                for (int partner : partners[cluster[i]]) {
                    if (colour[partner] < 0) {
                        colour[partner] = 1 - colour[cluster[i]];
                        cluster.push_back(partner);
                    } else if (colour[partner] == colour[cluster[i]]) {
                        consistent = false; // an odd loop: the candidates contradict themselves
                    }
                }
            }
            for (int cell : cluster) {
                clusterOf[cell] = first;
            }
            if (!consistent || cluster.size() < 3) {
                continue;
            }
            std::sort(cluster.begin(), cluster.end());
            Step step;
            step.technique = Technique::SimpleColouring;
            step.values = bit;
            for (int side : {0, 1}) {
                for (int cell : cluster) {
                    if (colour[cell] == side) {
                        step.baseCells.push_back(cell);
                        step.chain.push_back({cell, v, side == 0});
                    }
                }
            }
            // Wrap.
            for (int side : {0, 1}) {
                for (int a : cluster) {
                    for (int b : cluster) {
                        if (a < b && colour[a] == side && colour[b] == side &&
                            geometry.Sees(a, b)) {
                            for (int cell : cluster) {
                                if (colour[cell] == side) {
                                    step.eliminations.push_back({cell, bit});
                                }
                            }
                            step.units = {geometry.sharedUnit(a, b)};
                            return step;
                        }
                    }
                }
            }
            // Trap.
            for (int cell = 0; cell < cells; ++cell) {
                if (clusterOf[cell] == first || !(board.candidates(cell) & bit)) {
                    continue;
                }
                bool seen[2] = {false, false};
                for (int member : cluster) {
                    if (geometry.Sees(cell, member)) {
                        seen[colour[member]] = true;
                    }
                }
                if (seen[0] && seen[1]) {
                    step.eliminations.push_back({cell, bit});
                }
            }
            if (!step.eliminations.empty()) {
                return step;
            }
        }
    }
    return std::nullopt;
}

} // namespace game::inline engine::inline hints
