/*
 * Shows the font list of the host logic in a combo and keeps three properties in step with the
 * selected row. The logic fills and reads the list through the selector methods, which address
 * entries by row, while user choices and owner writes are passed on to the logic. One shared flag
 * breaks the loop between row, logic and properties: the code that starts a change sets it, and
 * the handlers return at once while it is set. After a choice or an owner write, the properties
 * are copied from the row that results.
 */
#include "controls/combos/korvane_font_combo_box.h"

#include "controls/lists/korvane_item_delegate.h"
#include "controls/lists/korvane_item_model.h"
#include "controls/lists/korvane_items_control_font_item.h"

#include <QListView>

namespace KorvaneWpfControls {

struct KorvaneFontComboBox::Private {
    KorvaneItemModel* model = nullptr;
    NativeCallForwarders::FontSelectorControlLogicForwarder logic;
    // Set while the combo changes its own selection or values, so that none echoes the others.
    bool syncing = false;
};

namespace {

// Null when the row holds no font entry. Callers pass currentIndex(), which can be -1, so they
// test the result before using it.
KorvaneItemsControlFontItem* FontAt(const KorvaneItemModel& model, int index) {
    return dynamic_cast<KorvaneItemsControlFontItem*>(model.ItemAt(index));
}

} // namespace

const ui::Property<QVariant> KorvaneFontComboBox::SelectedValueProperty{
    "SelectedValue", &KorvaneFontComboBox::staticMetaObject, QVariant(),
    ui::PropertyOption::BindsTwoWayByDefault};
const ui::Property<QVariant> KorvaneFontComboBox::SelectedItemDataProperty{
    "SelectedItemData", &KorvaneFontComboBox::staticMetaObject, QVariant(),
    ui::PropertyOption::BindsTwoWayByDefault,
    [](ui::DependencyObject& object, const ui::PropertyChange& change) {
        if (auto* combo = dynamic_cast<KorvaneFontComboBox*>(&object))
            combo->OnSelectedItemDataChanged(change.newValue);
    }};
const ui::Property<QString> KorvaneFontComboBox::SelectedFontNameProperty{
    "SelectedFontName", &KorvaneFontComboBox::staticMetaObject, QString()};

KorvaneFontComboBox::KorvaneFontComboBox(QWidget* parent)
    : QComboBox(parent), FrameworkElement(this), d(std::make_unique<Private>()) {
    d->model = new KorvaneItemModel(this);
    setModel(d->model);
    setItemDelegate(new KorvaneItemDelegate(this));
    // Uniform sizes let the view measure one row instead of each, which matters for a long font
    // list.
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true);
    d->logic.SetMasterSelectorControl(this);
    connect(this, &QComboBox::currentIndexChanged, this, &KorvaneFontComboBox::OnCurrentIndexChanged);
}

KorvaneFontComboBox::~KorvaneFontComboBox() {
    // Detaches the logic while the combo is still whole; the logic itself is destroyed with d,
    // after this body has run.
    d->logic.SetMasterSelectorControl(nullptr);
}

NativeCallForwarders::IFontSelectorControlLogicBridge* KorvaneFontComboBox::GetLogic() const {
    return &d->logic;
}

KorvaneItemModel& KorvaneFontComboBox::ItemModel() const {
    return *d->model;
}

bool KorvaneFontComboBox::SelectFontId(int id) {
    // Runs from the end so that the last of several entries wins: for a font in rows 1 and 7, row
    // 7 is selected. Separators are skipped because they carry an id too, 0 unless one was set,
    // and could match.
    for (int row = d->model->Count() - 1; row >= 0; --row) {
        if (const KorvaneItemsControlFontItem* font = FontAt(*d->model, row);
            font && !font->IsSeparator() && font->ID() == id) {
            setCurrentIndex(row);
            return true;
        }
    }
    return false;
}

int KorvaneFontComboBox::FontItemCount() const {
    return d->model->Count();
}

int KorvaneFontComboBox::SelectedFontItem() const {
    return currentIndex();
}

int KorvaneFontComboBox::SelectFontItem(int index) {
    // An index outside the list clears the selection: with 10 entries, 10 and -3 both give -1.
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
    return currentIndex();
}

int KorvaneFontComboBox::FontItemId(int index) const {
    const KorvaneItemsControlItemBase* item = d->model->ItemAt(index);
    // 0 stands for a missing row as well as for an entry whose id is still 0.
    return item ? item->ID() : 0;
}

void KorvaneFontComboBox::SetFontItemId(int index, int id) {
    if (KorvaneItemsControlItemBase* item = d->model->ItemAt(index))
        item->SetID(id);
}

