/*
 * Lists symbols from one of several sources, chosen by a property, with the recently used ones on
 * top for the two service sources. An init object with a new document starts the rebuild; until
 * then no entry can be created from an id. Entries get name, picture and display settings when
 * they are created, and a refresh writes the settings again without rebuilding the list. A choice
 * made in the open drop-down updates the recent list, rebuilds the entries and selects the chosen
 * id again. The description property follows the selected entry.
 */
#include "controls/combos/korvane_symbol_combo_box.h"

#include "controls/combos/point_symbol_name.h"
#include "controls/combos/selected_value_rule.h"
#include "controls/combos/symbol_block_reader.h"
#include "controls/combos/symbol_recent_rules.h"
#include "engine/startup/korvane_process_state.h"
#include "legacy/model/tev_maske_wpf_visitor.h"

#include "include/tevkor/language_texts.h"
#include "include/tevkor/resource_objects.h"
#include "include/tevkor/symbol_controls.h"

#include <QTimer>

#include <array>

namespace KorvaneWpfControls {

namespace {

constexpr int SymbolNameCapacity = 40;
// Entries without a picture of their own show nothing in the picture column.
constexpr int NoPicture = KorvaneItemsControlSymbolItem::BlankSymbolNumber;

// Searches the source's list from the start on each call and takes the first style with this id;
// an unknown id gets the blank picture.
int SourcePictureOf(int source, int id) {
    for (const PointSymbolStyle& style : GetPointSymbolList(source, 0, 0))
        if (style.id == id)
            return style.pictureNumber;
    return NoPicture;
}

} // namespace

// These properties register no callback here. Their values are read when entries are created or
// refreshed.
const ui::Property<int> KorvaneSymbolComboBox::SymbolRecourceProperty{
    "SymbolRecource", &KorvaneSymbolComboBox::staticMetaObject,
    int(SymbolResourceEnum::KorvaneSymbolTableRecource)};
const ui::Property<bool> KorvaneSymbolComboBox::ShowSymbolIDProperty{
    "ShowSymbolID", &KorvaneSymbolComboBox::staticMetaObject, false};
const ui::Property<int> KorvaneSymbolComboBox::SymbolBehaviourProperty{
    "SymbolBehaviour", &KorvaneSymbolComboBox::staticMetaObject, 1};
const ui::Property<bool> KorvaneSymbolComboBox::ShowSymbolOffProperty{
    "ShowSymbolOff", &KorvaneSymbolComboBox::staticMetaObject, true};
const ui::Property<QString> KorvaneSymbolComboBox::SelectedItemDescriptionProperty{
    "SelectedItemDescription", &KorvaneSymbolComboBox::staticMetaObject, QString()};

KorvaneSymbolComboBox::KorvaneSymbolComboBox(QWidget* parent) : WPFInPlaceList(parent) {
    // After the base's own handling, which reports the choice.
    connect(this, &QComboBox::activated, this, &KorvaneSymbolComboBox::OnUserChoice);
    // Covers selections made by code as well as by the user, which activated alone would not.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) { UpdateDescription(); });
}

KorvaneSymbolComboBox::~KorvaneSymbolComboBox() = default;

SymbolResourceEnum KorvaneSymbolComboBox::SymbolSource() const {
    return SymbolResourceEnum(GetValue(SymbolRecourceProperty));
}

void KorvaneSymbolComboBox::SetSymbolSource(SymbolResourceEnum source) {
    SetValue(SymbolRecourceProperty, int(source));
}

void KorvaneSymbolComboBox::SetOR_Filter(bool orFilter) {
    // Writes the setting into the present entries. The list query reads it at the next
    // PopulateIconList.
    m_orFilter = orFilter;
    refreshItemProperties();
}

void KorvaneSymbolComboBox::SetSymbolID_Right(bool right) {
    m_idRight = right;
    refreshItemProperties();
}

void KorvaneSymbolComboBox::SetLRUList(const std::vector<int>& list) {
    m_recent = list;
    // Marks a list as given even when it is empty; before that, the other two recent setters only
    // store their values.
    m_hasRecentList = true;
    PopulateIconList();
}

void KorvaneSymbolComboBox::SetLRUEnabled(bool enabled) {
    m_recentEnabled = enabled;
    if (m_hasRecentList)
        PopulateIconList();
}

void KorvaneSymbolComboBox::SetLRUListMaxCount(int count) {
    m_recentMax = count;
    if (m_hasRecentList)
        PopulateIconList();
}

void KorvaneSymbolComboBox::PopulateIconList() {
    std::vector<std::unique_ptr<KorvaneItemsControlItemBase>> items;
    const auto add = [&](std::unique_ptr<KorvaneItemsControlItemBase> item) {
        // CreateItem returns null before an init object has arrived, and such entries are left
        // out.
        if (item)
            items.push_back(std::move(item));
    };
    switch (SymbolSource()) {
    case SymbolResourceEnum::RuxServicePointSymbolRecource:
    case SymbolResourceEnum::RuxServiceKorvaneSymbolInCoatRecource: {
        const int source = int(SymbolSource());
        if (m_hasRecentList && m_recentEnabled) {
            // The result is stored back, so the next choice builds on exactly the list that is
            // shown.
            m_recent = SymbolRecentRules::Shown(m_recent, m_recentMax);
            const std::size_t before = items.size();
            for (int id : m_recent)
                add(CreateItem(id));
            // The line is added only below actual recent entries, so an empty recent list leaves
            // none at the top.
            if (items.size() > before) {
                auto separator = std::make_unique<KorvaneItemsControlSymbolItem>(SeparatorID);
                separator->SetSeparatorType(SeparatorTypeEnum::DoubleLine);
                // Disabled because it is no symbol; OnUserChoice skips it as well.
                separator->SetIsEnabled(false);
                items.push_back(std::move(separator));
            }
        }
        if (GetValue(ShowSymbolOffProperty))
            add(CreateItem(SymbolOffID));
        // The flag is passed on inverted: the OR filter is 0, the default is 1.
        const int filter = m_orFilter ? 0 : 1;
        // Recent symbols are not left out here, so a recent id appears both above the line and in
        // the full list.
        for (const PointSymbolStyle& style :
             GetPointSymbolList(source, GetValue(SymbolBehaviourProperty), filter))
            add(CreateItem(style.id));
        break;
    }
    case SymbolResourceEnum::KorvaneSymbolTableRecource:
        // Table positions start at 0 and symbol ids at 1, and positions with the internal number 0
        // are skipped: the internal numbers 7, 0, 9 give the ids 1 and 3.
        for (int i = 0; i < KorvaneSymbolTable::Count(); ++i)
            if (KorvaneSymbolTable::GetInternNr(i) != 0)
                add(CreateItem(i + 1));
        break;
    default:
        break; // the legacy block or the dialog's binding supplies the entries
    }
    // For a source without a case above this sets an empty list, so entries from a legacy block
    // have to be put in afterwards.
    SetItems(std::move(items));
    // Called directly because new entries can leave the current index unchanged, and then no
    // signal would update the text.
    UpdateDescription();
}

void KorvaneSymbolComboBox::PopulateSymbolList(const void* extraCreationSymbolData, std::size_t size) {
    // The block counts only when no other source is chosen. Here and when it holds no symbol data,
    // the present entries stay.
    if (SymbolSource() != SymbolResourceEnum::No_SymbolRecourceUsed || !extraCreationSymbolData)
        return;
    const int mode = SymbolBlockReader::NameMode(extraCreationSymbolData, size);
    if (mode == SymbolBlockReader::NoSymbolData)
        return;
    std::vector<std::unique_ptr<KorvaneItemsControlItemBase>> items;
    for (const SymbolBlockEntry& entry : SymbolBlockReader::Entries(extraCreationSymbolData, size)) {
        auto item = KorvaneItemsControlSymbolItem::FromBlockEntry(entry, mode, ItemHeight());
        item->SetInitObject(m_init);
        // An entry shows its number exactly when its id is above 0.
        m_showNegative = false;
        // ApplyProperties reads this property, so it has to be set before that call for each
        // entry. Id 5 turns it on and is shown, 0 turns it off, and -3 turns it on but is held
        // back because negative ids are off.
        SetValue(ShowSymbolIDProperty, entry.id != 0);
        ApplyProperties(*item);
        items.push_back(std::move(item));
    }
    SetItems(std::move(items));
    UpdateDescription();
}

std::unique_ptr<KorvaneItemsControlItemBase> KorvaneSymbolComboBox::CreateItem(int id) {
    // Nothing is built before the first init object; PopulateIconList runs again once it arrives.
    if (!m_init)
        return nullptr;
    auto item = std::make_unique<KorvaneItemsControlSymbolItem>(id);
    const SymbolResourceEnum source = SymbolSource();
    switch (source) {
    case SymbolResourceEnum::RuxServicePointSymbolRecource:
        // The entry for no symbol has no symbol name to look up, so it takes a language text and
        // the blank picture.
        item->SetItemName(id == SymbolOffID ? LanguageTextLine(NoSymbolTextId) : PointSymbolName(id));
        item->SetSymbolNumber(id == SymbolOffID ? NoPicture : id);
        break;
    case SymbolResourceEnum::RuxServiceKorvaneSymbolInCoatRecource:
        item->SetItemName(PointSymbolName(id));
        // Each coated symbol is drawn by its own picture.
        item->SetSymbolNumber(id == SymbolOffID ? NoPicture : SourcePictureOf(int(source), id));
        break;
    case SymbolResourceEnum::KorvaneSymbolTableRecource: {
        std::array<wchar_t, SymbolNameCapacity> name{};
        // A result of 0 means the name was read; with any other the entry keeps no name from the
        // table.
        if (KorvaneSymbolTable::GetSymbolName(id, name.data(), SymbolNameCapacity) == 0)
            item->SetItemName(QString::fromWCharArray(name.data()));
        item->SetSymbolNumber(id);
        break;
    }
    default:
        break;
    }
    if (ItemHeight() > 0)
        item->SetHeight(ItemHeight());
    item->SetInitObject(m_init);
    ApplyProperties(*item);
    return item;
}

void KorvaneSymbolComboBox::ApplyProperties(KorvaneItemsControlSymbolItem& item) const {
    item.SetSymbolBehaviour(GetValue(SymbolBehaviourProperty));
    item.SetOR_Filter(m_orFilter);
    // An id of 0 or below is shown only when negative ids are allowed too. The number then appears
    // on one side: id 12 with the right side chosen sets left to false and right to true.
    const bool showId = GetValue(ShowSymbolIDProperty) && (item.ID() > 0 || m_showNegative);
    item.SetShowSymbolID_Left(showId && !m_idRight);
    item.SetShowSymbolID_Right(showId && m_idRight);
    item.SetSymbolResource(SymbolSource());
}

void KorvaneSymbolComboBox::refreshItemProperties(KorvaneItemsControlItemBase& item,
                                                  const WpfControlInitObjectPtr& init) {
    item.SetInitObject(init);
    // A separator takes the init object but no symbol settings, so it does not show its own id as
    // a number.
    if (auto* symbol = dynamic_cast<KorvaneItemsControlSymbolItem*>(&item); symbol && !symbol->IsSeparator())
        ApplyProperties(*symbol);
}

void KorvaneSymbolComboBox::refreshItemProperties() {
    for (int row = 0; row < ItemModel().Count(); ++row)
        refreshItemProperties(*ItemModel().ItemAt(row), m_init);
}

void KorvaneSymbolComboBox::OnInitObjectChanged(const WpfControlInitObjectPtr&,
                                                const WpfControlInitObjectPtr& newValue) {
    // Another init object for the same document changes nothing here. The first one passes, as no
    // document is stored yet.
    if (!newValue || (m_document && *m_document == newValue->KorvaneDocID))
        return;
    // Has to be stored before the rebuild, since CreateItem refuses to work without it.
    m_init = newValue;
    m_document = newValue->KorvaneDocID;
    PopulateIconList();
}

QString KorvaneSymbolComboBox::GetSpecialUpperTemplateName() const {
    return QStringLiteral("korvaneSymbolItem_ComboUpperDataTemplate");
}

QString KorvaneSymbolComboBox::GetText() const {
    return QStringLiteral("KorvaneSymbolComboBox");
}

void KorvaneSymbolComboBox::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

bool KorvaneSymbolComboBox::shouldNotifyOldMasksLogicOnSelectionChanged() const {
    return ComboBoxReportingRule();
}

std::optional<double> KorvaneSymbolComboBox::GetItemValue(std::uint32_t valueType) const {
    if (valueType != KorWenState::Value)
        return std::nullopt;
    return SelectedIdValue(*this);
}

void KorvaneSymbolComboBox::showPopup() {
    // Set before the list opens, so a choice made in it is recognised by OnUserChoice.
    m_dropDownOpen = true;
    WPFInPlaceList::showPopup();
}

void KorvaneSymbolComboBox::hidePopup() {
    WPFInPlaceList::hidePopup();
    // A choice made in the drop-down is handled right after it closes; it still counts as made there.
    QTimer::singleShot(0, this, [this] { m_dropDownOpen = false; });
}

void KorvaneSymbolComboBox::OnUserChoice(int row) {
    const auto* item = dynamic_cast<const KorvaneItemsControlSymbolItem*>(ItemModel().ItemAt(row));
    // A choice made while the list is closed, for example with the arrow keys, leaves the recent
    // list alone.
    if (!m_recentEnabled || !m_dropDownOpen || !item || item->IsSeparator())
        return;
    // Copied now because the rebuild below replaces the entries and with them the one this pointer
    // refers to.
    const int id = item->ID();
    const std::vector<int> recent = SymbolRecentRules::AfterChoice(m_recent, id, m_recentMax);
    // An unchanged recent list needs no rebuild. The first choice goes on in any case, as no list
    // has been given yet.
    if (m_hasRecentList && recent == m_recent)
        return;
    m_recent = recent;
    m_hasRecentList = true;
    PopulateIconList();
    // The rebuild has replaced the entries, so the choice is restored by its id and not by its
    // former row.
    SelectID(id);
}

void KorvaneSymbolComboBox::UpdateDescription() {
    // With nothing selected, or an entry that is not a symbol entry, the description becomes
    // empty.
    const auto* item = dynamic_cast<const KorvaneItemsControlSymbolItem*>(SelectedItem());
    SetCurrentValue(SelectedItemDescriptionProperty, item ? item->ItemName() : QString());
}

} // namespace KorvaneWpfControls
