#pragma once

#include "include/formloom/formloom_export.h"

#include <vector>

namespace KorvaneWpfControls {

// The list of recently used symbols of a symbol combo, most recent first, and how it shows.
class FORMLOOM_EXPORT SymbolRecentRules {
public:
    // The entries shown: the first `maxCount` of the list (none for a count of 0 or less).
    static std::vector<int> Shown(const std::vector<int>& list, int maxCount);
    // The list after the user chose `id`: the id moves (or is added) to the front, and the list is cut to
    // `maxCount` entries. A choice of the first entry changes nothing.
    static std::vector<int> AfterChoice(const std::vector<int>& list, int id, int maxCount);
    // Whether the separator after the recent entries exists: exactly while entries are shown.
    static bool HasSeparator(const std::vector<int>& list, int maxCount);
};

} // namespace KorvaneWpfControls