QString KorvaneFontComboBox::FontItemText(int index) const {
    const KorvaneItemsControlFontItem* font = FontAt(*d->model, index);
    return font ? font->Text : QString();
}

int KorvaneFontComboBox::InsertFontItem(int index, const QString& text, int separatorKind, bool enabled) {
    // A new entry has ID 0 until SetFontItemId gives it another.
    auto item = std::make_unique<KorvaneItemsControlFontItem>(0);
    item->Text = text;
    item->SetSeparatorType(SeparatorTypeEnum(separatorKind));
    item->SetIsEnabled(enabled);
    return index < 0 ? d->model->Append(std::move(item)) : d->model->Insert(index, std::move(item));
}

void KorvaneFontComboBox::SetFontItemIcon(int index, int iconId, bool enabled) {
    if (KorvaneItemsControlFontItem* font = FontAt(*d->model, index)) {
        font->IconID = iconId;
        font->IsIconEnabled = enabled;
    }
}

void KorvaneFontComboBox::ClearFontItems() {
    // The earlier flag is put back rather than false, so that a clear in the middle of a guarded
    // load leaves the rest of that load silent.
    const bool syncing = d->syncing;
    d->syncing = true;
    d->model->Clear();
    d->syncing = syncing;
}

void KorvaneFontComboBox::SetFontToolTip(const QString& text) {
    setToolTip(text);
}

void KorvaneFontComboBox::OnInitialized() {
    FrameworkElement::OnInitialized();
    // The owner's value takes precedence over SelectedValue at the start. If neither is valid, the
    // fallback selection further down is skipped.
    QVariant id = GetValue(SelectedItemDataProperty);
    if (id.isValid())
        SetCurrentValue(SelectedValueProperty, id);
    else
        id = GetValue(SelectedValueProperty);
    d->syncing = true;
    d->logic.LoadFontList();
    // The combo takes the first entry it is given; only the logic's own selection counts.
    if (d->logic.GetSelectedFontID() == 0)
        setCurrentIndex(-1);
    d->logic.EnableTrueTypeFonts(true);
    d->logic.EnableVectorFonts(true);
    // Applies only when the logic brought no selection of its own. The logic is told the id even
    // if the list has no entry for it.
    if (currentIndex() < 0 && id.isValid() && d->model->Count() > 0) {
        SelectFontId(id.toInt());
        d->logic.SetSelectedFont(id.toInt());
    }
    d->syncing = false;
    // The row changes above ran under the flag, so no handler has set the name yet.
    const KorvaneItemsControlFontItem* font = FontAt(*d->model, currentIndex());
    SetCurrentValue(SelectedFontNameProperty, font ? font->Text : QString());
}

void KorvaneFontComboBox::OnCurrentIndexChanged(int) {
    // Ignoring an empty list keeps the properties at the last font while the entries are being
    // replaced.
    if (d->syncing || d->model->Count() == 0)
        return;
    d->syncing = true;
    // The logic is told under the flag because it may move the row itself; TakeSelection comes
    // last and reads the row that finally stands.
    d->logic.OnNewSelection();
    d->logic.OnSelectionChange();
    d->syncing = false;
    TakeSelection();
}

void KorvaneFontComboBox::TakeSelection() {
    const KorvaneItemsControlFontItem* font = FontAt(*d->model, currentIndex());
    const QVariant id = font ? QVariant(font->ID()) : QVariant();
    // Writing SelectedItemData calls OnSelectedItemDataChanged, which would select and copy again
    // without the flag. With no font selected, both ids become null and the name empty.
    d->syncing = true;
    SetCurrentValue(SelectedValueProperty, id);
    SetCurrentValue(SelectedItemDataProperty, id);
    SetCurrentValue(SelectedFontNameProperty, font ? font->Text : QString());
    d->syncing = false;
}

void KorvaneFontComboBox::OnSelectedItemDataChanged(const QVariant& value) {
    // An owner's write selects that font; the combo's own copy does nothing more.
    if (d->syncing || !IsInitialized())
        return;
    d->syncing = true;
    // An id that is not listed leaves the row alone, and TakeSelection then overwrites the owner's
    // value: with font 3 selected, writing 99 brings the property back to 3. An invalid value does
    // not clear the selection either.
    if (value.isValid() && SelectFontId(value.toInt()))
        d->logic.SetSelectedFont(value.toInt());
    d->syncing = false;
    TakeSelection();
}

} // namespace KorvaneWpfControls
