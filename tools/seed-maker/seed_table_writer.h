// Writing the game's built-in seed table.

#pragma once

#include <ostream>

namespace tools::inline seed_maker {

// Makes the seed grids of all nine lists (the same every run), writes the game's seed table source
// to `source` and a line per seed (list, clues, grade) to `report`.
void WriteSeedTable(std::ostream& source, std::ostream& report);

} // namespace tools::inline seed_maker
