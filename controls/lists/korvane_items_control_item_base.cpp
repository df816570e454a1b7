/*
 * Provides the shared state and change notification of all entries, with neutral defaults for the
 * virtual steps. Setters pass through SetNotifying, which stores the value before NotifyChanged
 * runs, so handlers read the new state.
 */
#include "controls/lists/korvane_items_control_item_base.h"

namespace KorvaneWpfControls {

KorvaneItemsControlItemBase::~KorvaneItemsControlItemBase() = default;

void KorvaneItemsControlItemBase::SetID(int id) {
    SetNotifying(m_id, id, "ID");
}

void KorvaneItemsControlItemBase::SetBckGColorID(int id) {
    SetNotifying(m_backgroundColorId, id, "BckGColorID");
}

void KorvaneItemsControlItemBase::SetIsSelected(bool selected) {
    SetNotifying(m_selected, selected, "IsSelected");
}

void KorvaneItemsControlItemBase::SetIsEnabled(bool enabled) {
    SetNotifying(m_enabled, enabled, "IsEnabled");
}

void KorvaneItemsControlItemBase::SetHeight(int height) {
    SetNotifying(m_height, height, "Height");
}

void KorvaneItemsControlItemBase::SetSeparatorType(SeparatorTypeEnum type) {
    SetNotifying(m_separator, type, "SeparatorType");
}

QString KorvaneItemsControlItemBase::GetDataTemplateName() const {
    return QString();
}

void KorvaneItemsControlItemBase::onVisualAspectsChanged() {}

QString KorvaneItemsControlItemBase::ToString() const {
    return QString::number(m_id);
}

void KorvaneItemsControlItemBase::SetInitObject(const WpfControlInitObjectPtr&) {}

// Handlers run before the visual step, so whatever they adjust is in place when the entry redraws.
// The entry must survive its handlers, since the virtual step is called on it afterwards.
void KorvaneItemsControlItemBase::NotifyChanged(const QString& property) {
    PropertyChanged.Raise(property);
    onVisualAspectsChanged();
}

} // namespace KorvaneWpfControls
