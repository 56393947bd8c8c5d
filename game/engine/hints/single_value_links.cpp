// Places of a value in a unit, its strong links, and the cells that see both ends of one.
#include "game/engine/hints/single_value_links.h"

#include <algorithm>

namespace game::inline engine::inline hints {

// Cells come in the order geometry.unit lists them, and only the candidate bit is tested.
std::vector<int> PlacesIn(const Board& board, int unit, ValueSet bit) {
    std::vector<int> places;
    for (int cell : board.geometry().unit(unit)) {
        if (board.candidates(cell) & bit) {
            places.push_back(cell);
        }
    }
    return places;
}

// A unit with zero, one, or three or more places makes no link.
std::vector<StrongLink> StrongLinksOf(const Board& board, ValueSet bit) {
    std::vector<StrongLink> links;
    const int units = static_cast<int>(board.geometry().units().size());
    for (int unit = 0; unit < units; ++unit) {
        const std::vector<int> places = PlacesIn(board, unit, bit);
        if (places.size() != 2) {
            continue;
        }
        // The test matches a and b in order. So a pair met again in a later unit, such as a row
        // and then a box, is dropped only when both units list it the same way round.
        const bool known = std::any_of(links.begin(), links.end(), [&](const StrongLink& link) {
            return link.a == places[0] && link.b == places[1];
        });
        if (!known) {
            links.push_back({unit, places[0], places[1]});
        }
    }
    return links;
}

// Every link is entered at both ends. Cells in no link keep an empty list, which simple colouring
// uses to skip them.
std::vector<std::vector<int>> StrongPartners(const Board& board, ValueSet bit) {
    std::vector<std::vector<int>> partners(board.geometry().cells());
    for (const StrongLink& link : StrongLinksOf(board, bit)) {
        partners[link.a].push_back(link.b);
        partners[link.b].push_back(link.a);
    }
    return partners;
}

// a and b are left out by identity. Any other cell must still hold the bit as well as see both
// ends.
std::vector<Elimination> SeeingBoth(const Board& board, int a, int b, ValueSet bit) {
    const GridGeometry& geometry = board.geometry();
    std::vector<Elimination> gone;
    for (int cell = 0; cell < geometry.cells(); ++cell) {
        if (cell != a && cell != b && (board.candidates(cell) & bit) && geometry.Sees(cell, a) &&
            geometry.Sees(cell, b)) {
            gone.push_back({cell, bit});
        }
    }
    return gone;
}

} // namespace game::inline engine::inline hints
