/*
 * Keeps a combo box's current row and its SelectedValue property in step, over a model of items
 * looked up by ID. A change on either side runs a handler that updates the other, and the shared
 * `syncing` flag stops that update from coming back. A value without an entry goes through
 * EnsureItemExists, which asks the virtual CreateItem for one and gives it the document context
 * before appending it. The closed box is painted with an item template, so it can show the entry's
 * drawing and not just text.
 */
#include "controls/combos/wpf_in_place_list.h"

#include "controls/lists/item_template_catalogue.h"
#include "controls/lists/korvane_item_delegate.h"
#include "controls/lists/korvane_items_control_text_item.h"
#include "engine/windows/korvane_dialog.h"
#include "legacy/model/tev_maske_wpf_visitor.h"

#include <QListView>
#include <QPaintEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace KorvaneWpfControls {

namespace {

// Room the drawn previews need beyond the widest text.
constexpr int PreviewWidth = 60;

} // namespace

struct WPFInPlaceList::Private {
    KorvaneItemModel* model = nullptr;
    QString extraValueText;
    // Set while the selection and SelectedValue are brought into step, so neither echoes the other.
    bool syncing = false;
};

// The change callback gets a general object, so a cast finds the list to tell. As the initializer
// of a static member, the lambda may call the private handler.
const ui::Property<QVariant> WPFInPlaceList::SelectedValueProperty{
    "SelectedValue", &WPFInPlaceList::staticMetaObject, QVariant(), ui::PropertyOption::BindsTwoWayByDefault,
    [](ui::DependencyObject& object, const ui::PropertyChange& change) {
        if (auto* list = dynamic_cast<WPFInPlaceList*>(&object))
            list->OnSelectedValueChanged(change.oldValue, change.newValue);
    }};

WPFInPlaceList::WPFInPlaceList(QWidget* parent) : KorvaneComboBox(parent), d(std::make_unique<Private>()) {
    // Qt's parent relation owns the model; Private keeps a plain pointer and must not delete it.
    d->model = new KorvaneItemModel(this);
    setModel(d->model);
    setItemDelegate(new KorvaneItemDelegate(this));
    // Every row of one list has the same height, so the view measures one and draws only visible rows.
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true);
    // Connected last, so index changes caused by installing the model do not reach the handler.
    connect(this, &QComboBox::currentIndexChanged, this, &WPFInPlaceList::OnCurrentIndexChanged);
}

// Defined here because Private is complete only in this file, and the unique_ptr needs the full
// type to delete it.
WPFInPlaceList::~WPFInPlaceList() = default;

KorvaneItemModel& WPFInPlaceList::ItemModel() const {
    return *d->model;
}

KorvaneItemsControlItemBase* WPFInPlaceList::SelectedItem() const {
    return d->model->ItemAt(currentIndex());
}

std::optional<int> WPFInPlaceList::SelectedID() const {
    if (const KorvaneItemsControlItemBase* item = SelectedItem())
        return item->ID();
    return std::nullopt;
}

bool WPFInPlaceList::SelectID(int id) {
    const int row = d->model->RowOfId(id);
    if (row < 0)
        return false;
    // The `syncing` flag is not set here, so a change of row runs OnCurrentIndexChanged and
    // SelectedValue takes the new ID.
    setCurrentIndex(row);
    return true;
}

const QString& WPFInPlaceList::ExtraValueText() const {
    return d->extraValueText;
}

void WPFInPlaceList::SetExtraValueText(const QString& text) {
    d->extraValueText = text;
}

bool WPFInPlaceList::ItemExists(int id) const {
    return d->model->RowOfId(id) >= 0;
}

std::unique_ptr<KorvaneItemsControlItemBase> WPFInPlaceList::CreateItem(int) {
    return nullptr;
}

void WPFInPlaceList::refreshItemProperties(KorvaneItemsControlItemBase&, const WpfControlInitObjectPtr&) {}

void WPFInPlaceList::refreshItemProperties() {}

int WPFInPlaceList::AddToItems(std::unique_ptr<KorvaneItemsControlItemBase> item) {
    return d->model->Append(std::move(item));
}

void WPFInPlaceList::SetItems(std::vector<std::unique_ptr<KorvaneItemsControlItemBase>> items) {
    // The flag keeps the reset from writing a passing "no selection" into SelectedValue, which is
    // read back below to restore the row.
    d->syncing = true;
    d->model->Reset(std::move(items));
    // A reset leaves the combo without a selection; the value chosen before stays chosen when listed.
    const QVariant value = GetValue(SelectedValueProperty);
    // A value that is not in the new entries clears the row but stays in SelectedValue, so a later
    // SetItems that lists it selects it again.
    setCurrentIndex(value.isValid() ? d->model->RowOfId(value.toInt()) : -1);
    d->syncing = false;
}

