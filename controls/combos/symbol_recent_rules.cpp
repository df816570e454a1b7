/*
 * Computes which recent symbols a combo shows and how a choice reorders them, working on copies so
 * the caller's list stays untouched.
 */
#include "controls/combos/symbol_recent_rules.h"

#include <algorithm>

namespace KorvaneWpfControls {

std::vector<int> SymbolRecentRules::Shown(const std::vector<int>& list, int maxCount) {
    if (maxCount <= 0)
        return {};
    return {list.begin(), list.begin() + std::min<std::ptrdiff_t>(std::ptrdiff_t(list.size()), maxCount)};
}

std::vector<int> SymbolRecentRules::AfterChoice(const std::vector<int>& list, int id, int maxCount) {
    // The order stays, but a list longer than `maxCount` is still cut.
    if (!list.empty() && list.front() == id)
        return Shown(list, maxCount);
    // With {7, 3, 9}, a choice of 9 and a `maxCount` of 2, this builds {9, 7, 3} and returns {9,
    // 7}.
    std::vector<int> result{id};
    for (int entry : list)
        if (entry != id)
            result.push_back(entry);
    return Shown(result, maxCount);
}

bool SymbolRecentRules::HasSeparator(const std::vector<int>& list, int maxCount) {
    return !Shown(list, maxCount).empty();
}

} // namespace KorvaneWpfControls
