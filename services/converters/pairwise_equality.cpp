/*
 * Walks the list two values at a time and stops at the first unequal pair; an empty list gives
 * true.
 */
#include "services/converters/pairwise_equality.h"

namespace WpfGuiHelpers {

bool EqualInPairs(const QVariantList& values) {
    for (qsizetype i = 0; i + 1 < values.size(); i += 2) {
        const QVariant& a = values[i];
        const QVariant& b = values[i + 1];
        // Nulls are settled before the values are compared, so two nulls match even when their
        // types differ.
        if (a.isNull() || b.isNull()) {
            if (a.isNull() != b.isNull())
                return false;
            continue;
        }
        if (a != b)
            return false;
    }
    return true;
}

} // namespace WpfGuiHelpers
