// The update visitor's rows for the legacy scroll bar and slider: a value, or a range and a value.

#include "controls/sliders/korvane_scroll_bar.h"
#include "controls/sliders/korvane_slider.h"
#include "include/formloom/korwen_dlg_item_template.h"
#include "include/formloom/korwen_types.h"
#include "legacy/visitors/ctev_wpf_update_control_visitor.h"
#include "legacy/visitors/set_state_blocks.h"
#include "legacy/visitors/update_visitor_private.h"

namespace KorvaneWpfControls {

namespace {

namespace State = KorWenState;

// While native code sets the slider, its change is not the user's.
class NotFromUser {
public:
    // For a scroll bar the cast gives null, and both constructor and destructor then do nothing.
    explicit NotFromUser(QWidget& control) : m_slider(qobject_cast<KorvaneSlider*>(&control)) {
        if (m_slider) {
            // The earlier flag is kept and put back, not simply set to true, so a guard inside
            // another one leaves the outer state intact.
            m_before = m_slider->IsInputFromUser();
            m_slider->SetInputFromUser(false);
        }
    }
    ~NotFromUser() {
        if (m_slider)
            m_slider->SetInputFromUser(m_before);
    }
    // A copy would write the flag back a second time when it is destroyed.
    NotFromUser(const NotFromUser&) = delete;
    NotFromUser& operator=(const NotFromUser&) = delete;

private:
    KorvaneSlider* m_slider;
    bool m_before = true;
};

} // namespace

// The shared body for both controls. It needs the widget and its RangeBase side, which the
// dynamic_cast finds; without a record or that side nothing happens.
void CTevWpfUpdateControlVisitor::UpdateBar(QWidget& control) {
    const KORWEN_DlgItemTemplate* item = Item();
    auto* bar = dynamic_cast<ui::RangeBase*>(&control);
    if (!item || !bar)
        return;
    // Lives until the function returns, so the closing UpdateControlProperty call is covered too.
    const NotFromUser quiet(control);
    if (item->State == State::Value) {
        if (const std::optional<double> value = SetStateBlocks::ValueOf(*item))
            bar->SetValue(ui::RangeBase::ValueProperty, *value);
    } else if (item->State & State::ScrollBarValues) {
        if (const std::optional<SetStateBlocks::ScrollRange> range = SetStateBlocks::ScrollRangeOf(*item)) {
            // The limits go before the value. When a bar from 0 to 10 becomes 0 to 100 with value
            // 50, the maximum is already 100 when the 50 arrives.
            bar->SetValue(ui::RangeBase::MinimumProperty, range->minimum);
            bar->SetValue(ui::RangeBase::MaximumProperty, range->maximum);
            bar->SetValue(ui::RangeBase::ValueProperty, range->value);
        }
    }
    UpdateControlProperty(control);
}

void CTevWpfUpdateControlVisitor::visit(KorvaneSlider& control) {
    UpdateBar(control);
}

void CTevWpfUpdateControlVisitor::visit(KorvaneScrollBar& control) {
    UpdateBar(control);
}

} // namespace KorvaneWpfControls
