// 3D Medusa: candidates of several values joined by strong links, through cells with two
// candidates and units with two places for a value, coloured alternately; colour wrap and colour
// trap.
#include "game/engine/hints/single_value_links.h"
#include "game/engine/hints/techniques.h"

#include <algorithm>
#include <bit>
#include <map>

namespace game::inline engine::inline hints {
namespace {

// A candidate as one number: cell * 16 + value - 1.
int Node(int cell, int value) {
    return cell * 16 + value - 1;
}

// The candidates strongly linked to (cell, value): the cell's other candidate when it has two,
// and the other place of the value in each unit that has two.
std::vector<ChainLink> StrongNeighbours(const Board& board, int cell, int value) {
    std::vector<ChainLink> out;
    const ValueSet held = board.candidates(cell);
    if (std::popcount(held) == 2) {
        const ValueSet other = static_cast<ValueSet>(held & ~ValueBit(value));
        out.push_back({cell, std::countr_zero(other) + 1, false});
    }
    for (int unit : board.geometry().unitsOf(cell)) {
        const std::vector<int> places = PlacesIn(board, unit, ValueBit(value));
        if (places.size() == 2) {
            out.push_back({places[0] == cell ? places[1] : places[0], value, false});
        }
    }
    return out;
}

// The clusters of a board: each one's candidates in the order they were reached from its first,
// each coloured (`on` for the first's colour), and for every candidate (Node) its cluster's index
// (-1 for none) and colour.
struct Colouring {
    struct Cluster {
        std::vector<ChainLink> links;
        bool consistent = true;
    };
    std::vector<Cluster> clusters;
    std::vector<int> clusterOf;
    std::vector<bool> on;

