/*
 * Translates between the raw rows of a list or combo box, where separators take up rows, and
 * positions that skip them. Each function finds out the control's kind by cast, then hands the row
 * count and a separator test to the shared counting rules in AdaptiveListRules. With rows A,
 * separator, B, raw row 2 is position 1, and position 1 is row 2 again.
 */
#include "controls/lists/adaptive_list_index.h"

#include "controls/lists/adaptive_list_rules.h"
#include "controls/lists/korvane_adaptive_list_box.h"
#include "controls/lists/korvane_item_model.h"
#include "controls/lists/korvane_items_control_item_base.h"

#include <QComboBox>

namespace KorvaneWpfControls {

namespace {

using Mode = KorvaneAdaptiveListBox::SelectionModeEnum;

// How QComboBox marks the entries insertSeparator adds, and how the item model marks its separators.
bool IsComboSeparator(const QComboBox& combo, int row) {
    return combo.itemData(row, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
}

// A row without an item counts as an ordinary entry here, so it still takes up a position.
bool IsListSeparator(const KorvaneAdaptiveListBox& list, int row) {
    const KorvaneItemsControlItemBase* item = list.ItemAt(row);
    return item && item->IsSeparator();
}

int ComboFreeIndex(const QComboBox& combo, int row) {
    return AdaptiveListRules::SeparatorFreeIndex(
        combo.count(), [&](int r) { return IsComboSeparator(combo, r); }, row);
}

int ListFreeIndex(const KorvaneAdaptiveListBox& list, int row) {
    return AdaptiveListRules::SeparatorFreeIndex(
        list.ItemCount(), [&](int r) { return IsListSeparator(list, r); }, row);
}

int ListRow(const KorvaneAdaptiveListBox& list, int index) {
    return AdaptiveListRules::RowOfSeparatorFreeIndex(
        list.ItemCount(), [&](int r) { return IsListSeparator(list, r); }, index);
}

} // namespace

int GetIndex_NoSeparatorInc(const QObject* control, int originalIndex) {
    if (const auto* list = qobject_cast<const KorvaneAdaptiveListBox*>(control))
        return ListFreeIndex(*list, originalIndex);
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return ComboFreeIndex(*combo, originalIndex);
    return -1;
}

int GetSelectedIndex_NoSeparatorInc(const QObject* control, int index) {
    // A combo has a single current row, so `index` plays no part; a current row of -1 comes back
    // as -1.
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return ComboFreeIndex(*combo, combo->currentIndex());
    const auto* list = qobject_cast<const KorvaneAdaptiveListBox*>(control);
    if (!list)
        return -1;
    if (list->SelectionMode() == Mode::Single)
        return ListFreeIndex(*list, list->SelectedIndex());
    // With nothing selected the answer is -1 whatever `index` is, so a 0 further down means that
    // something is selected, but not this entry.
    if (list->SelectedIndex() < 0)
        return -1;
    const int row = ListRow(*list, index);
    if (row < 0 || !list->ItemAt(row))
        return -1;
    return list->IsRowSelected(row) ? 1 : 0;
}

void SetSelectedIndex_NoSeparatorInc(QObject* control, int index, bool select) {
    auto* combo = qobject_cast<QComboBox*>(control);
    auto* list = qobject_cast<KorvaneAdaptiveListBox*>(control);
    const int count = combo ? combo->count() : list ? list->ItemCount() : 0;
    // This bound includes the separators and is therefore only a first check. In rows A,
    // separator, B, position 2 passes it but has no row, and the lookup below rejects it. A
    // control of another kind has count 0.
    if (index < -1 || index >= count)
        return;
    // Clearing is handled before the lookup, which would treat -1 as not found. A list in multiple
    // or extended mode keeps its selection.
    if (index == -1) {
        if (combo)
            combo->setCurrentIndex(-1);
        else if (list && list->SelectionMode() == Mode::Single)
            list->SetSelectedIndex(-1);
        return;
    }
    if (combo) {
        const int row = AdaptiveListRules::RowOfSeparatorFreeIndex(
            combo->count(), [&](int r) { return IsComboSeparator(*combo, r); }, index);
        if (row >= 0)
            combo->setCurrentIndex(row);
        return;
    }
    if (!list)
        return;
    const int row = ListRow(*list, index);
    if (row < 0)
        return;
    // Single mode moves the one selection and ignores `select`; the other modes change this row's
    // state alone.
    if (list->SelectionMode() == Mode::Single)
        list->SetSelectedIndex(row);
    else
        list->SetRowSelected(row, select);
}

} // namespace KorvaneWpfControls
