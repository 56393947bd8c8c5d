// The combinations of k of n items, chosen recursively in lexicographic order.
#include "game/engine/hints/combinations.h"

namespace game::inline engine::inline hints {

bool VisitCombinations(int count, int k,
                       const std::function<bool(const std::vector<int>&)>& visit) {
    std::vector<int> chosen;
    std::function<bool(int)> step = [&](int start) {
        if (static_cast<int>(chosen.size()) == k) {
            return visit(chosen);
        }
        for (int i = start; i < count; ++i) {
            chosen.push_back(i);
            if (step(i + 1)) {
                return true;
            }
            chosen.pop_back();
        }
        return false;
    };
    return step(0);
}

} // namespace game::inline engine::inline hints
