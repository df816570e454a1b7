#pragma once

#include "include/formloom/formloom_export.h"

#include <vector>

namespace NativeCallForwarders {

// The front to the host's resource lists for the attribute combos and the adaptive list.
class FORMLOOM_EXPORT WpfComboForwarder {
public:
    // Resource kinds of GetComboListFromResourses.
    static constexpr int LineTypes = 1;
    static constexpr int Hatchings = 2;
    static constexpr int Pens = 3;
    static constexpr int Patterns = 4;

    // The ids of the document's resources of `resourceKind`; empty when the document has none or the host
    // does not run.
    static std::vector<int> GetComboListFromResourses(int resourceKind, int document);
};

} // namespace NativeCallForwarders
