/*
 * Turns a colour table size into a list of colour numbers and shows one entry for each number.
 * GetIDsList chooses the numbers, Fill replaces the whole list with them, and CreateItem hands the
 * table size and the by-layer state to each entry. Filling is driven by MaxColors: a change of it
 * refills at once, while the first load fills what is still empty. Without a running host the list
 * is left as it is.
 */
#include "controls/combos/korvane_color_combo_box.h"

#include "controls/lists/korvane_items_control_color_item.h"
#include "controls/lists/korvane_items_control_text_item.h"
#include "engine/startup/korvane_process_state.h"
#include "legacy/model/tev_maske_wpf_visitor.h"
#include "services/converters/combo_special_template_selector.h"

namespace KorvaneWpfControls {

const ui::Property<int> KorvaneColorComboBox::MaxColorsProperty{"MaxColors", 0,
                                                                &KorvaneColorComboBox::OnMaxColorsChanged};

KorvaneColorComboBox::KorvaneColorComboBox(QWidget* parent) : KorvaneByLayerComboBox(ColorKind, parent) {}

// The order matters, since the list position is what GetItemValue and the action record report.
// Size 15 gives 30 entries, 1 to 15 and then -1 to -15; 256 and 257 both give 0 to 255; 254 gives
// 2 to 255. Other sizes count from 1, so 9 gives 1 to 9, and 0 or less gives an empty list.
std::vector<int> KorvaneColorComboBox::GetIDsList(int maxColors) {
    std::vector<int> ids;
    if (maxColors == MAX_COLOR_2X15) {
        for (int id = 1; id <= MAX_COLOR_2X15; ++id)
            ids.push_back(id);
        for (int id = -1; id >= -MAX_COLOR_2X15; --id)
            ids.push_back(id);
    } else if (maxColors == MAX_COLOR_256 || maxColors == MAX_COLOR_257) {
        for (int id = 0; id < MAX_COLOR_256; ++id)
            ids.push_back(id);
    } else if (maxColors == MAX_COLOR_254) {
        for (int id = 2; id <= MAX_COLOR_255; ++id)
            ids.push_back(id);
    } else {
        for (int id = 1; id <= maxColors; ++id)
            ids.push_back(id);
    }
    return ids;
}

QString KorvaneColorComboBox::GetSpecialUpperTemplateName() const {
    if (WpfGuiHelpers::ComboSpecialTemplateSelector::GetSpecialTemplateType(*this) ==
        WpfGuiHelpers::ComboSpecialTemplateSelector::eOnlyImage)
        return QStringLiteral("korvaneColorItem_ComboUpperDataTemplate_OnlyImage");
    return QStringLiteral("korvaneColorItem_ComboUpperDataTemplate");
}

QString KorvaneColorComboBox::GetText() const {
    return QStringLiteral("KorvaneColorComboBox");
}

void KorvaneColorComboBox::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

// Row 4 is reported as 5 for a table of 255 colours and as 4 for the table of 256.
std::optional<double> KorvaneColorComboBox::GetItemValue(std::uint32_t valueType) const {
    if (valueType != KorWenState::Value)
        return std::nullopt;
    // The 256-colour table starts at colour 0, so its position is the colour; the others count from 1.
    return MaxColors() == MAX_COLOR_256 ? double(currentIndex()) : double(currentIndex() + 1);
}

int KorvaneColorComboBox::ActionRecordIndex(int itemIndex) const {
    return itemIndex;
}

KorWEN_TypeItem KorvaneColorComboBox::ActionRecordType() const {
    return KorWEN_TypeItem::ColorCombo;
}

std::unique_ptr<KorvaneItemsControlItemBase> KorvaneColorComboBox::CreateItem(int id) {
    auto item = std::make_unique<KorvaneItemsControlColorItem>(id);
    if (ItemHeight() > 0)
        item->SetHeight(ItemHeight());
    item->SetMaxColors(MaxColors());
    SetByLayerBindings(*item);
    return item;
}

void KorvaneColorComboBox::OnLoaded() {
    KorvaneByLayerComboBox::OnLoaded();
    if (m_loadedOnce)
        return;
    // Later loads keep the entries and the selection, because only the first one gets past this
    // flag.
    m_loadedOnce = true;
    // Size 0 lists no colours, so it is replaced here, and the property change does the filling.
    // Any other size may have been filled already when it was set, hence the check for an empty
    // list.
    if (MaxColors() == MAX_COLOR_RGB)
        SetMaxColors(MAX_COLOR_255); // refills
    else if (ItemModel().Count() == 0)
        Fill();
}

void KorvaneColorComboBox::OnMaxColorsChanged(const int&, const int&) {
    Fill();
}

void KorvaneColorComboBox::Fill() {
    if (!KorvaneProcessState::IsKorvaneRunning())
        return;
    // The extra entry, when there is a text for it, takes row 0 and moves the colours down by one.
    std::vector<std::unique_ptr<KorvaneItemsControlItemBase>> items;
    if (!ExtraValueText().isEmpty())
        items.push_back(CreateExtraItem(ExtraValueText()));
    for (int id : GetIDsList(MaxColors()))
        items.push_back(CreateItem(id));
    SetItems(std::move(items));
}

} // namespace KorvaneWpfControls
