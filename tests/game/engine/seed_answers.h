#pragma once

#include "game/engine/seed_table.h"
#include "tests/game/engine/grid_shapes.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace game::inline engine::test {

// A stored seed as a puzzle: its clues and its answer, one character per cell in reading order.
struct Seed {
    Shape shape;
    std::string clues;    // digits and '.'
    std::string solution; // digits
};

inline std::vector<Seed> SeedsOf(std::initializer_list<game::SeedListId> lists) {
    std::vector<Seed> seeds;
    for (game::SeedListId id : lists) {
        const game::GridShape g = game::SeedListShape(id);
        const game::SeedList& list = game::StoredSeedTable()[id];
        for (int i = 0; i < list.count; ++i) {
            Seed seed{{g.size, g.boxWidth, g.boxHeight}, "", ""};
            for (const char* c = list.seeds[i]; *c; ++c) {
                const bool clue = *c >= '1' && *c <= '9';
                seed.clues += clue ? *c : '.';
                seed.solution += clue ? *c : static_cast<char>(*c - 'a' + '1');
            }
            seeds.push_back(seed);
        }
    }
    return seeds;
}

} // namespace game::inline engine::test
