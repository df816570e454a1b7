/*
 * Completes an action record with what the sending control knows: a selected index or a bar's
 * value. Describe stores the event and record in members, and the control's accept calls back the
 * visit that reads them. Visits therefore depend on Describe having run first, and those without a
 * version here leave the record as the caller filled it.
 */
#include "legacy/visitors/ctev_wpf_describe_mouse_action_visitor.h"

#include "controls/combos/korvane_color_combo_box.h"
#include "controls/combos/korvane_filling_combo_box.h"
#include "controls/combos/korvane_hatching_combo_box.h"
#include "controls/combos/korvane_line_thickness_combo_box.h"
#include "controls/combos/korvane_line_type_combo_box.h"
#include "controls/combos/korvane_pattern_combo_box.h"
#include "controls/sliders/korvane_scroll_bar.h"
#include "controls/sliders/korvane_slider.h"
#include "controls/wrapped/item_source_event.h"
#include "controls/wrapped/korvane_combo_box.h"
#include "controls/wrapped/korvane_list_box.h"
#include "controls/wrapped/korvane_tab_control.h"
#include "include/formloom/korwen_transfer_action_data.h"
#include "legacy/model/tev_maske_wpf_control.h"
#include "platform/ui/tab_item.h"

#include <QObject>

#include <algorithm>
#include <climits>
#include <cmath>

namespace KorvaneWpfControls {

CTevWpfDescribeMouseActionVisitor& CTevWpfDescribeMouseActionVisitor::instance() {
    static CTevWpfDescribeMouseActionVisitor visitor;
    return visitor;
}

bool CTevWpfDescribeMouseActionVisitor::Describe(QObject* sender, QEvent* event,
                                                 KORWEN_TransferActionData* record) {
    // A cross-cast from QObject to an interface unrelated to it, resolved by the object's real
    // class. It gives null for a null sender or for an object that is not a mask control.
    auto* control = dynamic_cast<ITevMaskeWpfControl*>(sender);
    if (!control || !record)
        return false;
    m_event = event;
    m_record = record;
    control->accept(*this);
    // The visitor outlives the call while the event and record belong to the caller, so neither
    // pointer is kept.
    m_event = nullptr;
    m_record = nullptr;
    // The visits here never assign Ablauf or Bereich; the caller sets them beforehand, and a
    // record with both at 0 counts as no action.
    return record->Ablauf != 0 || record->Bereich != 0;
}

namespace {

// The entry an event was raised by; nothing when it came from the control as a whole.
const ItemSourceEvent* SourceItem(QEvent* event) {
    // The type is compared first because static_cast does not check the event's real class.
    return event && event->type() == ItemSourceEvent::EventType() ? static_cast<const ItemSourceEvent*>(event)
                                                                  : nullptr;
}

bool HasContent(const QWidget* page) {
    if (!page)
        return false;
    // A TabItem counts as filled only if its content property holds a value; any other widget is
    // itself the content.
    if (auto* item = qobject_cast<const ui::TabItem*>(page)) {
        const QVariant content = item->GetValue(ui::TabItem::ContentProperty);
        return content.isValid() && !content.isNull();
    }
    return true;
}

} // namespace

// A control without a current page is treated like one with an empty page: the record is cleared.
void CTevWpfDescribeMouseActionVisitor::visit(KorvaneTabControl& control) {
    // A page change that shows nothing is no action of the user's.
    if (!HasContent(control.currentWidget()))
        m_record->clear();
    else
        m_record->Index = std::int16_t(control.currentIndex());
}

// The loading test comes first, so entry events during the build are dropped too. Without an event
// that test is skipped and the current index is described. An entry event's own index takes
// precedence over the current one.
void CTevWpfDescribeMouseActionVisitor::visit(KorvaneComboBox& control) {
    // Selection changes while the window still builds are the filling's, not the user's.
    if (m_event && !control.IsLoaded())
        m_record->clear();
    else if (const ItemSourceEvent* source = SourceItem(m_event))
        m_record->Index = std::int16_t(control.ActionRecordIndex(source->ItemIndex()));
    else
        m_record->Index = std::int16_t(control.ActionRecordIndex(control.currentIndex()));
}

// The attribute combos are described as combos: their classes only count their entries differently.
void CTevWpfDescribeMouseActionVisitor::visit(KorvaneColorComboBox& control) {
    // The cast selects the KorvaneComboBox overload; without it the call would resolve to this
    // same function and recurse endlessly.
    visit(static_cast<KorvaneComboBox&>(control));
}

void CTevWpfDescribeMouseActionVisitor::visit(KorvaneLineThicknessComboBox& control) {
    visit(static_cast<KorvaneComboBox&>(control));
}

void CTevWpfDescribeMouseActionVisitor::visit(KorvaneLineTypeComboBox& control) {
    visit(static_cast<KorvaneComboBox&>(control));
}

void CTevWpfDescribeMouseActionVisitor::visit(KorvaneFillingComboBox& control) {
    visit(static_cast<KorvaneComboBox&>(control));
}

void CTevWpfDescribeMouseActionVisitor::visit(KorvaneHatchingComboBox& control) {
    visit(static_cast<KorvaneComboBox&>(control));
}

void CTevWpfDescribeMouseActionVisitor::visit(KorvanePatternComboBox& control) {
    visit(static_cast<KorvaneComboBox&>(control));
}

// Without an entry event Index keeps the caller's value. Unlike the combos, the entry's index is
// used directly.
void CTevWpfDescribeMouseActionVisitor::visit(KorvaneListBox&) {
    if (const ItemSourceEvent* source = SourceItem(m_event))
        m_record->Index = std::int16_t(source->ItemIndex());
}

namespace {

// A bar's movement carries its value, cut to an integer, in both value fields.
void DescribeBar(const ui::RangeBase& bar, QEvent* event, KORWEN_TransferActionData& record) {
    if (!event)
        return;
    const double value = bar.Value();
    // Clamping precedes the integer conversion, which is undefined for values out of range; NaN
    // and infinities become 0. So 7.9 gives 7, -2.7 gives -2 and 3e9 gives 2147483647.
    const double truncated =
        std::isfinite(value) ? std::trunc(std::clamp(value, double(INT_MIN), double(INT_MAX))) : 0.0;
    record.IntValue = std::int32_t(truncated);
    // Taken from IntValue rather than from the bar, so the two fields always agree.
    record.Value = double(record.IntValue);
}

} // namespace

// Slider and scroll bar both convert to ui::RangeBase, so one helper serves them; without an event
// it leaves the record's values untouched.
void CTevWpfDescribeMouseActionVisitor::visit(KorvaneSlider& control) {
    DescribeBar(control, m_event, *m_record);
}

void CTevWpfDescribeMouseActionVisitor::visit(KorvaneScrollBar& control) {
    DescribeBar(control, m_event, *m_record);
}

} // namespace KorvaneWpfControls
