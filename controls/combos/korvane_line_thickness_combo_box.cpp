/*
 * Lists pens as line entries, taken from the document or numbered from 1 up to a set count. A new
 * document arriving with the init object triggers the fill, which creates the entries, puts them
 * into the model and then hands them their init object and the name of the layer's pen. Later
 * changes of the coupling or of the by-layer state are written into the existing entries without a
 * refill.
 */
#include "controls/combos/korvane_line_thickness_combo_box.h"

#include "controls/lists/korvane_items_control_line_thickness_item.h"
#include "controls/lists/korvane_items_control_text_item.h"
#include "engine/startup/korvane_process_state.h"
#include "legacy/forwarders/wpf_combo_forwarder.h"
#include "legacy/model/tev_maske_wpf_visitor.h"

#include "include/tevkor/resource_drawing.h"

namespace KorvaneWpfControls {

namespace {

// Gives an empty name without an init object or outside the running host, so the host is not asked
// for text in either case.
QString PenName(int id, const WpfControlInitObjectPtr& init) {
    if (!init || !KorvaneProcessState::IsKorvaneRunning())
        return QString();
    std::wstring text;
    GetLineWidthItemText(id, text, init->KorvaneDocID);
    return QString::fromStdWString(text);
}

} // namespace

const ui::Property<bool> KorvaneLineThicknessComboBox::ColorPenCouplingProperty{
    "ColorPenCoupling", false, &KorvaneLineThicknessComboBox::OnColorPenCouplingChanged};

KorvaneLineThicknessComboBox::KorvaneLineThicknessComboBox(QWidget* parent)
    : KorvaneByLayerComboBox(PenKind, parent) {}

int KorvaneLineThicknessComboBox::NumberOfItems() const {
    return m_numberOfItems;
}

// Just stores the count. The next Fill reads it, so it has to be set before the init object brings
// a new document.
void KorvaneLineThicknessComboBox::SetNumberOfItems(int count) {
    m_numberOfItems = count;
}

QString KorvaneLineThicknessComboBox::GetSpecialUpperTemplateName() const {
    return QStringLiteral("korvaneLineThicknessItem_ComboUpperDataTemplate");
}

QString KorvaneLineThicknessComboBox::GetText() const {
    return QStringLiteral("KorvaneLineThicknessComboBox");
}

void KorvaneLineThicknessComboBox::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

// Recorded indexes start at 1, rows at 0: row 0 is recorded as 1.
int KorvaneLineThicknessComboBox::ActionRecordIndex(int itemIndex) const {
    return itemIndex + 1;
}

KorWEN_TypeItem KorvaneLineThicknessComboBox::ActionRecordType() const {
    return KorWEN_TypeItem::PenCombo;
}

std::unique_ptr<KorvaneItemsControlItemBase> KorvaneLineThicknessComboBox::CreateItem(int id) {
    const WpfControlInitObjectPtr init = InitObject();
    // The pen's name needs the document id of the init object. Fill leaves out an entry that comes
    // back null.
    if (!init)
        return nullptr;
    auto item = std::make_unique<KorvaneItemsControlLineThicknessItem>(id);
    // A combo height of 0 or less means none is set, and the entry keeps its own.
    if (ItemHeight() > 0)
        item->SetHeight(ItemHeight());
    item->SetItemName(PenName(id, init));
    item->SetColorPenCoupling(GetValue(ColorPenCouplingProperty));
    SetByLayerBindings(*item);
    return item;
}

void KorvaneLineThicknessComboBox::refreshItemProperties(KorvaneItemsControlItemBase& item,
                                                         const WpfControlInitObjectPtr& init) {
    item.SetInitObject(init);
}

void KorvaneLineThicknessComboBox::refreshItemProperties() {
    const WpfControlInitObjectPtr init = InitObject();
    for (int row = 0; row < ItemModel().Count(); ++row)
        ItemModel().ItemAt(row)->SetInitObject(init);
}

void KorvaneLineThicknessComboBox::OnInitObjectChanged(const WpfControlInitObjectPtr& oldValue,
                                                       const WpfControlInitObjectPtr& newValue) {
    // The refill comes first, so the base handles the change with the new entries already in the
    // model.
    if (TakeNewDocument(newValue))
        Fill();
    KorvaneByLayerComboBox::OnInitObjectChanged(oldValue, newValue);
}

void KorvaneLineThicknessComboBox::OnColorPenCouplingChanged(const bool&, const bool& coupled) {
    // The cast passes over rows that are not pen entries and have no coupling to set.
    for (int row = 0; row < ItemModel().Count(); ++row)
        if (auto* pen = dynamic_cast<KorvaneItemsControlLineThicknessItem*>(ItemModel().ItemAt(row)))
            pen->SetColorPenCoupling(coupled);
}

void KorvaneLineThicknessComboBox::Fill() {
    const WpfControlInitObjectPtr init = InitObject();
    if (!init)
        return;
    std::vector<int> ids;
    // The initial -1 takes the document's own list; a count of 3 gives the ids 1, 2 and 3 without
    // asking the host for a list.
    if (m_numberOfItems <= 0) {
        ids = NativeCallForwarders::WpfComboForwarder::GetComboListFromResourses(
            NativeCallForwarders::WpfComboForwarder::Pens, init->KorvaneDocID);
    } else {
        for (int id = 1; id <= m_numberOfItems; ++id)
            ids.push_back(id);
    }
    std::vector<std::unique_ptr<KorvaneItemsControlItemBase>> items;
    // The extra entry takes row 0, which moves the pens down by one row.
    if (!ExtraValueText().isEmpty())
        items.push_back(CreateExtraItem(ExtraValueText()));
    for (int id : ids)
        if (auto item = CreateItem(id))
            items.push_back(std::move(item));
    SetItems(std::move(items));
    // Both calls walk the item model, so they have to follow SetItems.
    refreshItemProperties();
    PushConvertedName();
}

void KorvaneLineThicknessComboBox::PushConvertedName() {
    // What the converter of the pen text gives the entries: the name of the layer's pen.
    const QString name = PenName(GetValue(ConvertedIDProperty), InitObject());
    for (int row = 0; row < ItemModel().Count(); ++row)
        if (auto* pen = dynamic_cast<KorvaneItemsControlLineThicknessItem*>(ItemModel().ItemAt(row)))
            pen->SetConvertedItemName(name);
}

} // namespace KorvaneWpfControls
