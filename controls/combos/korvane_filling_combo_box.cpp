/*
 * Builds a fixed list of filling entries from a loop over ids, preceded by an optional extra
 * entry, and rebuilds it whole when the zero option changes. Filling waits for initialization, so
 * a property set earlier costs no rebuild and is simply read by the first fill. Entries requested
 * singly by id take a separate path, which yields one just for ids outside the fixed range.
 */
#include "controls/combos/korvane_filling_combo_box.h"

#include "controls/lists/korvane_items_control_filling_item.h"
#include "controls/lists/korvane_items_control_text_item.h"
#include "legacy/model/tev_maske_wpf_visitor.h"

namespace KorvaneWpfControls {

const ui::Property<bool> KorvaneFillingComboBox::WithZeroProperty{"WithZero", true,
                                                                  &KorvaneFillingComboBox::OnWithZeroChanged};

KorvaneFillingComboBox::KorvaneFillingComboBox(QWidget* parent) : WPFInPlaceList(parent) {}

bool KorvaneFillingComboBox::WithZero() const {
    return GetValue(WithZeroProperty);
}

void KorvaneFillingComboBox::SetWithZero(bool withZero) {
    SetValue(WithZeroProperty, withZero);
}

void KorvaneFillingComboBox::OnWithZeroChanged(const bool&, const bool&) {
    if (IsInitialized())
        Fill();
}

QString KorvaneFillingComboBox::GetSpecialUpperTemplateName() const {
    return QStringLiteral("korvaneFillingItem_ComboUpperDataTemplate");
}

QString KorvaneFillingComboBox::GetText() const {
    return QStringLiteral("KorvaneFillingComboBox");
}

void KorvaneFillingComboBox::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

// Recorded indexes start at 1: row 0 is recorded as 1, and -1 (no selection) becomes 0.
int KorvaneFillingComboBox::ActionRecordIndex(int itemIndex) const {
    return itemIndex + 1;
}

KorWEN_TypeItem KorvaneFillingComboBox::ActionRecordType() const {
    return KorWEN_TypeItem::FillingCombo;
}

bool KorvaneFillingComboBox::shouldNotifyOldMasksLogicOnSelectionChanged() const {
    return ComboBoxReportingRule();
}

std::unique_ptr<KorvaneItemsControlItemBase> KorvaneFillingComboBox::CreateItem(int id) {
    // The fixed range is listed by the fill; an id inside it that is missing was left out on purpose.
    const int first = WithZero() ? 0 : 1;
    // With zero listed, 0 to 255 give null while 256 or -1 get an entry; without it, 0 gets one
    // too.
    if (id >= first && id <= LastFilling)
        return nullptr;
    auto item = std::make_unique<KorvaneItemsControlFillingItem>(id);
    if (ItemHeight() > 0)
        item->SetHeight(ItemHeight());
    return item;
}

void KorvaneFillingComboBox::OnInitialized() {
    WPFInPlaceList::OnInitialized();
    Fill();
}

void KorvaneFillingComboBox::Fill() {
    std::vector<std::unique_ptr<KorvaneItemsControlItemBase>> items;
    // The extra entry takes row 0 and shifts the fillings by one: with zero listed, filling 5 then
    // stands in row 6 instead of row 5.
    if (!ExtraValueText().isEmpty())
        items.push_back(CreateExtraItem(ExtraValueText()));
    for (int id = WithZero() ? 0 : 1; id <= LastFilling; ++id) {
        auto item = std::make_unique<KorvaneItemsControlFillingItem>(id);
        if (ItemHeight() > 0)
            item->SetHeight(ItemHeight());
        items.push_back(std::move(item));
    }
    SetItems(std::move(items));
}

} // namespace KorvaneWpfControls
