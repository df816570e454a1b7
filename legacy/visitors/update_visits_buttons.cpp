// The update visitor's rows for the buttons: push, toggle, resource and reference-point buttons.

#include "controls/buttons/korvane_button.h"
#include "controls/buttons/korvane_ref_point_button.h"
#include "controls/buttons/korvane_resource_button.h"
#include "controls/buttons/korvane_toggle_button.h"
#include "controls/buttons/position_number_ref_point_button.h"
#include "controls/buttons/precast_ref_point_button.h"
#include "controls/pictures/korvane_image.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "include/formloom/korwen_dlg_item_template.h"
#include "include/formloom/korwen_types.h"
#include "legacy/model/control_property.h"
#include "legacy/visitors/ctev_wpf_update_control_visitor.h"
#include "legacy/visitors/set_state_blocks.h"
#include "legacy/visitors/set_state_rules.h"
#include "legacy/visitors/update_visitor_private.h"
#include "platform/ui/text_block.h"

namespace KorvaneWpfControls {

namespace {

namespace State = KorWenState;
using UpdateVisits::Underscored;

// The model's output format for a value shown as a caption.
constexpr int DisplayOutputFormat = 1;

// A reference-point button takes the position that the record's value block numbers.
template <class Position>
void SetRefPointFromValue(const KORWEN_DlgItemTemplate& item, ui::DependencyObject& control,
                          const ui::Property<Position>& property,
                          SetStateRules::RefPointNumbering numbering) {
    // Without the value bit the button keeps its position. With it, a number outside 1 to 9 still
    // writes position 0.
    if (!(item.State & State::Value))
        return;
    if (const auto value = SetStateBlocks::ValueOf(item))
        control.SetValue(property, Position(SetStateRules::RefPointPositionFor(numbering, *value)));
}

// A button whose content may take a text: no element shown, the content a text, a text block or nothing.
bool ShowsTextContent(QObject* button, const QVariant& content) {
    // A picture or other element must not be replaced by a caption. A text block is the exception,
    // because it is itself a caption.
    if (UpdateVisits::ContentElement(button) &&
        !qobject_cast<ui::TextBlock*>(UpdateVisits::ContentElement(button)))
        return false;
    return UpdateVisits::IsTextOrEmpty(content) || qobject_cast<ui::TextBlock*>(content.value<QObject*>());
}

// The record's text as the model corrects it (no trailing '}', string items cut to their length).
QString Corrected(QWidget& control, const std::wstring& text) {
    // Without a model there is nothing to correct by, and the text passes unchanged.
    const QString plain = QString::fromStdWString(text);
    ControlProperty* model = CTevMaskeWpfWindow::GetSettingsOfControl(ui::FrameworkElement::From(&control));
    return model ? model->CorrectString(plain) : plain;
}

void SetChecked(ui::ButtonBase& button, std::uint32_t command) {
    // Checked wins if both bits are set; with neither, the button keeps its state.
    if (command & State::Checked)
        button.SetValue(ui::ButtonBase::IsCheckedProperty, std::optional<bool>(true));
    else if (command & State::NotChecked)
        button.SetValue(ui::ButtonBase::IsCheckedProperty, std::optional<bool>(false));
}

} // namespace

// The bits are tested in a fixed order and only the first match acts, so a command with both the
// fill and the text bit changes just the fill.
void CTevWpfUpdateControlVisitor::visit(KorvaneButton& control) {
    const KORWEN_DlgItemTemplate* item = Item();
    if (!item)
        return;
    const std::uint32_t c = item->State;
    const QVariant content = control.Content();
    if (c & State::FillColour) {
        // An invalid colour leaves both properties alone. Otherwise the button would turn into a
        // colour button with no colour to show.
        if (const QColor fill = KorvaneButton::GetFillBrushFromDlgItem(item); fill.isValid()) {
            control.SetValue(KorvaneButton::TypeProperty, KorvaneButton::TypeButton_Type::TYPE_COLOR);
            control.SetValue(KorvaneButton::FillBrushProperty, fill);
        }
    } else if (c & UpdateVisits::ToolTipText) {
        control.SetValue(ui::FrameworkElement::ToolTipProperty,
                         QVariant(QString::fromStdWString(item->Text)));
    } else if ((c & State::Text) && ShowsTextContent(&control, content)) {
        // The full content keeps the record's text as sent, while the visible content gets the
        // corrected text with its access keys. The two can therefore differ.
        control.SetValue(KorvaneButton::FullContentProperty, QString::fromStdWString(item->Text));
        // No text-trimming style exists for buttons here, so the content is always the plain text.
        control.SetValue(ui::ButtonBase::ContentProperty,
                         QVariant(Underscored(Corrected(control, item->Text).toStdWString())));
    } else if (c & State::Value) {
        // The block marks a value command; what is shown is the record's display value.
        ControlProperty* model = CTevMaskeWpfWindow::GetSettingsOfControl(&control);
        // Unlike the text branch, this one also refuses a text block, so a formatted value
        // replaces only plain text or empty content.
        if (item->TypeBlock && model && UpdateVisits::IsTextOrEmpty(content) &&
            !UpdateVisits::ContentElement(&control)) {
            const QString text =
                model->GetStringFromVariable(item->Value, false, DisplayOutputFormat, &item->DimSettings);
            // A null string means there is no text for the value, and the caption stays. An empty
            // but non-null string is still shown.
            if (!text.isNull())
                control.SetValue(ui::ButtonBase::ContentProperty, QVariant(Underscored(text.toStdWString())));
        }
    }
    // Looked up after the branches above, so it reflects any content they have just set.
    VisitContentImage(UpdateVisits::ContentImage(&control));
    UpdateControlProperty(control);
}

void CTevWpfUpdateControlVisitor::visit(KorvaneToggleButton& control) {
    const KORWEN_DlgItemTemplate* item = Item();
    if (!item)
        return;
    const std::uint32_t c = item->State;
    // The state bit takes precedence: a command that also carries a text changes the check state
    // only.
    if (c & State::GeneralState) {
        SetChecked(control, c);
    } else if ((c & State::Text) && UpdateVisits::IsTextOrEmpty(control.Content()) &&
               !UpdateVisits::ContentElement(&control)) {
        // Goes through the same correction as a push button's caption, but no full content is
        // stored here.
        control.SetValue(ui::ButtonBase::ContentProperty,
                         QVariant(Underscored(Corrected(control, item->Text).toStdWString())));
    }
    VisitContentImage(UpdateVisits::ContentImage(&control));
    UpdateControlProperty(control);
}

// All three commands need a number from the type block, so without a readable one the button is
// left as it is.
void CTevWpfUpdateControlVisitor::visit(KorvaneResourceButton& control) {
    const KORWEN_DlgItemTemplate* item = Item();
    // A missing record becomes an empty value here, which makes the single test of number enough
    // to protect the later use of item.
    const std::optional<double> value = item ? SetStateBlocks::ValueOf(*item) : std::nullopt;
    // Truncated, where the adaptive list rounds: 5.9 means 5 for this button.
    const std::optional<int> number = value ? SetStateRules::Truncated(*value) : std::nullopt;
    if (!number)
        return;
    // The resource button keeps no model of its own state: no model update.
    const std::uint32_t c = item->State;
    // One number feeds one property. If several bits are set, the resource id comes first, then
    // the background colour, then the type.
    if (c & State::Value)
        control.SetValue(KorvaneResourceButton::ResourceIdProperty, *number);
    else if (c & State::ImageBackground)
        control.SetValue(KorvaneResourceButton::ResourceBckGColorIDProperty, *number);
    else if (c & State::ButtonAttribute)
        control.SetValue(KorvaneResourceButton::TypeProperty,
                         KorvaneResourceButton::TypeResourceButton_Type(*number));
}

// The position is set from the record first and the model update follows; that update runs even
// when the command carries no value.
void CTevWpfUpdateControlVisitor::visit(KorvaneRefPointButton& control) {
    const KORWEN_DlgItemTemplate* item = Item();
    if (!item)
        return;
    SetRefPointFromValue(*item, control, KorvaneRefPointButton::RefPointPositionProperty,
                         SetStateRules::RefPointNumbering::Standard);
    UpdateControlProperty(control);
}

void CTevWpfUpdateControlVisitor::visit(PositionNumberRefPointButton& control) {
    const KORWEN_DlgItemTemplate* item = Item();
    if (!item)
        return;
    // Shares the Standard table with KorvaneRefPointButton and differs only in the property
    // written: value 1 gives position 7 in both.
    SetRefPointFromValue(*item, control, PositionNumberRefPointButton::PositionNumberRefPointPositionProperty,
                         SetStateRules::RefPointNumbering::Standard);
    UpdateControlProperty(control);
}

void CTevWpfUpdateControlVisitor::visit(PrecastRefPointButton& control) {
    const KORWEN_DlgItemTemplate* item = Item();
    if (!item)
        return;
    // The Precast table orders the same nine positions differently. Value 1 gives 5 instead of 7
    // and value 3 gives 9 instead of 3, so swapping the numbering would mark the wrong point
    // without any error.
    SetRefPointFromValue(*item, control, PrecastRefPointButton::PrecastRefPointPositionProperty,
                         SetStateRules::RefPointNumbering::Precast);
    UpdateControlProperty(control);
}

} // namespace KorvaneWpfControls
