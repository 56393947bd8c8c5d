// Alternating inference chains over candidates (and, grouped, over groups of cells in a box), found
// breadth first from each node taken false; the shortest chain that removes something wins, and
// longer ones are left to forcing.
#include "game/engine/hints/chain_links.h"
#include "game/engine/hints/techniques.h"

#include <algorithm>
#include <bit>
#include <deque>

namespace game::inline engine::inline hints {
namespace {

// Longer chains are left to the forcing step, which keeps one hint's search short.
constexpr int MAX_LINKS = 16;

// Cells of one value in one box that share a line, two or more: true when one of them holds the
// value, false when none does.
struct Group {
    int value;
    std::vector<int> cells;
};

// A candidate as one number, cell * size + value - 1; after the candidates, the groups.
struct Nodes {
    int size;
    int candidates;
    std::vector<Group> groups;
    int of(int cell, int value) const { return cell * size + value - 1; }
    int count() const { return candidates + static_cast<int>(groups.size()); }
    bool isGroup(int node) const { return node >= candidates; }
    int cell(int node) const { return isGroup(node) ? group(node).cells.front() : node / size; }
    int value(int node) const { return isGroup(node) ? group(node).value : node % size + 1; }
    const Group& group(int node) const { return groups[node - candidates]; }
    std::vector<int> cells(int node) const {
        return isGroup(node) ? group(node).cells : std::vector<int>{node / size};
    }
};

// Every group of the board: in each box, the places of each value in each of its rows, then
// columns, where there are two or more.
std::vector<Group> GroupsOf(const Board& board) {
    const GridGeometry& geometry = board.geometry();
    std::vector<Group> groups;
    for (int box = 0; box < geometry.size(); ++box) {
        const std::vector<int>& boxCells = geometry.box(box);
        for (int kind = 0; kind < 2; ++kind) {
            for (int v = 1; v <= geometry.size(); ++v) {
                std::vector<std::vector<int>> byLine;
                std::vector<int> lines;
                for (int cell : boxCells) {
                    if (!(board.candidates(cell) & ValueBit(v))) {
                        continue;
                    }
                    const int line = kind == 0 ? geometry.rowOf(cell) : geometry.columnOf(cell);
                    const auto at = std::find(lines.begin(), lines.end(), line);
                    if (at == lines.end()) {
                        lines.push_back(line);
                        byLine.push_back({cell});
                    } else {
                        byLine[at - lines.begin()].push_back(cell);
                    }
                }
                for (std::vector<int>& cells : byLine) {
                    if (cells.size() >= 2) {
                        groups.push_back({v, std::move(cells)});
                    }
                }
            }
        }
    }
    return groups;
}

// The places of `value` in `unit` that are not among `cells`.
std::vector<int> OtherPlaces(const Board& board, int unit, int value,
                             const std::vector<int>& cells) {
    std::vector<int> out;
    for (int cell : board.geometry().unit(unit)) {
        if ((board.candidates(cell) & ValueBit(value)) &&
            std::find(cells.begin(), cells.end(), cell) == cells.end()) {
            out.push_back(cell);
        }
    }
    return out;
}

// The units that hold every one of `cells`.
std::vector<int> UnitsHolding(const GridGeometry& geometry, const std::vector<int>& cells) {
    std::vector<int> out;
    for (int unit : geometry.unitsOf(cells.front())) {
        const std::vector<int>& members = geometry.unit(unit);
        if (std::all_of(cells.begin(), cells.end(), [&](int cell) {
                return std::find(members.begin(), members.end(), cell) != members.end();
            })) {
            out.push_back(unit);
        }
    }
    return out;
}

// Strong links to and from groups: a node's value in a unit that holds it is elsewhere only in one
// group, or (from a group) in one cell.
void AddGroupLinks(const Board& board, const Nodes& nodes, std::vector<std::vector<int>>& links) {
    for (int node = 0; node < nodes.count(); ++node) {
        const int value = nodes.value(node);
        if (!nodes.isGroup(node) && !(board.candidates(nodes.cell(node)) & ValueBit(value))) {
            continue;
        }
        const std::vector<int> cells = nodes.cells(node);
        for (int unit : UnitsHolding(board.geometry(), cells)) {
            const std::vector<int> rest = OtherPlaces(board, unit, value, cells);
            if (rest.size() == 1 && nodes.isGroup(node)) {
                links[node].push_back(nodes.of(rest.front(), value));
            }
            for (int g = 0; rest.size() >= 2 && g < static_cast<int>(nodes.groups.size()); ++g) {
                if (nodes.groups[g].value == value && nodes.groups[g].cells == rest) {
                    links[node].push_back(nodes.candidates + g);
                }
            }
        }
    }
}

// The candidates a candidate's falsehood makes true: the other value of a two-value cell and the
// other place of a value with two places in a unit.
std::vector<std::vector<int>> StrongLinks(const Board& board, const Nodes& nodes) {
    const GridGeometry& geometry = board.geometry();
    std::vector<std::vector<int>> links(nodes.count());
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
    if (!nodes.groups.empty()) {
        AddGroupLinks(board, nodes, links);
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
    if (nodes.isGroup(start) || nodes.isGroup(end)) {
        // Ends of one value only: what sees every cell of both.
        const std::vector<int> ends = [&] {
            std::vector<int> cells = nodes.cells(start);
            for (int cell : nodes.cells(end)) {
                cells.push_back(cell);
            }
            return cells;
        }();
        for (int cell = 0; va == vb && cell < geometry.cells(); ++cell) {
            if (std::all_of(ends.begin(), ends.end(),
                            [&](int end) { return cell != end && geometry.Sees(cell, end); })) {
                take(cell, ValueBit(va));
            }
        }
    } else if (a == b) {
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

// From each candidate taken false, a breadth-first walk alternates strong links (this one false
// makes that one true) and weak links (this one true makes that one false): every candidate it
// reaches true is true or the start is, so what sees both goes. The shortest chain wins; ties go
// to the first start in reading order. With `grouped`, a node may also be a group, true when one of
// its cells holds the value: what sees all of a true group's cells is false.
std::optional<Step> AlternatingChain(const Board& board, bool grouped) {
    const GridGeometry& geometry = board.geometry();
    const Nodes nodes{geometry.size(), geometry.cells() * geometry.size(),
                      grouped ? GroupsOf(board) : std::vector<Group>{}};
    const std::vector<std::vector<int>> strong = StrongLinks(board, nodes);
    const int states = 2 * nodes.count(); // node * 2 + (true ? 1 : 0)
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
                    step.technique =
                        grouped ? Technique::GroupedAlternatingChain : Technique::AlternatingChain;
                    step.eliminations = std::move(gone);
                    // A group's cells are links in a row alike true or false, which no two
                    // nodes of a chain are, so the chain tells them as one node.
                    for (int at = state; at >= 0; at = parent[at]) {
                        const std::vector<int> cells = nodes.cells(at / 2);
                        const int value = nodes.value(at / 2);
                        for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
                            step.chain.insert(step.chain.begin(), {*cell, value, at % 2 == 1});
                        }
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
            if (!nodes.isGroup(node)) {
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
            if (nodes.groups.empty()) {
                continue;
            }
            // With groups: every node of the value whose cells all see every cell of this one.
            const std::vector<int> cells = nodes.cells(node);
            auto seesAll = [&](int other) {
                return std::all_of(cells.begin(), cells.end(), [&](int mine) {
                    return other != mine && geometry.Sees(other, mine);
                });
            };
            for (int other = 0; nodes.isGroup(node) && other < geometry.cells(); ++other) {
                if ((board.candidates(other) & ValueBit(value)) && seesAll(other)) {
                    visit(nodes.of(other, value), false);
                }
            }
            for (int g = 0; g < static_cast<int>(nodes.groups.size()); ++g) {
                const Group& group = nodes.groups[g];
                if (group.value == value &&
                    std::all_of(group.cells.begin(), group.cells.end(), seesAll)) {
                    visit(nodes.candidates + g, false);
                }
            }
        }
    }
    return best;
}

} // namespace

std::optional<Step> FindAlternatingChain(const Board& board) {
    return AlternatingChain(board, false);
}

std::optional<Step> FindGroupedAlternatingChain(const Board& board) {
    return AlternatingChain(board, true);
}

} // namespace game::inline engine::inline hints
