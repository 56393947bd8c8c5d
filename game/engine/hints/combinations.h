// Walking the k-item combinations of n items, for the subsets and fish, which pick cells or lines
// in groups.
#pragma once

#include <functional>
#include <vector>

namespace game::inline engine::inline hints {

// Calls `visit` with every combination of `k` items of 0..count-1, in lexicographic order; stops
// and returns true when `visit` does.
bool VisitCombinations(int count, int k, const std::function<bool(const std::vector<int>&)>& visit);

} // namespace game::inline engine::inline hints
