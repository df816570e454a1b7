#pragma once

#include "include/formloom/formloom_export.h"

#include <QVariant>

namespace KorvaneWpfControls::EditComboRules {

// Two doubles count as the same entry value within this distance.
inline constexpr double EntryValueTolerance = 0.001;
// A picked entry changes the value only when it differs by more than this.
inline constexpr double PickedValueTolerance = 0.0001;

// Where a new user entry goes: right behind the fixed entries, so the newest comes first. The fixed count
// may exceed the list (an owner can set it freely), so the row is kept inside it.
FORMLOOM_EXPORT int NewEntryRow(int fixedItemsCount, int count);
// The row to remove after an insertion, so the user block keeps its capacity; -1 when the list fits.
FORMLOOM_EXPORT int OverflowRow(int fixedItemsCount, int userAddedItemsCount, int count);
// Whether the user may delete an entry: every user entry, and a fixed one only when it is modifiable.
FORMLOOM_EXPORT bool IsDeletable(bool isFixedItem, bool isModifiableItem);
// Whether `a` and `b` lie within `tolerance`; never for a value that is not finite.
FORMLOOM_EXPORT bool WithinTolerance(double a, double b, double tolerance);
// A limit as the edit box reads it: null stays null, a number or a text in the invariant culture becomes a
// double, anything else 0.0.
QVariant NormalisedLimit(const QVariant& value);

} // namespace KorvaneWpfControls::EditComboRules
