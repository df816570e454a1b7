#pragma once

#include "include/formloom/formloom_export.h"

class QObject;

namespace KorvaneWpfControls {

// Native code counts entries without separators, so every list or combo index it exchanges crosses these.
// `control` is an adaptive list or any combo box; other controls give -1 or do nothing. An entry counts as
// separator when it is of the item family and its separator kind is not None.

// The position of entry `originalIndex` without the separators before it; -1 outside or on a separator.
FORMLOOM_EXPORT int GetIndex_NoSeparatorInc(const QObject* control, int originalIndex);
// Combos and single-selection lists: the selected entry's separator-free position (-1 for none or a
// separator; `index` unused). Lists in multiple or extended selection: whether the entry at separator-free
// position `index` is selected (1 or 0); -1 when nothing is selected or there is no such entry.
FORMLOOM_EXPORT int GetSelectedIndex_NoSeparatorInc(const QObject* control, int index);
// Selects the entry at separator-free position `index` (lists in multiple or extended mode set its
// selection to `select`); -1 clears the selection (of a list only in single mode); nothing below -1 or
// beyond the entries.
FORMLOOM_EXPORT void SetSelectedIndex_NoSeparatorInc(QObject* control, int index, bool select = true);

} // namespace KorvaneWpfControls
