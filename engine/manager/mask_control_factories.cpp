#include "engine/manager/mask_control_factories.h"

#include "controls/buttons/korvane_button.h"
#include "controls/buttons/korvane_toggle_button.h"
#include "controls/combos/korvane_color_combo_box.h"
#include "controls/combos/korvane_filling_combo_box.h"
#include "controls/combos/korvane_hatching_combo_box.h"
#include "controls/combos/korvane_line_thickness_combo_box.h"
#include "controls/combos/korvane_line_type_combo_box.h"
#include "controls/combos/korvane_pattern_combo_box.h"
#include "controls/combos/korvane_symbol_combo_box.h"
#include "controls/edit/korvane_text_box.h"
#include "controls/edit/text_box_spin_control_behavior.h"
#include "controls/grid/korvane_grid_control.h"
#include "controls/lists/korvane_adaptive_list_box.h"
#include "controls/sliders/korvane_scroll_bar.h"
#include "controls/sliders/korvane_slider.h"
#include "controls/wrapped/korvane_check_box.h"
#include "controls/wrapped/korvane_combo_box.h"
#include "controls/wrapped/korvane_group_box.h"
#include "controls/wrapped/korvane_label.h"
#include "controls/wrapped/korvane_list_box.h"
#include "controls/wrapped/korvane_radio_button.h"
#include "controls/wrapped/korvane_tab_control.h"
#include "include/formloom/korwen_dlg_item_template.h"
#include "include/formloom/korwen_types.h"

#include <QMetaEnum>

#include <array>
#include <utility>

