#include "engine/manager/mask_control_factories.h"

#include "controls/buttons/korvane_button.h"
#include "controls/edit/korvane_text_box.h"
#include "controls/edit/text_box_spin_control_behavior.h"
#include "controls/wrapped/korvane_check_box.h"
#include "controls/wrapped/korvane_group_box.h"
#include "controls/wrapped/korvane_label.h"
#include "controls/wrapped/korvane_list_box.h"
#include "controls/wrapped/korvane_radio_button.h"
#include "controls/wrapped/korvane_tab_control.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "include/formloom/korwen_dlg_item_template.h"

#include <array>
#include <utility>

namespace KorvaneWpfControls {

namespace {

QString ItemText(const KORWEN_DlgItemTemplate& item) {
    return QString::fromStdWString(item.Text);
}

// A control of class `Control` carrying the record's identity; `caption` puts the record's text on it.
template <typename Control, void (*caption)(Control&, const QString&)>
QWidget* Make(const KORWEN_DlgItemTemplate& item) {
    auto* control = new Control;
    CTevMaskeWpfWindow::AssignData(control, &item);
    caption(*control, ItemText(item));
    return control;
}

template <typename Control> void ContentCaption(Control& control, const QString& text) {
    control.SetContent(text);
}

void LabelCaption(KorvaneLabel& label, const QString& text) {
    label.setText(text);
}

void GroupBoxCaption(KorvaneGroupBox& box, const QString& text) {
    box.SetValue(KorvaneGroupBox::HeaderProperty, text);
}

// Lists and tabs get their entries from later set-state records, not from the item's text.
template <typename Control> void NoCaption(Control&, const QString&) {}

// An up-down item is the legacy edit box with its spin buttons, so it can be set and read like one.
QWidget* MakeUpDown(const KORWEN_DlgItemTemplate& item) {
    auto* box = static_cast<KorvaneTextBox*>(Make<KorvaneTextBox, &NoCaption<KorvaneTextBox>>(item));
    WpfGuiHelpers::TextBoxSpinControlBehavior::SetIsTextBoxAttached(*box, true);
    return box;
}

// Which control each legacy item type becomes. Every kind of button is a push button here; its look comes
// from later records.
const std::array<std::pair<KorWEN_TypeItem, MaskControlFactory>, 12> kFactories{{
    {KorWEN_TypeItem::Button, &Make<KorvaneButton, &ContentCaption<KorvaneButton>>},
    {KorWEN_TypeItem::OwnerDrawButton, &Make<KorvaneButton, &ContentCaption<KorvaneButton>>},
    {KorWEN_TypeItem::AnimationButton, &Make<KorvaneButton, &ContentCaption<KorvaneButton>>},
    {KorWEN_TypeItem::Bitmapbutton, &Make<KorvaneButton, &ContentCaption<KorvaneButton>>},
    {KorWEN_TypeItem::Checkbox, &Make<KorvaneCheckBox, &ContentCaption<KorvaneCheckBox>>},
    {KorWEN_TypeItem::Radiobutton, &Make<KorvaneRadioButton, &ContentCaption<KorvaneRadioButton>>},
    {KorWEN_TypeItem::Static, &Make<KorvaneLabel, &LabelCaption>},
    {KorWEN_TypeItem::Groupbox, &Make<KorvaneGroupBox, &GroupBoxCaption>},
    {KorWEN_TypeItem::TabControl, &Make<KorvaneTabControl, &NoCaption<KorvaneTabControl>>},
    {KorWEN_TypeItem::Listbox, &Make<KorvaneListBox, &NoCaption<KorvaneListBox>>},
    {KorWEN_TypeItem::Edit, &Make<KorvaneTextBox, &NoCaption<KorvaneTextBox>>},
    {KorWEN_TypeItem::UpDownControl, &MakeUpDown},
}};

} // namespace

MaskControlFactory MaskControlFactoryFor(KorWEN_TypeItem type) {
    for (const auto& [kind, factory] : kFactories)
        if (kind == type)
            return factory;
    return nullptr;
}

} // namespace KorvaneWpfControls
