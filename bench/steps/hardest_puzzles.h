// The hardest set of the hints-followed benchmark: public puzzles known as the hardest, written
// out from the well-known lists they were published in (the top-95 list, the "hardest" list of
// 2006, the players' forum's list of the hardest and the puzzles the papers printed). They were
// written from memory, so a puzzle may differ from its published form by a clue; each was kept only
// once the project's own solution counter (CountSolutions) found exactly one answer, and the
// benchmark checks that again before following it. Four remembered ones failed that check and were
// left out: "Golden Nugget" (not 81 cells as remembered), "Platinum Blonde" (no answer),
// "Champagne" (not 81 cells) and "Cheese" (two answers).
#pragma once

namespace bench::inline steps {

struct HardestPuzzle {
    const char* name;
    const char* source;
    const char* clues; // reading order, '.' for an empty cell
};

inline constexpr HardestPuzzle HARDEST_PUZZLES[] = {
    {"arto-inkala-2010", "Arto Inkala's puzzle published in 2010 as the world's hardest",
     "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4.."},
    {"ai-escargot", "\"AI Escargot\", Arto Inkala, 2006",
     "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3.."},
    {"easter-monster", "\"Easter Monster\", the players' forum, 2007",
     "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1"},
    {"hardest-a", "the \"hardest\" list of 2006",
     "..53.....8......2..7..1.5..4....53...1..7...6..32...8..6.5....9..4....3......97.."},
    {"hardest-b", "the \"hardest\" list of 2006",
     "12.3....435....1....4........54..2..6...7.........8.9...31..5.......9.7.....6...8"},
    {"hardest-c", "the \"hardest\" list of 2006",
     "85...24..72......9..4.........1.7..23.5...9...4...........8..7..17..........36.4."},
    {"hardest-d", "the \"hardest\" list of 2006",
     "12..4......5.69.1...9...5.........7.7...52.9..3......2.9.6...5.4..9..8.1..3...9.4"},
    {"hardest-e", "the \"hardest\" list of 2006",
     "...57..3.1......2.7...234......8...4..7..4...49....6.5.42...3.....7..9....18....."},
    {"hardest-f", "the \"hardest\" list of 2006",
     "7..1523........92....3.....1....47.8.......6............9...5.6.4.9.7...8....6.1."},
    {"hardest-g", "the \"hardest\" list of 2006",
     "1...34.8....8..5....4.6..21.18......3..1.2..6......81.52..7.9....6..9....9.64...2"},
    {"hardest-h", "the \"hardest\" list of 2006",
     "...92......68.3...19..7...623..4.1....1...7....8.3..297...8..91...5.72......64..."},
    {"hardest-i", "the \"hardest\" list of 2006",
     ".6.5.4.3.1...9...8.........9...5...6.4.6.2.7.7...4...5.........4...8...1.5.2.3.4."},
    {"hardest-j", "the \"hardest\" list of 2006",
     "7.....4...2..7..8...3..8.799..5..3...6..2..9...1.97..6...3..9...3..4..6...9..1.35"},
    {"hardest-k", "the \"hardest\" list of 2006",
     "....7..2.8.......6.1.2.5...9.54....8.........3....85.1...3.2.8.4.......9.7..6...."},
    {"top95-1", "the top-95 list, puzzle 1",
     "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......"},
    {"top95-2", "the top-95 list, puzzle 2",
     "52...6.........7.13...........4..8..6......5...........418.........3..2...87....."},
    {"top95-3", "the top-95 list, puzzle 3",
     "6.....8.3.4.7.................5.4.7.3..2.....1.6.......2.....5.....8.6......1...."},
    {"top95-4", "the top-95 list, puzzle 4",
     "48.3............71.2.......7.5....6....2..8.............1.76...3.....4......5...."},
    {"top95-5", "the top-95 list, puzzle 5",
     "....14....3....2...7..........9...3.6.1.............8.2.....1.4....5.6.....7.8..."},
    {"top95-6", "the top-95 list, puzzle 6",
     "......52..8.4......3...9...5.1...6..2..7........3.....6...1..........7.4.......3."},
    {"top95-7", "the top-95 list, puzzle 7",
     "6.2.5.........3.4..........43...8....1....2........7..5..27...........81...6....."},
    {"top95-8", "the top-95 list, puzzle 8",
     ".524.........7.1..............8.2...3.....6...9.5.....1.6.3...........897........"},
    {"top95-9", "the top-95 list, puzzle 9",
     "6.2.5.........4.3..........43...8....1....2........7..5..27...........81...6....."},
    {"top95-10", "the top-95 list, puzzle 10",
     ".923.........8.1...........1.7.4...........658.........6.5.2...4.....7.....9....."},
    {"top95-11", "the top-95 list, puzzle 11",
     "6..3.2....5.....1..........7.26............543.........8.15........4.2........7.."},
    {"top95-12", "the top-95 list, puzzle 12",
     ".6.5.1.9.1...9..539....7....4.8...7.......5.8.817.5.3.....5.2............76..8..."},
    {"top95-13", "the top-95 list, puzzle 13",
     "..5...987.4..5...1..7......2...48....9.1.....6..2.....3..6..2.......9.7.......5.."},
    {"top95-14", "the top-95 list, puzzle 14",
     "3.6.7...........518.........1.4.5...7.....6.....2......2.....4.....8.3.....5....."},
    {"top95-15", "the top-95 list, puzzle 15",
     "1.....3.8.7.4..............2.3.1...........958.........5.6...7.....8.2...4......."},
    {"kolk", "the forum's list of the hardest, known there as \"Kolk\"",
     "..............3.85..1.2.......5.7.....4...1...9.......5......73..2.1........4...9"},
    {"red-dwarf", "the forum's list of the hardest, known there as \"Red Dwarf\"",
     "12.3.....4.....3....3.5......42..5......8...9.6...5.7...15..2......9..6......7..8"},
    {"discrepancy", "the forum's list of the hardest, known there as \"Discrepancy\"",
     "12.4..3..3...1..5...6...1..7...9.....4.6.3.....3..2...5...8.7....7.....5.......98"},
};

} // namespace bench::inline steps
