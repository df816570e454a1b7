#pragma once

#include "include/formloom/formloom_export.h"

#include <vector>

namespace NativeCallForwarders {

// The front to the host's resource lists for the attribute combos and the adaptive list.
class WpfComboForwarder {
public:
    // Resource kinds of GetComboListFromResourses.
    static constexpr int LineTypes = 1;
    static constexpr int Hatchings = 2;
    static constexpr int Pens = 3;
    static constexpr int Patterns = 4;

    // The ids of the document's resources of `resourceKind`; empty when the document has none or the host
    // does not run.
    static std::vector<int> GetComboListFromResourses(int resourceKind, int document);
    // The denominator of the host's scale at `index`; -1 past the list or for a value of 0 or less.
    static int GetScaleComboItemAt(int index);
    // The active layer; -2 when the host does not run.
    static int GetActiveLayerNumber();
    // How many layers the document has; 0 without a document or host.
    static int GetLayerCount(int document);
    // The document's layer list as the host's layer functions give it (41 numbers, whatever the count);
    // empty without a document or host.
    static std::vector<int> GetLayerList(int document);
};

} // namespace NativeCallForwarders