namespace KorvaneWpfControls {

namespace {

// Symbol items of legacy masks take their entries from the item's symbol block.
QWidget* MakeSymbolCombo(const KORWEN_DlgItemTemplate&) {
    auto* combo = new KorvaneSymbolComboBox;
    combo->SetSymbolSource(SymbolResourceEnum::No_SymbolRecourceUsed);
    return combo;
}

template <typename Control> QWidget* Make(const KORWEN_DlgItemTemplate&) {
    return new Control;
}

// Check boxes and radio buttons look like push buttons unless the record asks for their own look.
QWidget* MakeCheckBox(const KORWEN_DlgItemTemplate& item) {
    if (item.State & KorWenState::ButtonLook)
        return new KorvaneCheckBox;
    return new KorvaneToggleButton;
}

// An up-down item is a legacy edit box with spin buttons, which native code sets and reads like any edit.
QWidget* MakeUpDown(const KORWEN_DlgItemTemplate&) {
    auto* box = new KorvaneTextBox;
    WpfGuiHelpers::TextBoxSpinControlBehavior::SetIsTextBoxAttached(*box, true);
    return box;
}

QWidget* MakeRadioButton(const KORWEN_DlgItemTemplate& item) {
    if (item.State & KorWenState::ButtonLook)
        return new KorvaneRadioButton;
    return new KorvaneRadioPushButton;
}

// The integer of the item's hosted-control init record: the colour count of a colour combo, 256 for a
// filling combo that lists filling 0.
constexpr int FillingWithZeroInit = 256;

QWidget* MakeColorCombo(const KORWEN_DlgItemTemplate& item) {
    auto* combo = new KorvaneColorComboBox;
    if (item.HostedInitData)
        combo->SetMaxColors(item.HostedInitData->Value);
    return combo;
}

QWidget* MakeFillingCombo(const KORWEN_DlgItemTemplate& item) {
    auto* combo = new KorvaneFillingComboBox;
    combo->SetWithZero(item.HostedInitData && item.HostedInitData->Value == FillingWithZeroInit);
    return combo;
}

// The list types become adaptive lists of the matching kind, titled by the kind's name until their item
// text names them.
QWidget* MakeAdaptiveList(const KORWEN_DlgItemTemplate& item) {
    auto* list = new KorvaneAdaptiveListBox;
    list->SetListTypeFromKorwenType(KorWEN_TypeItem(item.ItemType));
    list->SetValue(
        KorvaneAdaptiveListBox::ListBoxTitleProperty,
        QString::fromLatin1(QMetaEnum::fromType<KorvaneAdaptiveListBox::ListBoxTypeEnum>().valueToKey(
            int(list->ListBoxType()))));
    return list;
}

// Which control each legacy item type becomes; the creation visitor gives it place, size and content.
// A button's look (icon, owner-drawn picture, colour, text) comes from its record; the old owner-draw,
// animation and bitmap item types, the folder and document lists and the framework's own types 39 and 41
// have no row and get no control.
const std::array<std::pair<KorWEN_TypeItem, MaskControlFactory>, 34> kFactories{{
    {KorWEN_TypeItem::Button, &Make<KorvaneButton>},
    {KorWEN_TypeItem::Checkbox, &MakeCheckBox},
    {KorWEN_TypeItem::Radiobutton, &MakeRadioButton},
    {KorWEN_TypeItem::Static, &Make<KorvaneLabel>},
    {KorWEN_TypeItem::Groupbox, &Make<KorvaneGroupBox>},
    {KorWEN_TypeItem::TabControl, &Make<KorvaneTabControl>},
    {KorWEN_TypeItem::Listbox, &Make<KorvaneListBox>},
    {KorWEN_TypeItem::Combobox, &Make<KorvaneComboBox>},
    {KorWEN_TypeItem::IconCombo, &Make<KorvaneSymbolComboBox>},
    {KorWEN_TypeItem::SymbolCombo, &MakeSymbolCombo},
    {KorWEN_TypeItem::ColorCombo, &MakeColorCombo},
    {KorWEN_TypeItem::FillingCombo, &MakeFillingCombo},
    {KorWEN_TypeItem::PenCombo, &Make<KorvaneLineThicknessComboBox>},
    {KorWEN_TypeItem::StrokeCombo, &Make<KorvaneLineTypeComboBox>},
    {KorWEN_TypeItem::HatchingCombo, &Make<KorvaneHatchingComboBox>},
    {KorWEN_TypeItem::PatternCombo, &Make<KorvanePatternComboBox>},
    {KorWEN_TypeItem::Edit, &Make<KorvaneTextBox>},
    {KorWEN_TypeItem::UpDownControl, &MakeUpDown},
    {KorWEN_TypeItem::AttributeGrid, &Make<KorvaneGridControl>},
    {KorWEN_TypeItem::ColorListbox, &MakeAdaptiveList},
    {KorWEN_TypeItem::FillingListbox, &MakeAdaptiveList},
    {KorWEN_TypeItem::PenListbox, &MakeAdaptiveList},
    {KorWEN_TypeItem::StrokeListbox, &MakeAdaptiveList},
    {KorWEN_TypeItem::HatchingListbox, &MakeAdaptiveList},
    {KorWEN_TypeItem::PatternListbox, &MakeAdaptiveList},
    {KorWEN_TypeItem::IconListbox, &MakeAdaptiveList},
    {KorWEN_TypeItem::IntegerListbox, &MakeAdaptiveList},
    {KorWEN_TypeItem::RealListbox, &MakeAdaptiveList},
    {KorWEN_TypeItem::TextListbox, &MakeAdaptiveList},
    {KorWEN_TypeItem::FontListbox, &MakeAdaptiveList},
    {KorWEN_TypeItem::SymbolListbox, &MakeAdaptiveList},
    {KorWEN_TypeItem::RgbFillingListbox, &MakeAdaptiveList},
    {KorWEN_TypeItem::ScrollBar, &Make<KorvaneScrollBar>},
    {KorWEN_TypeItem::Slider, &Make<KorvaneSlider>},
}};

} // namespace

MaskControlFactory MaskControlFactoryFor(KorWEN_TypeItem type) {
    for (const auto& [kind, factory] : kFactories)
        if (kind == type)
            return factory;
    return nullptr;
}

} // namespace KorvaneWpfControls
