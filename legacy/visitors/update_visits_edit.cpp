// The update visitor's rows for the edit boxes: the legacy text box takes values, limits, a scroll range,
// its format and its text; a plain edit box is not the native code's to change.

#include "controls/edit/korvane_edit_box.h"
#include "controls/edit/korvane_text_box.h"
#include "include/formloom/korwen_dlg_item_template.h"
#include "include/formloom/korwen_types.h"
#include "legacy/visitors/ctev_wpf_update_control_visitor.h"
#include "legacy/visitors/set_state_blocks.h"
#include "legacy/visitors/set_state_rules.h"

#include <cmath>
#include <optional>

namespace KorvaneWpfControls {

namespace {

namespace State = KorWenState;
using BoxType = KorvaneEditBox::EditBoxTypeEnum;

// A value for the box by its type; a value that is not finite, or no int, changes nothing.
void SetValueByType(KorvaneEditBox& box, double value) {
    if (!std::isfinite(value))
        return;
    const std::optional<int> rounded = SetStateRules::Rounded(value);
    switch (box.EditBoxType()) {
    case BoxType::IntVal:
        if (rounded)
            box.SetIntValue(*rounded);
        break;
    case BoxType::DoubleVal:
        box.SetDoubleValue(value);
        break;
    case BoxType::DateAs_IntVal:
        if (rounded)
            box.SetDateStrgFromIntValue(*rounded);
        break;
    default:
        break;
    }
}

// A limit or the default: a number that is not finite leaves the old one.
void SetLimit(KorvaneEditBox& box, const ui::Property<QVariant>& property, double value) {
    if (std::isfinite(value))
        box.SetValue(property, value);
}

// Limits and value at once, for the number boxes only.
void SetScrollRange(KorvaneEditBox& box, const SetStateBlocks::ScrollRange& range) {
    if (!std::isfinite(range.minimum) || !std::isfinite(range.maximum))
        return;
    if (box.EditBoxType() == BoxType::IntVal) {
        const std::optional<int> minimum = SetStateRules::Rounded(range.minimum);
        const std::optional<int> maximum = SetStateRules::Rounded(range.maximum);
        if (!minimum || !maximum)
            return;
        box.SetMinMax(*minimum, *maximum);
        SetValueByType(box, range.value);
    } else if (box.EditBoxType() == BoxType::DoubleVal) {
        box.SetMinMax(range.minimum, range.maximum);
        SetValueByType(box, range.value);
    }
}

} // namespace

void CTevWpfUpdateControlVisitor::visit(KorvaneTextBox& control) {
    const KORWEN_DlgItemTemplate* item = Item();
    if (!item)
        return;
    const std::uint32_t c = item->State;
    if (item->TypeBlock) {
        const std::optional<double> value = SetStateBlocks::ValueOf(*item);
        if (c == State::Value && value)
            SetValueByType(control, *value);
        else if (c == State::Minimum && value)
            SetLimit(control, KorvaneEditBox::MinValueProperty, *value);
        else if (c == State::Maximum && value)
            SetLimit(control, KorvaneEditBox::MaxValueProperty, *value);
        else if (c == State::Default && value)
            SetLimit(control, KorvaneEditBox::DefaultValueProperty, *value);
        else if (c == State::ScrollBarValues)
            if (const std::optional<SetStateBlocks::ScrollRange> range = SetStateBlocks::ScrollRangeOf(*item))
                SetScrollRange(control, *range);
    } else if (c == State::FormatString) {
        control.SetValue(KorvaneEditBox::FormatStringProperty, QString::fromStdWString(item->Text));
    } else if (c & State::Text) {
        control.SetTextToEditBox(QString::fromStdWString(item->Text), false);
    }
    UpdateControlProperty(control);
}

void CTevWpfUpdateControlVisitor::visit(KorvaneEditBox&) {
    // A plain edit box belongs to a converted window's own code; its model is left alone too.
}

} // namespace KorvaneWpfControls
