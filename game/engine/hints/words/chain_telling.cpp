// Chains told link by link: alternating chains, simple colouring's cluster retold from its first
// cell, a forcing chain's placements (and a nested one's branch steps) up to its contradiction, and
// each branch of a cell or unit forcing chain up to the conclusion they share; each move of a
// forcing branch with the earlier links it rests on (link_causes.h).
#include "game/engine/hints/words/chain_telling.h"

#include "game/engine/hints/branch_steps.h"
#include "game/engine/hints/chain_links.h"
#include "game/engine/hints/single_value_links.h"
#include "game/engine/hints/techniques.h"
#include "game/engine/hints/words/hint_words.h"
#include "game/engine/hints/words/link_causes.h"

#include <algorithm>
#include <bit>
#include <span>
#include <utility>

namespace game::inline engine::inline hints::inline words {
namespace {

// Words shared by every kind of chain.
struct Teller {
    const Board& board;
    bool numbersMode;

    std::string Cell(int cell) const { return CellName(board.geometry(), cell); }
    std::string Unit(int unit) const { return UnitName(board.geometry(), unit); }
    std::string Symbol(int value) const { return SymbolName(value, numbersMode); }
    // "row 3, column 4 would be 5", with `verb` in place of "would be".
    std::string Holding(const ChainLink& link, const char* verb) const {
        return Cell(link.cell) + " " + verb + " " + Symbol(link.value);
    }
    // "3. Row 7, column 1 would be 3: the only place for 3 in box 7."
    static std::string Numbered(std::size_t number, const std::string& what,
                                const std::string& why) {
        return std::to_string(number) + ". " + Capitalised(what) + (why.empty() ? "" : ": " + why) +
               ".";
    }
    std::string Supposition(const ChainLink& link) const {
        return Numbered(1, "suppose " + Holding(link, link.on ? "were" : "were not"), "");
    }
    // A node of a chain: one candidate, or a group, the places of one value in one box that share
    // a line ("row 3 of box 1").
    std::string Node(std::span<const ChainLink> node) const {
        if (node.size() == 1) {
            return Cell(node.front().cell);
        }
        const GridGeometry& geometry = board.geometry();
        const int a = node[0].cell, b = node[1].cell;
        const int line = geometry.rowOf(a) == geometry.rowOf(b)
                             ? geometry.rowUnit(geometry.rowOf(a))
                             : geometry.columnUnit(geometry.columnOf(a));
        return Unit(line) + " of " + Unit(geometry.boxUnit(geometry.boxOf(a)));
    }
    // Holding() for a node; a group "holds" its value where a cell "is" it.
    std::string NodeHolding(std::span<const ChainLink> node, const std::string& verb) const {
        if (node.size() == 1) {
            return Holding(node.front(), verb.c_str());
        }
        static const std::pair<const char*, const char*> GROUP_VERBS[] = {
            {"is", "holds"},
            {"were not", "held no"},
            {"would be", "would hold"},
            {"would not be", "would not hold"}};
        for (const auto& [cellVerb, groupVerb] : GROUP_VERBS) {
            if (verb == cellVerb) {
                return Node(node) + " " + groupVerb + " " + Symbol(node.front().value);
            }
        }
        return Node(node) + " " + verb + " " + Symbol(node.front().value);
    }
};

// A chain's nodes in order: a group's cells come as links in a row alike true or false, which no
// two nodes of an alternating chain are.
std::vector<std::span<const ChainLink>> NodesOf(const std::vector<ChainLink>& chain) {
    std::vector<std::span<const ChainLink>> nodes;
    for (std::size_t i = 0; i < chain.size();) {
        std::size_t end = i + 1;
        while (end < chain.size() && chain[end].on == chain[i].on) {
            ++end;
        }
        nodes.emplace_back(chain.data() + i, end - i);
        i = end;
    }
    return nodes;
}

// The unit that holds every cell of two nodes, the first of the row, column and box of the first.
int UnitHoldingBoth(const GridGeometry& geometry, std::span<const ChainLink> a,
                    std::span<const ChainLink> b) {
    for (int unit : geometry.unitsOf(a.front().cell)) {
        const std::vector<int>& members = geometry.unit(unit);
        auto inside = [&](const ChainLink& link) {
            return std::find(members.begin(), members.end(), link.cell) != members.end();
        };
        if (std::all_of(a.begin(), a.end(), inside) && std::all_of(b.begin(), b.end(), inside)) {
            return unit;
        }
    }
    return -1;
}

ChainMark MarkOf(const ChainLink& link, int number) {
    return {link.cell, number, link.value, link.on};
}

// What a chain removes, value by value where its cells lose different values ("7 can be removed
// from row 1, column 2 and 5 from row 5, column 5"): one list of both values would name the chain's
// own ends.
std::string RemovedByValue(const Teller& t, const Step& step, const std::string& removed) {
    for (const Elimination& elimination : step.eliminations) {
        if (elimination.values != step.eliminations.front().values) {
            std::vector<std::string> parts;
            for (const Elimination& each : step.eliminations) {
                parts.push_back(ValueList(each.values, t.numbersMode) +
                                (parts.empty() ? " can be removed from " : " from ") +
                                t.Cell(each.cell));
            }
            return JoinedList(parts);
        }
    }
    return removed;
}

// Why a false node makes the next one true.
std::string StrongReason(const Teller& t, std::span<const ChainLink> from,
                         std::span<const ChainLink> to) {
    if (from.size() == 1 && to.size() == 1) {
        if (from.front().cell == to.front().cell) {
            return "its only other candidate";
        }
        return "the only other place for " + t.Symbol(to.front().value) + " in " +
               t.Unit(TwoPlaceUnit(t.board, from.front().cell, to.front().cell, to.front().value));
    }
    return std::string(to.size() == 1 ? "the only other place for "
                                      : "the only other places for ") +
           t.Symbol(to.front().value) + " in " +
           t.Unit(UnitHoldingBoth(t.board.geometry(), from, to));
}

// Why a true node makes the next one false.
std::string WeakReason(const Teller& t, std::span<const ChainLink> from,
                       std::span<const ChainLink> to) {
    if (from.size() == 1 && to.size() == 1 && from.front().cell == to.front().cell) {
        return "it would be " + t.Symbol(from.front().value);
    }
    return "it shares " + t.Unit(UnitHoldingBoth(t.board.geometry(), from, to)) + " with " +
           t.Node(from);
}

// A chain whose nodes alternate from false to true (strong) and from true to false (weak), first
// node false and last true: X-chains, XY-chains and alternating inference chains, whose nodes may
// be groups (each of a group's cells marked with the node's number).
ChainTelling AlternatingTelling(const Teller& t, const Step& step, const RemovalWords& removed) {
    const std::vector<std::span<const ChainLink>> nodes = NodesOf(step.chain);
    ChainTelling telling;
    const std::span<const ChainLink> first = nodes.front();
    const std::span<const ChainLink> last = nodes.back();
    const int lastValue = last.front().value;
    const std::string ends =
        t.NodeHolding(first, "is") + " or " + t.NodeHolding(last, "is") + ", and ";
    const std::string conclusion = ends + RemovedByValue(t, step, removed.named);
    // The summary has just named both ends, so it need not name them again.
    const std::string briefEnds = first.front().value == lastValue
                                      ? "one of the two is " + t.Symbol(lastValue) + ", and "
                                      : "one of the two holds, and ";
    telling.summary = "If " + t.NodeHolding(first, "were not") + ", " +
                      std::to_string(nodes.size() - 1) + " links would put " + t.Symbol(lastValue) +
                      " in " + t.Node(last) + "; so " + briefEnds +
                      RemovedByValue(t, step, removed.brief);
    telling.walk.push_back(Teller::Numbered(1, "suppose " + t.NodeHolding(first, "were not"), ""));
    std::vector<int> firstMark;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const std::span<const ChainLink> node = nodes[i];
        const bool on = node.front().on;
        if (i > 0) {
            const std::span<const ChainLink> from = nodes[i - 1];
            telling.walk.push_back(
                Teller::Numbered(i + 1, t.NodeHolding(node, on ? "would be" : "would not be"),
                                 on ? StrongReason(t, from, node) : WeakReason(t, from, node)));
        }
        firstMark.push_back(static_cast<int>(telling.drawing.Marks.size()));
        for (const ChainLink& link : node) {
            telling.drawing.Marks.push_back(MarkOf(link, static_cast<int>(i + 1)));
        }
        if (i > 0 && (node.size() > 1 || nodes[i - 1].size() > 1 ||
                      nodes[i - 1].front().cell != node.front().cell)) {
            telling.drawing.Lines.push_back({firstMark[i - 1], firstMark[i], on});
        }
    }
    telling.walk.push_back("So " + conclusion + ".");
    telling.drawing.End = last.front().cell;
    return telling;
}

// Whether one of two candidates is true exactly when the other is false: the two candidates of one
// cell that has two, or the two places of one value in a unit that has two.
bool StronglyLinked(const Board& board, const ChainLink& a, const ChainLink& b) {
    if (a.cell == b.cell) {
        return std::popcount(board.candidates(a.cell)) == 2;
    }
    return a.value == b.value && TwoPlaceUnit(board, a.cell, b.cell, a.value) >= 0;
}

// A colouring's links retold from its first, supposed true: each reached from an earlier one of the
// other colour through a strong link. `parent` gets the index in the order of the link each was
// reached from.
std::vector<ChainLink> ColouringOrder(const Board& board, const Step& step,
                                      std::vector<int>& parent) {
    std::vector<ChainLink> order = {step.chain.front()};
    parent = {-1};
    std::vector<bool> reached(step.chain.size(), false);
    reached[0] = true;
    for (std::size_t i = 0; i < order.size(); ++i) {
        for (std::size_t j = 0; j < step.chain.size(); ++j) {
            if (!reached[j] && StronglyLinked(board, order[i], step.chain[j])) {
                reached[j] = true;
                order.push_back(step.chain[j]);
                parent.push_back(static_cast<int>(i));
            }
        }
    }
    return order;
}

// Whether a 3D Medusa's step is a wrap, taking the candidates of its false colour, rather than a
// trap, taking candidates outside its cluster.
bool MedusaWrap(const Step& step) {
    const Elimination& gone = step.eliminations.front();
    return std::any_of(step.chain.begin(), step.chain.end(), [&](const ChainLink& l) {
        return l.cell == gone.cell && (gone.values & ValueBit(l.value));
    });
}

// Why a 3D Medusa removes what it does, up to the removal: a wrap, two candidates of one colour in
// one cell or of one value in one unit, so that colour is false; or a trap.
std::string MedusaWhy(const Teller& t, const Step& step) {
    if (!MedusaWrap(step)) {
        return "each colour rules out what goes, so ";
    }
    const GridGeometry& geometry = t.board.geometry();
    const std::vector<ChainLink>& links = step.chain;
    for (std::size_t i = 0; i < links.size(); ++i) {
        for (std::size_t j = i + 1; j < links.size(); ++j) {
            const ChainLink& a = links[i];
            const ChainLink& b = links[j];
            if (a.on != b.on) {
                continue;
            }
            if (step.units.empty() && a.cell == b.cell) {
                return "two of one colour share " + t.Cell(a.cell) + ", so ";
            }
            if (!step.units.empty() && a.value == b.value && a.cell != b.cell &&
                geometry.sharedUnit(a.cell, b.cell) == step.units.front()) {
                return "two " + t.Symbol(a.value) + "s of one colour share " +
                       t.Unit(step.units.front()) + ", so ";
            }
        }
    }
    return "";
}

// What a 3D Medusa removes, briefly: a wrap its false colour's candidates, counted; a trap the
// candidates of one cell named, of more cells counted.
std::string MedusaRemoval(const Step& step, const std::string& named) {
    std::size_t count = 0;
    for (const Elimination& elimination : step.eliminations) {
        count += static_cast<std::size_t>(std::popcount(elimination.values));
    }
    if (MedusaWrap(step)) {
        return "that colour's " + std::to_string(count) + " candidates can be removed";
    }
    return step.eliminations.size() == 1
               ? named
               : std::to_string(count) + " candidates can be removed from the " +
                     std::to_string(step.eliminations.size()) + " shaded cells";
}

// The cluster retold from its first candidate, supposed true: each is reached from an earlier one
// of the other colour through a unit holding its value in those two cells only, or, for a 3D
// Medusa, through a cell holding only those two candidates.
ChainTelling ColouringTelling(const Teller& t, const Step& step, const RemovalWords& removed) {
    const int value = step.chain.front().value;
    std::vector<int> parent;
    const std::vector<ChainLink> order = ColouringOrder(t.board, step, parent);
    ChainTelling telling;
    const std::string symbol = t.Symbol(value);
    std::string ending;
    if (step.technique == Technique::Medusa) {
        const std::string named = RemovedByValue(t, step, removed.named);
        const std::string why = MedusaWhy(t, step);
        ending = why + (MedusaWrap(step) ? "that colour is false: " : "") + named;
        telling.summary =
            "Two-candidate cells and two-place units join " + std::to_string(order.size()) +
            " candidates in two colours, one all true; " + why + MedusaRemoval(step, named);
    } else {
        const bool wrap = !step.units.empty();
        const std::string reason =
            wrap ? "two cells of one colour share " + t.Unit(step.units.front()) +
                       ", so that colour holds no " + symbol + " and "
                 : "every cell that loses " + symbol + " sees a cell of each colour, so ";
        ending = reason + removed.named;
        telling.summary =
            "Units holding " + symbol + " in only two cells join " + std::to_string(order.size()) +
            " cells in two alternating colours, one all " + symbol + "s; " + reason + removed.brief;
    }
    telling.walk.push_back(t.Supposition(order.front()));
    telling.drawing.Marks.push_back(MarkOf(order.front(), 1));
    for (std::size_t i = 1; i < order.size(); ++i) {
        const ChainLink& from = order[parent[i]];
        const ChainLink& link = order[i];
        telling.walk.push_back(
            Teller::Numbered(i + 1, t.Holding(link, link.on ? "would be" : "would not be"),
                             link.on ? StrongReason(t, {&from, 1}, {&link, 1})
                                     : WeakReason(t, {&from, 1}, {&link, 1})));
        telling.drawing.Marks.push_back(MarkOf(link, static_cast<int>(i + 1)));
        telling.drawing.Lines.push_back({parent[i], static_cast<int>(i), true});
    }
    telling.walk.push_back(step.technique == Technique::Medusa
                               ? "The candidates that would be true hold together, or those that "
                                 "would not be do; " +
                                     ending + "."
                               : "The cells that would be " + symbol +
                                     " hold it together, or those that would not be do; " + ending +
                                     ".");
    telling.drawing.End = order.back().cell;
    return telling;
}

// "links 2 and 4 leave", "link 3 leaves": the earlier links a move rests on, by their numbers.
std::string LinksLeave(const std::vector<int>& numbers) {
    std::vector<std::string> names;
    for (int number : numbers) {
        names.push_back(std::to_string(number));
    }
    return (numbers.size() == 1 ? "link " : "links ") + JoinedList(names) +
           (numbers.size() == 1 ? " leaves " : " leave ");
}

// What the branch runs into, with the links that bring it there: "links 3 and 5 leave row 1,
// column 9 with nothing".
std::string ContradictionText(const Teller& t, const LinkCauses& causes,
                              const Contradiction& contradiction) {
    const std::vector<int> links = causes.OfContradiction(contradiction);
    if (contradiction.cell >= 0) {
        return links.empty() ? t.Cell(contradiction.cell) + " could hold nothing"
                             : LinksLeave(links) + t.Cell(contradiction.cell) + " with nothing";
    }
    const std::string noPlace = "no place for " + t.Symbol(contradiction.value);
    return links.empty() ? t.Unit(contradiction.unit) + " would have " + noPlace
                         : LinksLeave(links) + t.Unit(contradiction.unit) + " " + noPlace;
}

bool IsPair(const Step& step) {
    return step.technique == Technique::NakedPair || step.technique == Technique::HiddenPair;
}

// A nested forcing chain's inner chain, a forcing chain of one supposition taken as one link.
bool IsInnerChain(const Step& step) {
    return step.technique == Technique::ForcingChain;
}

// What a branch step of a nested forcing chain rests on, with the links that open it: "links 2 and
// 3 leave a pair in box 7", "link 4 leaves a hidden pair in row 3", "link 1 leaves the 5s of box 7
// only in row 8".
std::string BranchStepReason(const Teller& t, const LinkCauses& causes, const Step& step) {
    const std::vector<int> links = causes.OfBranchStep(step);
    const std::string lead = links.empty() ? "" : LinksLeave(links);
    if (IsPair(step)) {
        return lead +
               (step.technique == Technique::HiddenPair ? "a hidden pair in " : "a pair in ") +
               t.Unit(step.units.front());
    }
    const std::string values =
        "the " + t.Symbol(std::countr_zero(step.values) + 1) + "s of " + t.Unit(step.units[0]);
    return links.empty() ? values + " lie in " + t.Unit(step.units[1])
                         : lead + values + " only in " + t.Unit(step.units[1]);
}

// What a branch step takes away, the cells that lose the same values named together: "row 1,
// columns 4 and 5 would lose 3 and 4 and row 1, column 6 would lose 3".
std::string BranchStepRemoval(const Teller& t, const Step& step) {
    std::vector<std::string> parts;
    std::vector<bool> told(step.eliminations.size(), false);
    for (std::size_t i = 0; i < step.eliminations.size(); ++i) {
        if (told[i]) {
            continue;
        }
        std::vector<int> cells;
        for (std::size_t j = i; j < step.eliminations.size(); ++j) {
            if (step.eliminations[j].values == step.eliminations[i].values) {
                cells.push_back(step.eliminations[j].cell);
                told[j] = true;
            }
        }
        parts.push_back(CellList(t.board.geometry(), cells) + " would lose " +
                        ValueList(step.eliminations[i].values, t.numbersMode));
    }
    return JoinedList(parts);
}

// The branch steps of a dynamic or nested forcing chain in its summary: the one step with its unit
// ("a pair in box 7"), or several counted by kind ("2 pairs", "a locked candidate", "3 inner
// chains"; "6 steps beyond singles" where there are three kinds), for one list with the
// placements.
std::vector<std::string> BranchStepsBriefly(const Teller& t, const std::vector<Step>& steps) {
    if (steps.size() == 1) {
        const Step& step = steps.front();
        if (IsInnerChain(step)) {
            return {"an inner chain"};
        }
        return {IsPair(step) ? (step.technique == Technique::HiddenPair ? "a hidden pair in "
                                                                        : "a pair in ") +
                                   t.Unit(step.units.front())
                             : "a locked candidate in " + t.Unit(step.units.front())};
    }
    const auto pairs = std::count_if(steps.begin(), steps.end(), IsPair);
    const auto inner = std::count_if(steps.begin(), steps.end(), IsInnerChain);
    const auto locked = static_cast<std::ptrdiff_t>(steps.size()) - pairs - inner;
    auto counted = [](std::ptrdiff_t count, const std::string& one, const std::string& many) {
        return count == 1 ? one : std::to_string(count) + " " + many;
    };
    std::vector<std::string> kinds;
    if (pairs) {
        kinds.push_back(counted(pairs, "a pair", "pairs"));
    }
    if (locked) {
        kinds.push_back(counted(locked, "a locked candidate", "locked candidates"));
    }
    if (inner) {
        kinds.push_back(counted(inner, "an inner chain", "inner chains"));
    }
    // Three kinds besides the placements make a summary longer than the lines under the grid hold;
    // the walk tells each step.
    if (kinds.size() > 2) {
        return {std::to_string(steps.size()) + " steps beyond singles"};
    }
    return kinds;
}

// What makes a branch's placement a single on the board as the branch has it so far: the earlier
// links that leave the cell only its value ("links 2 and 4 leave it only 3") or leave the value no
// other place in a unit ("link 3 leaves 8 no other place in row 2"); the single alone where the
// starting board had it already.
std::string SingleReason(const Teller& t, const LinkCauses& causes, const ChainLink& link) {
    const Board& branch = causes.branch();
    const std::vector<int> links = causes.OfSingle(link);
    const std::string symbol = t.Symbol(link.value);
    if (branch.candidates(link.cell) == ValueBit(link.value)) {
        return links.empty() ? "the only symbol left there"
                             : LinksLeave(links) + "it only " + symbol;
    }
    const std::string unit = t.Unit(SingleUnit(branch, link.cell, link.value));
    return links.empty() ? "the only place for " + symbol + " in " + unit
                         : LinksLeave(links) + symbol + " no other place in " + unit;
}

// The branch step a chain's off links from `at` on stand for: the one the branch gives there when
// they are its removals, else the inner chain that removes the one link at `at`.
Step BranchStepAt(const Board& branch, const std::vector<ChainLink>& chain, std::size_t at) {
    const std::size_t left = chain.size() - at;
    if (std::optional<Step> step = FindBranchStep(branch)) {
        const std::vector<ChainLink> removed = RemovedLinks(*step);
        if (removed.size() <= left &&
            IsBranchStep(branch,
                         {chain.begin() + static_cast<std::ptrdiff_t>(at),
                          chain.begin() + static_cast<std::ptrdiff_t>(at + removed.size())})) {
            return *step;
        }
    }
    return RemovalOf({chain[at].cell, chain[at].value, true}, Technique::ForcingChain);
}

// Why an inner chain's candidate goes: "were it 5, 4 placements would follow and row 2 would have
// no place for 3", its own forcing chain told in brief.
std::string InnerChainReason(const Teller& t, const Board& branch, const Step& inner) {
    const ChainLink& supposition = inner.chain.front();
    Board tried = branch;
    tried.Place(supposition.cell, supposition.value);
    const std::size_t placements = FollowSingles(tried, tried.geometry().cells()).placements.size();
    // The inner chain was taken because singles contradict its supposition.
    const std::string end = ContradictionText(t, LinkCauses(tried), *FindContradiction(tried));
    const std::string follow = placements == 0
                                   ? ""
                                   : std::to_string(placements) +
                                         (placements == 1 ? " placement" : " placements") +
                                         " would follow and ";
    return "were it " + t.Symbol(supposition.value) + ", " + follow + end +
           " (an inner forcing chain)";
}

// The supposition's placements retold in order, each with what makes it a single on the board as
// the earlier ones left it, and what the board runs into at the end. A nested chain's branch steps
// are told each in one numbered sentence, their removals drawn under its number.
ChainTelling ForcingTelling(const Teller& t, const Step& step, const std::string& removed) {
    LinkCauses causes(t.board);
    const ChainLink& supposition = step.chain.front();
    causes.Place(supposition, 1);
    ChainTelling telling;
    telling.walk.push_back(t.Supposition(supposition));
    telling.drawing.Marks.push_back(MarkOf(supposition, 1));
    std::size_t placements = 0;
    std::vector<Step> branchSteps;
    for (std::size_t i = 1; i < step.chain.size();) {
        const ChainLink& link = step.chain[i];
        const int number = static_cast<int>(telling.walk.size()) + 1;
        if (!link.on) {
            // The finder took the branch step the board gives here, so asking again meets it;
            // where it gives none, or another, the link is a nested chain's inner chain.
            const Step branchStep = BranchStepAt(causes.branch(), step.chain, i);
            telling.walk.push_back(Teller::Numbered(
                number, BranchStepRemoval(t, branchStep),
                IsInnerChain(branchStep) ? InnerChainReason(t, causes.branch(), branchStep)
                                         : BranchStepReason(t, causes, branchStep)));
            for (const ChainLink& removal : RemovedLinks(branchStep)) {
                telling.drawing.Marks.push_back(MarkOf(removal, number));
                ++i;
            }
            causes.Apply(branchStep, number);
            branchSteps.push_back(branchStep);
            continue;
        }
        telling.walk.push_back(
            Teller::Numbered(number, t.Holding(link, "would be"), SingleReason(t, causes, link)));
        telling.drawing.Marks.push_back(MarkOf(link, number));
        causes.Place(link, number);
        ++placements;
        ++i;
    }
    const Contradiction contradiction = *FindContradiction(causes.branch());
    const std::string end = ContradictionText(t, causes, contradiction);
    telling.walk.push_back("Then " + end + ", so " + removed + ".");
    telling.drawing.End = contradiction.cell >= 0 ? contradiction.cell : step.chain.back().cell;
    const std::string leaving = contradiction.cell >= 0
                                    ? "leaving " + t.Cell(contradiction.cell) + " with nothing"
                                    : "leaving no place for " + t.Symbol(contradiction.value) +
                                          " in " + t.Unit(contradiction.unit);
    std::vector<std::string> moves;
    if (placements > 0) {
        moves.push_back(std::to_string(placements) +
                        (placements == 1 ? " placement" : " placements"));
    }
    if (!branchSteps.empty()) {
        for (std::string& kind : BranchStepsBriefly(t, branchSteps)) {
            moves.push_back(std::move(kind));
        }
    }
    const std::size_t moveCount = placements + branchSteps.size();
    telling.summary =
        "If " + t.Holding(supposition, "were") + ", " +
        (moveCount == 0 ? leaving
                        : JoinedList(moves) +
                              (moveCount == 1 ? " follows, " : " follow, the last ") + leaving) +
        ", so " + removed;
    return telling;
}

// The places of a unit forcing chain within their unit: "columns 2, 5 or 9" in a row, "rows 1 or
// 4" in a column, each cell named in a box.
std::string PlacesInUnit(const Teller& t, const Step& step) {
    const GridGeometry& geometry = t.board.geometry();
    const GridGeometry::UnitKind kind = geometry.unitKind(step.units.front());
    if (kind == GridGeometry::UnitKind::Box) {
        std::vector<std::string> cells;
        for (const ChainLink& supposition : step.chain) {
            cells.push_back(t.Cell(supposition.cell));
        }
        return JoinedList(cells, " or ");
    }
    const bool row = kind == GridGeometry::UnitKind::Row;
    std::vector<int> numbers;
    for (const ChainLink& supposition : step.chain) {
        numbers.push_back(
            (row ? geometry.columnOf(supposition.cell) : geometry.rowOf(supposition.cell)) + 1);
    }
    return LinesNumbered(!row, std::move(numbers), " or ");
}

// Each supposition of a cell or unit forcing chain followed by its branch's placements, each with
// what makes it a single on the board as that branch has it so far, the branches numbered on from
// one another, then the conclusion they share: `conclusion` ("row 5, column 5 would be 7, so it is
// 7"). The marks carry the walk's numbers, so a cell two branches place is marked once for each.
ChainTelling SuppositionSetTelling(const Teller& t, const Step& step,
                                   const std::string& conclusion) {
    const ChainLink& first = step.chain.front();
    const bool cell = step.technique == Technique::CellForcingChain;
    std::vector<std::string> values;
    for (const ChainLink& supposition : step.chain) {
        values.push_back(t.Symbol(supposition.value));
    }
    // "Whichever of 1 or 2 row 1, column 1 holds, ", "Wherever 5 goes in row 1 (columns 1 or 5), "
    // in the summary; the walk, which has told each supposition, leaves out the list.
    auto lead = [&](bool listed) {
        if (cell) {
            return "Whichever " + (listed ? "of " + JoinedList(values, " or ") + " " : "") +
                   t.Cell(first.cell) + " holds, ";
        }
        return "Wherever " + t.Symbol(first.value) + " goes in " + t.Unit(step.units.front()) +
               (listed ? " (" + PlacesInUnit(t, step) + ")" : "") + ", ";
    };
    ChainTelling telling;
    telling.summary = lead(true) + conclusion;
    for (std::size_t i = 0; i < step.chain.size(); ++i) {
        const ChainLink& supposition = step.chain[i];
        LinkCauses causes(t.board);
        const int first = static_cast<int>(telling.walk.size()) + 1;
        causes.Place(supposition, first);
        telling.drawing.Marks.push_back(MarkOf(supposition, first));
        telling.walk.push_back(Teller::Numbered(
            first, (i == 0 ? "suppose " : "suppose instead ") + t.Holding(supposition, "were"),
            ""));
        for (const ChainLink& link : step.branches[i]) {
            const int number = static_cast<int>(telling.walk.size()) + 1;
            telling.drawing.Marks.push_back(MarkOf(link, number));
            telling.walk.push_back(Teller::Numbered(number, t.Holding(link, "would be"),
                                                    SingleReason(t, causes, link)));
            causes.Place(link, number);
        }
    }
    telling.walk.push_back(lead(false) + conclusion + ".");
    telling.drawing.End = step.placedCell >= 0 ? step.placedCell : step.eliminations.front().cell;
    return telling;
}

} // namespace

ChainTelling TellChain(const Board& board, const Step& step, const RemovalWords& removed,
                       bool numbersMode) {
    const Teller teller{board, numbersMode};
    switch (step.technique) {
    case Technique::SimpleColouring:
    case Technique::Medusa:
        return ColouringTelling(teller, step, removed);
    case Technique::ForcingChain:
    case Technique::DynamicForcingChain:
    case Technique::NestedForcingChain:
        return ForcingTelling(teller, step, removed.named);
    case Technique::CellForcingChain:
    case Technique::UnitForcingChain:
        return SuppositionSetTelling(teller, step, removed.named);
    default:
        return AlternatingTelling(teller, step, removed);
    }
}

} // namespace game::inline engine::inline hints::inline words
