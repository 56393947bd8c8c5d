// Alternating inference chains over candidates, found breadth first from each candidate taken
// false; the shortest chain that removes something wins, and longer ones are left to forcing.
#include "game/engine/hints/chain_links.h"
#include "game/engine/hints/techniques.h"

#include <bit>
#include <deque>

namespace gridlark {
namespace {

// Longer chains are left to the forcing step, which keeps one hint's search short.
constexpr int MAX_LINKS = 16;

// A candidate as one number: cell * size + value - 1.
struct Nodes {
    int size;
    int of(int cell, int value) const { return cell * size + value - 1; }
    int cell(int node) const { return node / size; }
    int value(int node) const { return node % size + 1; }
};

// The candidates a candidate's falsehood makes true: the other value of a two-value cell and the
// other place of a value with two places in a unit.
std::vector<std::vector<int>> StrongLinks(const Board& board, const Nodes& nodes) {
    const GridGeometry& geometry = board.geometry();
    std::vector<std::vector<int>> links(geometry.cells() * nodes.size);
    for (int cell = 0; cell < geometry.cells(); ++cell) {
        const ValueSet candidates = board.candidates(cell);
        for (int v = 1; v <= nodes.size; ++v) {
            if (!(candidates & ValueBit(v))) {
                continue;
            }
            std::vector<int>& out = links[nodes.of(cell, v)];
            if (std::popcount(candidates) == 2) {
                out.push_back(nodes.of(
                    cell, std::countr_zero(static_cast<ValueSet>(candidates & ~ValueBit(v))) + 1));
            }
            for (int other : geometry.peers(cell)) {
                if (TwoPlaceUnit(board, cell, other, v) >= 0) {
                    out.push_back(nodes.of(other, v));
                }
            }
        }
    }
    return links;
}

// Candidates that cannot be true with either end of a chain that makes one of them true.
std::vector<Elimination> SeenByBoth(const Board& board, const Nodes& nodes, int start, int end) {
    const GridGeometry& geometry = board.geometry();
    const int a = nodes.cell(start), b = nodes.cell(end);
    const int va = nodes.value(start), vb = nodes.value(end);
    std::vector<Elimination> out;
    auto take = [&](int cell, ValueSet values) {
        values &= board.candidates(cell);
        if (values) {
            out.push_back({cell, values});
        }
    };
    if (a == b) {
        take(a, static_cast<ValueSet>(~(ValueBit(va) | ValueBit(vb))));
    } else if (va == vb) {
        for (int cell : geometry.peers(a)) {
            if (cell != b && geometry.Sees(cell, b)) {
                take(cell, ValueBit(va));
            }
        }
    } else if (geometry.Sees(a, b)) {
        for (int cell : {a, b}) {
            take(cell, ValueBit(cell == a ? vb : va));
        }
    }
    return out;
}

} // namespace

// From each candidate taken false, a breadth-first walk alternates strong links (this one false
// makes that one true) and weak links (this one true makes that one false): every candidate it
// reaches true is true or the start is, so what sees both goes. The shortest chain wins; ties go
// to the first start in reading order.
std::optional<Step> FindAlternatingChain(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    const Nodes nodes{geometry.size()};
    const std::vector<std::vector<int>> strong = StrongLinks(board, nodes);
    const int states = 2 * geometry.cells() * nodes.size; // node * 2 + (true ? 1 : 0)
    std::vector<int> parent(states), depth(states);
    std::optional<Step> best;
    int bestLinks = MAX_LINKS + 1;
    for (int start = 0; start < states / 2; ++start) {
        if (strong[start].empty()) {
            continue;
        }
        std::fill(parent.begin(), parent.end(), -2);
        std::deque<int> queue{2 * start};
        parent[2 * start] = -1;
        depth[2 * start] = 0;
        while (!queue.empty()) {
            const int state = queue.front();
            queue.pop_front();
            const int node = state / 2;
            const bool isTrue = state % 2;
            if (isTrue && node != start) {
                std::vector<Elimination> gone = SeenByBoth(board, nodes, start, node);
                if (!gone.empty()) {
                    Step step;
                    step.technique = Technique::AlternatingChain;
                    step.eliminations = std::move(gone);
                    for (int at = state; at >= 0; at = parent[at]) {
                        const int cell = nodes.cell(at / 2), value = nodes.value(at / 2);
                        step.chain.insert(step.chain.begin(), {cell, value, at % 2 == 1});
                        step.values |= ValueBit(value);
                    }
                    for (const ChainLink& link : step.chain) {
                        step.baseCells.push_back(link.cell);
                    }
                    bestLinks = depth[state];
                    best = std::move(step);
                    break;
                }
            }
            if (depth[state] + 1 >= bestLinks) {
                continue;
            }
            auto visit = [&](int next, bool nextTrue) {
                const int to = 2 * next + (nextTrue ? 1 : 0);
                if (parent[to] == -2) {
                    parent[to] = state;
                    depth[to] = depth[state] + 1;
                    queue.push_back(to);
                }
            };
            if (!isTrue) {
                for (int next : strong[node]) {
                    visit(next, true);
                }
                continue;
            }
            const int cell = nodes.cell(node), value = nodes.value(node);
            for (int v = 1; v <= nodes.size; ++v) {
                if (v != value && (board.candidates(cell) & ValueBit(v))) {
                    visit(nodes.of(cell, v), false);
                }
            }
            for (int peer : geometry.peers(cell)) {
                if (board.candidates(peer) & ValueBit(value)) {
                    visit(nodes.of(peer, value), false);
                }
            }
        }
    }
    return best;
}

} // namespace gridlark
