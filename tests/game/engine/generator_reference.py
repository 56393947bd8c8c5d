#!/usr/bin/env python3
"""Works out the puzzles that generator_golden_test.cpp expects.

An independent model of the puzzle generator, written from its rules and not from the C++ code:
SplitMix64 from the game's fixed start state, r = top 53 bits / 2^53, RandomInt(n) = floor(r * n)
in double arithmetic, then the seed pick, 101 relabelling swaps, 11 row swaps inside bands,
11 column swaps inside stacks, 6 band swaps, 6 stack swaps and, for square boxes only, a
transposition on RandomInt(2) == 1. Each request starts from a fresh generator advanced by the
given number of menu-timer draws (RandomInt(100) each).

Run it to print the expected puzzles; the test's table must match its output.
"""

MASK = (1 << 64) - 1
START = 0x5EED0F6121D1A4C


class SplitMix64:
    def __init__(self):
        self.state = START

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & MASK
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
        z ^= z >> 31
        return (z >> 11) * 2.0**-53

    def random_int(self, n):
        return int(self.next() * n)


# The test's own seed lists (two seeds each), one per grid size: size, box width, box height.
REQUESTS = [
    # label, level, folder, size, across, down, menu ticks, seeds
    ("Classic", "M", "Book1", 9, 3, 3, 0, [
        "fe9h23gd1db7ia5c86hac4gfbeii6a53hdbgedh7ibf1c7c2fd189e38eb6i17daid3hge62bgf1edich",
        "gfdacbih5c1hfeid279e2dgh16ch4179e63b2cghd6eaie9fcb1gd8a8c56gbi44beiach7f67ib8dcea",
    ]),
    ("Eight", "M", "Book2", 8, 4, 2, 2, [
        "37dafehb6bhe4gcaeha7bd6cdf23e1gh21gdh3efh5cfgba4gcfb1hd5ad5h3f2g",
        "hd5c71fb6gba8cdebfdha53ge3a7bfhddb7fehac3ahe4bg6ghc2fd5a1e6dcg2h",
    ]),
    ("Mini", "E", "Book3", 6, 3, 2, 0, [
        "fc14e245b31fed3fbaab6ec4c1d2f5bfead3",
        "1c5fbd62dae3efcb4ad12cf5bea43fcd6e12",
    ]),
    ("Junior", "E", "Book4", 4, 2, 2, 5, [
        "4bcac1bdacd2b413",
        "3bad41cbad2cb3d1",
    ]),
]


def value(ch):
    return ord(ch) - ord("0") if ch.isdigit() else ord(ch) - ord("a") + 1


def check_valid(cells, size, across, down):
    values = [value(c) for c in cells]
    units = []
    for u in range(size):
        units.append([values[u * size + i] for i in range(size)])
        units.append([values[i * size + u] for i in range(size)])
        top = u // (size // across) * down
        left = u % (size // across) * across
        units.append([values[(top + i // across) * size + left + i % across] for i in range(size)])
    assert all(sorted(unit) == list(range(1, size + 1)) for unit in units), cells


def generate(random, seeds, size, across, down):
    trace = []
    index = random.random_int(len(seeds))
    trace.append(f"seed {index}")
    work = list(seeds[index])

    perm = list(range(size))
    for _ in range(101):
        a = random.random_int(size - 1)
        b = random.random_int(size - 1)
        perm[a], perm[b] = perm[b], perm[a]
    trace.append("perm " + " ".join(str(p + 1) for p in perm))
    for k, ch in enumerate(work):
        if ch.isdigit():
            work[k] = chr(ord("1") + perm[ord(ch) - ord("1")])
        else:
            work[k] = chr(ord("a") + perm[ord(ch) - ord("a")])

    def swap_rows(r1, r2):
        for c in range(size):
            work[r1 * size + c], work[r2 * size + c] = work[r2 * size + c], work[r1 * size + c]

    def swap_columns(c1, c2):
        for r in range(size):
            work[r * size + c1], work[r * size + c2] = work[r * size + c2], work[r * size + c1]

    bands, stacks = size // down, size // across
    for _ in range(11):
        band = random.random_int(bands) * down
        r1 = random.random_int(down)
        r2 = random.random_int(down)
        swap_rows(band + r1, band + r2)
    for _ in range(11):
        stack = random.random_int(stacks) * across
        c1 = random.random_int(across)
        c2 = random.random_int(across)
        swap_columns(stack + c1, stack + c2)
    for _ in range(6):
        b1 = random.random_int(bands) * down
        b2 = random.random_int(bands) * down
        for r in range(down):
            swap_rows(b1 + r, b2 + r)
    for _ in range(6):
        s1 = random.random_int(stacks) * across
        s2 = random.random_int(stacks) * across
        for c in range(across):
            swap_columns(s1 + c, s2 + c)
    if across == down:
        transposed = random.random_int(2) == 1
        trace.append("transposed" if transposed else "not transposed")
        if transposed:
            copy = list(work)
            for r in range(size):
                for c in range(size):
                    work[r * size + c] = copy[c * size + r]
    return "".join(work), trace


def main():
    for label, level, folder, size, across, down, ticks, seeds in REQUESTS:
        for seed in seeds:
            check_valid(seed, size, across, down)
        random = SplitMix64()
        for _ in range(ticks):
            random.random_int(100)
        puzzle, trace = generate(random, seeds, size, across, down)
        check_valid(puzzle, size, across, down)
        print(f"{label} {level} {folder} after {ticks} ticks: {', '.join(trace)}")
        print(f'    "{puzzle}"')


if __name__ == "__main__":
    main()
