/*
 * Works out list rows, value comparisons and limits for the edit combo from plain arguments,
 * without touching a widget.
 */
#include "controls/combos/edit_combo_rules.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace KorvaneWpfControls::EditComboRules {

int NewEntryRow(int fixedItemsCount, int count) {
    // The inner max keeps the upper bound at 0 or more, as std::clamp requires. Fixed count 5 in a
    // list of 3 gives row 3.
    return std::clamp(fixedItemsCount, 0, std::max(count, 0));
}

int OverflowRow(int fixedItemsCount, int userAddedItemsCount, int count) {
    const int capacity = std::max(fixedItemsCount, 0) + std::max(userAddedItemsCount, 0);
    // With 2 fixed and 3 user entries, a count of 6 gives row 5, the last one.
    return count > capacity ? capacity : -1;
}

bool IsDeletable(bool isFixedItem, bool isModifiableItem) {
    return !isFixedItem || isModifiableItem;
}

bool WithinTolerance(double a, double b, double tolerance) {
    return std::isfinite(a) && std::isfinite(b) && std::abs(a - b) <= tolerance;
}

QVariant NormalisedLimit(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (value.typeId()) {
    case QMetaType::Double:
        return value;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Float:
        return QVariant(value.toDouble());
    case QMetaType::QString: {
        bool ok = false;
        const double d = QLocale::c().toDouble(value.toString().trimmed(), &ok);
        // Text that is no number becomes a limit of 0.0, not a missing limit.
        return ok ? QVariant(d) : QVariant(0.0);
    }
    default:
        return QVariant(0.0);
    }
}

} // namespace KorvaneWpfControls::EditComboRules