void WPFInPlaceList::EnsureItemExists(int id) {
    if (ItemExists(id))
        return;
    // An override must return an item whose ID is `id`. With another ID the lookup would keep
    // missing, and each further call would append one more entry.
    std::unique_ptr<KorvaneItemsControlItemBase> item = CreateItem(id);
    if (!item)
        return; // nothing to list, and never an empty entry
    // The context is set before the append, so the model never holds the new entry without it.
    refreshItemProperties(*item, InitObject());
    AddToItems(std::move(item));
}

std::unique_ptr<KorvaneItemsControlTextItem> WPFInPlaceList::CreateExtraItem(const QString& text) const {
    auto item = std::make_unique<KorvaneItemsControlTextItem>(ExtraValueItemID, text);
    // A height of 0 or less means none is set on the combo, and the item keeps its own.
    if (ItemHeight() > 0)
        item->SetHeight(ItemHeight());
    return item;
}

WpfControlInitObjectPtr WPFInPlaceList::InitObject() const {
    return KorvaneDialog::GetWpfControlInitObject(*this);
}

bool WPFInPlaceList::shouldNotifyOldMasksLogicOnSelectionChanged() const {
    return false;
}

bool WPFInPlaceList::ComboBoxReportingRule() const {
    // The qualified call reaches the base rule past the override above, which answers false.
    // Derived combos can return this result from their own override.
    return KorvaneComboBox::shouldNotifyOldMasksLogicOnSelectionChanged();
}

QString WPFInPlaceList::GetText() const {
    return QStringLiteral("Abstract WPFInPlaceList");
}

void WPFInPlaceList::accept(ITevMaskeWpfVisitor&) {}

// The extra width is in the preferred size but not in minimumSizeHint: a base width of 100 becomes
// 160 here, while a tight layout may still shrink the box to the base minimum.
QSize WPFInPlaceList::sizeHint() const {
    QSize size = KorvaneComboBox::sizeHint();
    size.rwidth() += PreviewWidth;
    return size;
}

QSize WPFInPlaceList::minimumSizeHint() const {
    return KorvaneComboBox::minimumSizeHint();
}

void WPFInPlaceList::paintEvent(QPaintEvent* event) {
    const KorvaneItemsControlItemBase* item = SelectedItem();
    // A template set for the combo's closed field wins over the one chosen by the item.
    const ItemTemplate* upper = KorvaneItemTemplateSelector::GetComboUpperDataTemplate(this);
    if (!upper)
        upper = KorvaneItemTemplateSelector::SelectTemplate(item);
    // An editable box has its own text field, and without an item or template there is nothing to
    // draw, so the plain combo painting takes over.
    if (isEditable() || !item || !upper) {
        KorvaneComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionComboBox frame;
    initStyleOption(&frame);
    // The style draws the frame and arrow; the entry itself comes from the template below, so its
    // text and icon are left out here.
    frame.currentText.clear();
    frame.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, frame);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &frame, QStyle::SC_ComboBoxEditField, this);
    QStyleOptionViewItem option;
    option.initFrom(this);
    option.font = font();
    option.rect = field;
    // The entry in the closed field is drawn without the selected state, unlike a highlighted row
    // of the open list.
    option.state &= ~QStyle::State_Selected;
    KorvaneItemDelegate::PaintItem(painter, field, option, *item, *upper);
}

void WPFInPlaceList::OnSelectedValueChanged(const QVariant&, const QVariant& newValue) {
    if (d->syncing)
        return;
    // Covers both the append in EnsureItemExists and setCurrentIndex, so neither writes
    // SelectedValue while it is being applied.
    d->syncing = true;
    if (!newValue.isValid() || newValue.isNull()) {
        setCurrentIndex(-1);
    } else {
        bool isNumber = false;
        const int id = newValue.toInt(&isNumber);
        if (isNumber) {
            // A value not listed yet gets its entry first.
            EnsureItemExists(id);
            // The row is looked up again because the entry may just have been added. If CreateItem
            // gave nothing, the row is negative: the selection clears while SelectedValue keeps
            // its value.
            setCurrentIndex(d->model->RowOfId(id));
        }
    }
    d->syncing = false;
    update();
}

void WPFInPlaceList::OnCurrentIndexChanged(int index) {
    if (d->syncing)
        return;
    d->syncing = true;
    const KorvaneItemsControlItemBase* item = d->model->ItemAt(index);
    // When the index has no item the property gets an invalid QVariant, the same form
    // OnSelectedValueChanged reads as "no selection".
    SetCurrentValue(SelectedValueProperty, item ? QVariant(item->ID()) : QVariant());
    d->syncing = false;
}

} // namespace KorvaneWpfControls
