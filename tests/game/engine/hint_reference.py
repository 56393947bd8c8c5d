#!/usr/bin/env python3
"""Finds the grids of hint_golden_test.cpp and prints the step each one starts with.

An independent model of the human techniques, written from their rules and not from the C++
code: candidates from the filled cells only; the simplest technique first (naked single, hidden
single, locked candidates, naked and hidden pairs, triples, X-wing, swordfish, XY-wing); within a
technique cells and units in reading order (rows, then columns, then boxes), values ascending,
subsets in lexicographic order. The search for grids starts from the game's stored Hard and
Medium seeds (and, when given, the staged Hard and Devilish stored puzzles): it fills forced cells
with singles until none is left, prints the position when its first step is a technique not yet
seen, and otherwise places one more answer and carries on. The triples, the swordfish, the X-wing
on columns and the 8 x 8 claim came from the seed maker's generated puzzles walked the same way;
`step` confirms the first step of each.

The test's sentences were written from the printed steps and checked by hand on the grids.

    hint_reference.py find [F]      prints one grid per technique (F: a staged Book1 folder of
                                    stored puzzles, searched after the seeds)
    hint_reference.py step N a b G  prints the first step of grid G (size N, boxes a x b)
"""

import itertools
import re
import sys


class Shape:
    def __init__(self, n, bw, bh):
        self.n, self.bw, self.bh = n, bw, bh
        cells = range(n * n)
        rows = [[c for c in cells if c // n == r] for r in range(n)]
        cols = [[c for c in cells if c % n == k] for k in range(n)]
        stacks = n // bw
        boxes = [[c for c in cells if (c // n) // bh * stacks + (c % n) // bw == b]
                 for b in range(n)]
        self.units = rows + cols + boxes
        self.peers = [sorted({p for u in self.units if c in u for p in u} - {c}) for c in cells]


def candidates(shape, values):
    full = set(range(1, shape.n + 1))
    return [set() if values[c] else full - {values[p] for p in shape.peers[c]}
            for c in range(shape.n * shape.n)]


def naked_single(shape, values, cand):
    for c, s in enumerate(cand):
        if not values[c] and len(s) == 1:
            return ("naked single", c, min(s))
    return None


def hidden_single(shape, values, cand):
    for u, unit in enumerate(shape.units):
        for v in range(1, shape.n + 1):
            where = [c for c in unit if v in cand[c]]
            if len(where) == 1:
                return ("hidden single", where[0], v, u)
    return None


def locked(shape, values, cand):
    n = shape.n
    for u, unit in enumerate(shape.units):
        for v in range(1, n + 1):
            where = [c for c in unit if v in cand[c]]
            if len(where) < 2:
                continue
            for o, other in enumerate(shape.units):
                if o == u or not all(c in other for c in where):
                    continue
                gone = [c for c in other if c not in unit and v in cand[c]]
                if gone:
                    kind = "pointing" if u >= 2 * n else "claiming"
                    return (kind, v, u, o, where, gone)
    return None


def subsets(shape, values, cand, k):
    for u, unit in enumerate(shape.units):
        open_ = [c for c in unit if not values[c]]
        if len(open_) <= k:
            continue
        for pick in itertools.combinations(open_, k):
            together = set().union(*(cand[c] for c in pick))
            if len(together) != k:
                continue
            gone = [(c, sorted(cand[c] & together)) for c in open_
                    if c not in pick and cand[c] & together]
            if gone:
                return ("naked", k, u, pick, sorted(together), gone)
        present = [v for v in range(1, shape.n + 1) if any(v in cand[c] for c in open_)]
        for pick in itertools.combinations(present, k):
            where = [c for c in open_ if cand[c] & set(pick)]
            if len(where) != k:
                continue
            gone = [(c, sorted(cand[c] - set(pick))) for c in where if cand[c] - set(pick)]
            if gone:
                return ("hidden", k, u, where, list(pick), gone)
    return None


def fish(shape, values, cand, k):
    n = shape.n
    for v in range(1, n + 1):
        for orientation in (0, 1):
            def at(line, across):
                return line * n + across if orientation == 0 else across * n + line
            lines = []
            for line in range(n):
                spots = {a for a in range(n) if v in cand[at(line, a)]}
                if 2 <= len(spots) <= k:
                    lines.append((line, spots))
            for pick in itertools.combinations(lines, k):
                covered = set().union(*(s for _, s in pick))
                if len(covered) != k:
                    continue
                base = {line for line, _ in pick}
                gone = [at(line, a) for line in range(n) if line not in base
                        for a in sorted(covered) if v in cand[at(line, a)]]
                if gone:
                    return ("fish", k, v, "rows" if orientation == 0 else "columns",
                            sorted(base), sorted(covered), gone)
    return None


def xy_wing(shape, values, cand):
    def pair(c):
        return not values[c] and len(cand[c]) == 2
    for pivot in range(shape.n * shape.n):
        if not pair(pivot):
            continue
        for a in shape.peers[pivot]:
            if not pair(a) or len(cand[a] & cand[pivot]) != 1:
                continue
            z = cand[a] - cand[pivot]
            for b in shape.peers[pivot]:
                if b == a or not pair(b) or cand[b] != (cand[pivot] - cand[a]) | z or \
                        b in shape.peers[a]:
                    continue
                zv = min(z)
                gone = [c for c in shape.peers[a]
                        if c not in (b, pivot) and c in shape.peers[b] and zv in cand[c]]
                if gone:
                    return ("xy-wing", pivot, a, b, zv, gone)
    return None


def first_step(shape, values):
    cand = candidates(shape, values)
    for find in (naked_single, hidden_single, locked,
                 lambda s, v, c: subsets(s, v, c, 2), lambda s, v, c: subsets(s, v, c, 3),
                 lambda s, v, c: fish(s, v, c, 2), lambda s, v, c: fish(s, v, c, 3), xy_wing):
        step = find(shape, values, cand)
        if step:
            return step
    return None


def name(shape, c):
    return f"r{c // shape.n + 1}c{c % shape.n + 1}"


def technique(step):
    if step[0] in ("naked", "hidden"):
        return f"{step[0]} {'pair' if step[1] == 2 else 'triple'}"
    if step[0] == "fish":
        return "x-wing" if step[1] == 2 else "swordfish"
    return step[0]


def stored_seeds(level):
    text = open(__file__.replace("tests/game/engine/hint_reference.py",
                                 "game/engine/stored_seed_table.cpp")).read()
    block = text.split(f"t[{level}].count")[1].split(".count")[0]
    return re.findall(r'"([0-9a-i]{81})"', block)


def stored_puzzles(folder):
    """The seeds of the fixed-pack edition's 9 x 9 Hard and Devilish stored puzzles."""
    import glob
    seeds = []
    for path in sorted(glob.glob(folder + "/sk9[HN]*.dat")):
        text = open(path).read()
        solution = re.findall(r'"(\d)"', text.split("*SOLUTION=")[1].split("*PROBLEM=")[0])
        problem = re.findall(r'"([\d*])"', text.split("*PROBLEM=")[1].split("*PROGRESS=")[0])
        seeds.append("".join(p if p != "*" else chr(96 + int(s))
                             for s, p in zip(solution, problem)))
    return seeds


def find(folder):
    shape = Shape(9, 3, 3)
    wanted = ["pointing", "claiming", "naked pair", "hidden pair", "naked triple",
              "hidden triple", "x-wing", "swordfish", "xy-wing"]
    found = {}
    seeds = stored_seeds("CLASSIC_HARD") + stored_seeds("CLASSIC_MEDIUM")
    for seed in seeds + (stored_puzzles(folder) if folder else []):
        if len(found) == len(wanted):
            break
        solution = [int(ch) if ch.isdigit() else ord(ch) - 96 for ch in seed]
        for start in range(81):
            values = [int(ch) if ch.isdigit() else 0 for ch in seed]
            order = [(start + i * 7) % 81 for i in range(81)]
            while 0 in values:
                step = first_step(shape, values)
                if step and step[0] in ("naked single", "hidden single"):
                    values[step[1]] = step[2]
                    continue
                if step and technique(step) not in found:
                    found[technique(step)] = ("".join(str(v) if v else "." for v in values), step)
                values[next(c for c in order if not values[c])] = \
                    solution[next(c for c in order if not values[c])]
    for t in wanted:
        if t in found:
            print(t, found[t][0], found[t][1])


if __name__ == "__main__":
    if sys.argv[1] == "find":
        find(sys.argv[2] if len(sys.argv) > 2 else None)
    else:
        n, bw, bh, grid = int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
        print(first_step(Shape(n, bw, bh), [0 if ch == "." else int(ch) for ch in grid]))