    explicit Colouring(const Board& board);
    // Whether candidate (cell, value) has colour `side` of cluster `id`.
    bool Has(int id, bool side, int cell, int value) const {
        return clusterOf[Node(cell, value)] == id && on[Node(cell, value)] == side;
    }
};

Colouring::Colouring(const Board& board)
    : clusterOf(board.geometry().cells() * 16, -1), on(board.geometry().cells() * 16, false) {
    const GridGeometry& geometry = board.geometry();
    for (int cell = 0; cell < geometry.cells(); ++cell) {
        for (int v = 1; v <= geometry.size(); ++v) {
            if (!(board.candidates(cell) & ValueBit(v)) || clusterOf[Node(cell, v)] >= 0 ||
                StrongNeighbours(board, cell, v).empty()) {
                continue;
            }
            const int id = static_cast<int>(clusters.size());
            Cluster cluster;
            cluster.links.push_back({cell, v, true});
            clusterOf[Node(cell, v)] = id;
            on[Node(cell, v)] = true;
            for (std::size_t i = 0; i < cluster.links.size(); ++i) {
                const ChainLink from = cluster.links[i];
                for (ChainLink next : StrongNeighbours(board, from.cell, from.value)) {
                    next.on = !from.on;
                    const int node = Node(next.cell, next.value);
                    if (clusterOf[node] < 0) {
                        clusterOf[node] = id;
                        on[node] = next.on;
                        cluster.links.push_back(next);
                    } else if (on[node] != next.on) {
                        cluster.consistent = false; // an odd loop: the candidates contradict
                    }
                }
            }
            clusters.push_back(std::move(cluster));
        }
    }
}

bool SpansValues(const std::vector<ChainLink>& links) {
    return std::any_of(links.begin(), links.end(),
                       [&](const ChainLink& link) { return link.value != links.front().value; });
}

// For each cell, the values colour `side` of cluster `id` rules out in it, were that colour true:
// the other values of a cell holding a candidate of that colour, and the value of such a
// candidate in every cell that sees it.
std::vector<ValueSet> RuledOut(const Board& board, const Colouring& colouring, int id, bool side) {
    const GridGeometry& geometry = board.geometry();
    std::vector<ValueSet> ruled(geometry.cells(), 0);
    for (const ChainLink& link : colouring.clusters[id].links) {
        if (link.on != side) {
            continue;
        }
        ruled[link.cell] |= static_cast<ValueSet>(~ValueBit(link.value));
        for (int peer : geometry.peers(link.cell)) {
            ruled[peer] |= ValueBit(link.value);
        }
    }
    return ruled;
}

// Colour wrap: two candidates of one colour in one cell, or of one value in one unit. Both cannot
// be true, so that colour is false. Returns the colour and, for the second kind, the unit (-1 for
// the first); none when the cluster has no wrap.
std::optional<std::pair<bool, int>> Wrap(const Board& board, const Colouring& colouring, int id) {
    const GridGeometry& geometry = board.geometry();
    for (bool side : {true, false}) {
        for (const ChainLink& link : colouring.clusters[id].links) {
            if (link.on != side) {
                continue;
            }
            for (int v = link.value + 1; v <= geometry.size(); ++v) {
                if (colouring.Has(id, side, link.cell, v)) {
                    return std::pair{side, -1};
                }
            }
            for (int peer : geometry.peers(link.cell)) {
                if (peer > link.cell && colouring.Has(id, side, peer, link.value)) {
                    return std::pair{side, geometry.sharedUnit(link.cell, peer)};
                }
            }
        }
    }
    return std::nullopt;
}

std::vector<Elimination> Merged(const std::map<int, ValueSet>& removed) {
    std::vector<Elimination> out;
    for (const auto& [cell, values] : removed) {
        out.push_back({cell, values});
    }
    return out;
}

} // namespace

// Every cluster spanning more than one value (simple colouring takes those of one), smallest
// first. A wrap takes every candidate of the false colour; a trap every candidate outside the
// cluster that each colour would rule out. The step lists the cluster as chain links in the order
// they were reached (on for the first's colour), its cells in reading order as base cells, its
// values, and for a wrap in a unit that unit.
std::optional<Step> FindMedusa(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    const Colouring colouring(board);
    std::vector<int> order(colouring.clusters.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<int>(i);
    }
    // The smallest clusters first: a player follows them most easily.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return colouring.clusters[a].links.size() < colouring.clusters[b].links.size();
    });
    for (int id : order) {
        const std::vector<ChainLink>& links = colouring.clusters[id].links;
        if (!colouring.clusters[id].consistent || !SpansValues(links)) {
            continue;
        }
        Step step;
        step.technique = Technique::Medusa;
        step.chain = links;
        for (const ChainLink& link : links) {
            step.baseCells.push_back(link.cell);
            step.values |= ValueBit(link.value);
        }
        std::sort(step.baseCells.begin(), step.baseCells.end());
        step.baseCells.erase(std::unique(step.baseCells.begin(), step.baseCells.end()),
                             step.baseCells.end());
        std::map<int, ValueSet> removed;
        if (const auto wrap = Wrap(board, colouring, id)) {
            for (const ChainLink& link : links) {
                if (link.on == wrap->first) {
                    removed[link.cell] |= ValueBit(link.value);
                }
            }
            if (wrap->second >= 0) {
                step.units = {wrap->second};
            }
        } else {
            const std::vector<ValueSet> ifOn = RuledOut(board, colouring, id, true);
            const std::vector<ValueSet> ifOff = RuledOut(board, colouring, id, false);
            for (int cell = 0; cell < geometry.cells(); ++cell) {
                ValueSet both = board.candidates(cell) & ifOn[cell] & ifOff[cell];
                for (int v = 1; v <= geometry.size(); ++v) {
                    if (colouring.clusterOf[Node(cell, v)] == id) {
                        both &= static_cast<ValueSet>(~ValueBit(v));
                    }
                }
                if (both) {
                    removed[cell] = both;
                }
            }
        }
        step.eliminations = Merged(removed);
        if (!step.eliminations.empty()) {
            return step;
        }
    }
    return std::nullopt;
}

} // namespace game::inline engine::inline hints
