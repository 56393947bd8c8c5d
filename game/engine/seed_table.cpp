#include "game/engine/seed_table.h"

namespace gridlark {

SeedListId SeedListFor(const std::string& levelCode, const std::string& folder) {
    if (folder == "Book2") {
        return levelCode == "M" ? EIGHT_MEDIUM : EIGHT_EASY;
    }
    if (folder == "Book3") {
        return levelCode == "M" ? MINI_MEDIUM : MINI_EASY;
    }
    if (folder == "Book4") {
        return JUNIOR;
    }
    if (levelCode == "M") {
        return CLASSIC_MEDIUM;
    }
    if (levelCode == "H") {
        return CLASSIC_HARD;
    }
    if (levelCode == "N") {
        return CLASSIC_DEVILISH;
    }
    return CLASSIC_EASY;
}

SeedGeometry SeedListGeometry(SeedListId list) {
    switch (list) {
    case EIGHT_EASY:
    case EIGHT_MEDIUM:
        return {8, 4, 2};
    case MINI_EASY:
    case MINI_MEDIUM:
        return {6, 3, 2};
    case JUNIOR:
        return {4, 2, 2};
    default:
        return {9, 3, 3};
    }
}

} // namespace gridlark
