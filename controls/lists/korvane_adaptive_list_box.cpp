/*
 * Implements a list box made of an entry model, a selection model, an items view, an edit box and
 * a set of buttons that come from an embedded control template. Model and selection belong to the
 * private part and work without a view; WireParts connects them to the template's parts. Each
 * selection change passes through MirrorSelection, which updates the entries and then reports it
 * unless the mirroring flag is set. Property changes arrive in OnPropertyChanged, which sets up
 * the edit box, refills the list or shows and hides parts. Stored texts wait from
 * OnLoadFromStorage until LoadItemDataAfterInit, and DialogClosed empties the list.
 */
#include "controls/lists/korvane_adaptive_list_box.h"

#include "controls/edit/korvane_edit_box.h"
#include "controls/embedded_control_template.h"
#include "controls/lists/adaptive_list_items_view.h"
#include "controls/lists/adaptive_list_rules.h"
#include "controls/lists/korvane_adaptive_list_box_private.h"
#include "controls/lists/korvane_item_template_selector.h"
#include "controls/lists/korvane_items_control_document_resource_item.h"
#include "controls/lists/korvane_items_control_font_item.h"
#include "controls/lists/korvane_items_control_line_thickness_item.h"
#include "controls/lists/korvane_items_control_line_type_item.h"
#include "controls/lists/korvane_items_control_rgb_filling_item.h"
#include "controls/lists/korvane_items_control_symbol_item.h"
#include "controls/lists/korvane_items_control_text_item.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "legacy/forwarders/font_items_selector.h"
#include "legacy/forwarders/font_selector_control_logic_forwarder.h"
#include "legacy/forwarders/string_convert_forwarder.h"
#include "legacy/model/control_property.h"
#include "legacy/model/tev_maske_wpf_visitor.h"

#include "platform/runtime/culture.h"
#include "platform/runtime/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/text_block.h"
#include "platform/ui/toggle_button.h"

#include <optional>
#include <utility>

namespace KorvaneWpfControls {

namespace {

using Rules = AdaptiveListRules::ListType;
using Box = KorvaneAdaptiveListBox;

constexpr double DefaultMinimum = -34028234752.0;
constexpr double DefaultMaximum = 34028234752.0;
constexpr int DefaultMaxStringLength = 1023;
// Also the value ShouldSerializeProperty compares with, so a symbol list using this source saves
// nothing for it. Changing the default therefore changes what such saved lists mean when loaded.
constexpr int DefaultSymbolSource = int(SymbolResourceEnum::KorvaneSymbolTableRecource);
constexpr char TemplateResource[] = "res.KorvaneAdaptiveListBoxControlTemplate.xaml";
constexpr char TemplateKey[] = "KorvaneAdaptiveListBoxControlTemplate";

// The control template, read once from the embedded resource; null when it cannot be read.
std::shared_ptr<const ui::ControlTemplate> ListTemplate() {
    // Shared by every list box. A failed read is remembered as null too and is not repeated.
    static const std::shared_ptr<const ui::ControlTemplate> loaded =
        ReadEmbeddedControlTemplate(QString::fromLatin1(TemplateResource), QString::fromLatin1(TemplateKey));
    return loaded;
}

// Runs during static initialisation; the bool exists just to give the registration an initialiser.
const bool g_registered = [] {
    runtime::TypeRegistry::Register<KorvaneAdaptiveListBox>(QStringLiteral("KorvaneWpfControls"),
                                                            QStringLiteral("KorvaneAdaptiveListBox"));
    return true;
}();

} // namespace

// Each definition holds the property's name, its owner and its default. OnPropertyChanged and
// ShouldSerializeProperty recognise a property by the address of these objects, so a property must
// stay one single object.
const ui::Property<Box::ListBoxTypeEnum> Box::ListBoxTypeProperty{"ListBoxType", &staticMetaObject,
                                                                  ListBoxTypeEnum::SingleString};
const ui::Property<QString> Box::ListBoxTitleProperty{"ListBoxTitle", &staticMetaObject, QString()};
const ui::Property<bool> Box::IsTitleVisibleProperty{"IsTitleVisible", &staticMetaObject, true};
const ui::Property<bool> Box::IsEditBoxVisibleProperty{"IsEditBoxVisible", &staticMetaObject, true};
const ui::Property<bool> Box::IsEditBoxEnabledProperty{"IsEditBoxEnabled", &staticMetaObject, true};
const ui::Property<bool> Box::IsListBoxAdaptiveProperty{"IsListBoxAdaptive", &staticMetaObject, true};
const ui::Property<bool> Box::IsFilterSelectButtonVisibleProperty{"IsFilterSelectButtonVisible",
                                                                  &staticMetaObject, true};
const ui::Property<bool> Box::IsAllNoneSelectButtonVisibleProperty{"IsAllNoneSelectButtonVisible",
                                                                   &staticMetaObject, true};
const ui::Property<int> Box::MaxStringLengthProperty{"MaxStringLength", &staticMetaObject,
                                                     DefaultMaxStringLength};
const ui::Property<double> Box::MinValueProperty{"MinValue", &staticMetaObject, DefaultMinimum};
const ui::Property<double> Box::MaxValueProperty{"MaxValue", &staticMetaObject, DefaultMaximum};
const ui::Property<int> Box::PrecisionProperty{"Precision", &staticMetaObject, 0};
const ui::Property<int> Box::NumberOfItemsProperty{"NumberOfItems", &staticMetaObject, 0};
const ui::Property<bool> Box::FillingWithZeroProperty{"FillingWithZero", &staticMetaObject, true};
const ui::Property<bool> Box::FillingWithTextureProperty{"FillingWithTexture", &staticMetaObject, false};
const ui::Property<int> Box::SymbolRecourceProperty{"SymbolRecource", &staticMetaObject, DefaultSymbolSource};
const ui::Property<int> Box::SymbolBehaviourProperty{"SymbolBehaviour", &staticMetaObject, 1};
const ui::Property<bool> Box::OR_FilterProperty{"OR_Filter", &staticMetaObject, true};
const ui::Property<bool> Box::ShowSymbolOffProperty{"ShowSymbolOff", &staticMetaObject, true};
const ui::Property<bool> Box::ShowSymbolIDProperty{"ShowSymbolID", &staticMetaObject, false};
const ui::Property<bool> Box::SymbolID_RightProperty{"SymbolID_Right", &staticMetaObject, false};
const ui::Property<bool> Box::ShowNegativeNumberProperty{"ShowNegativeNumber", &staticMetaObject, false};
const ui::Property<bool> Box::IsSimulateOkButtonClickProperty{"IsSimulateOkButtonClick", &staticMetaObject,
                                                              true};
const ui::Property<bool> Box::IsSelectionByTabOnProperty{"IsSelectionByTabOn", &staticMetaObject, false};
const ui::Property<bool> Box::IsAutomaticUnitConversionRequiredProperty{"IsAutomaticUnitConversionRequired",
                                                                        &staticMetaObject, false};
const ui::Property<bool> Box::IsExitFlagOnEnterProperty{"IsExitFlagOnEnter", &staticMetaObject, true};
const ui::Property<bool> Box::IsExitFlagOnLeftMouseButtonProperty{"IsExitFlagOnLeftMouseButton",
                                                                  &staticMetaObject, false};
const ui::Property<Box::SelectionModeEnum> Box::SelectionModeProperty{"SelectionMode", &staticMetaObject,
                                                                      SelectionModeEnum::Single};

// The selection model is built over the entry model and not taken from the view, so rows can be
// selected before, or without, any view.
KorvaneAdaptiveListBox::Private::Private(KorvaneAdaptiveListBox& owner) : q(owner), selection(&model) {}

KorvaneAdaptiveListBox::Private::~Private() = default;

KorvaneAdaptiveListBox::KorvaneAdaptiveListBox(QWidget* parent)
    : QWidget(parent), FrameworkElement(this), d(std::make_unique<Private>(*this)) {
    setFocusPolicy(Qt::NoFocus);
    // Listening to the selection model itself catches changes from code, mouse and keyboard alike.
    connect(&d->selection, &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                d->MirrorSelection(selected, deselected);
            });
    // The parts exist from the start, so that native code may fill and set the list before it shows.
    if (const auto tmpl = ListTemplate()) {
        // The private part is already built here, as wiring the parts needs it. Without a template
        // the part pointers have nothing to point to, which is why the methods below test the
        // view, the edit box and the buttons before using them.
        SetValue(TemplateProperty, tmpl);
        ApplyTemplate();
    }
}

KorvaneAdaptiveListBox::~KorvaneAdaptiveListBox() {
    // The registered callback captures this list, so it must be gone before the list is. The
    // callback sets the token to 0 when it runs, so after a closed dialog there is nothing left to
    // unregister.
    if (d->lifeToken)
        DialogLifeCycleMonitor::Unregister(d->lifeToken);
    // The view shares the list's selection; it must not outlive it in use.
    if (d->view) {
        // The view is a child widget and is destroyed later than the private part. Without this
        // its last events would still be sent to a filter whose data is gone.
        d->view->removeEventFilter(this);
        d->view->viewport()->removeEventFilter(this);
        // Setting a model makes a Qt item view take a new selection model of its own, so this one
        // call releases both the entries and the shared selection.
        d->view->setModel(nullptr);
    }
    if (d->edit)
        d->edit->removeEventFilter(this);
}

// --- Plain properties

int KorvaneAdaptiveListBox::ItemHeight() const {
    return d->itemHeight;
}

void KorvaneAdaptiveListBox::SetItemHeight(int height) {
    // 0 means that new text entries keep their own height, and negative input is treated the same.
    // Entries already in the list are not resized.
    d->itemHeight = std::max(0, height);
}

bool KorvaneAdaptiveListBox::IsCheckboxSelection() const {
    return d->checkboxSelection;
}

void KorvaneAdaptiveListBox::SetIsCheckboxSelection(bool on) {
    d->checkboxSelection = on;
    // Text entries are the ones that carry the flag; other kinds are passed over. Entries made
    // later take it from the stored value, combined with the selection mode.
    for (int row = 0; row < d->model.Count(); ++row)
        if (auto* text = dynamic_cast<KorvaneItemsControlTextItem*>(d->model.ItemAt(row)))
            text->SetIsCheckboxSelection(on);
}

bool KorvaneAdaptiveListBox::IsSelectionAlwaysRenderedActive() const {
    return d->alwaysActive;
}

void KorvaneAdaptiveListBox::SetIsSelectionAlwaysRenderedActive(bool on) {
    // Kept as well as passed on, so that WireParts can hand it to a view that is connected later.
    d->alwaysActive = on;
    if (d->view)
        d->view->SetSelectionAlwaysActive(on);
}

bool KorvaneAdaptiveListBox::IsItemsStretchedToListBoxWidth() const {
    const ListBoxTypeEnum type = ListBoxType();
    return type == ListBoxTypeEnum::Color || type == ListBoxTypeEnum::LineThickness ||
           type == ListBoxTypeEnum::Filling;
}

// --- Entries and selection

KorvaneItemModel& KorvaneAdaptiveListBox::ItemModel() const {
    return d->model;
}

QListView* KorvaneAdaptiveListBox::ItemsView() const {
    return d->view;
}

KorvaneEditBox* KorvaneAdaptiveListBox::EditBox() const {
    return d->edit;
}

int KorvaneAdaptiveListBox::ItemCount() const {
    return d->model.Count();
}

KorvaneItemsControlItemBase* KorvaneAdaptiveListBox::ItemAt(int row) const {
    return d->model.ItemAt(row);
}

void KorvaneAdaptiveListBox::SetItems(std::vector<std::unique_ptr<KorvaneItemsControlItemBase>> items) {
    // While mirroring is set, MirrorSelection still updates the entries but does not call
    // OnSelectionChanged, so replacing the content is not reported as a user's choice. The old
    // selection is cleared before the reset because its rows refer to the old entries.
    d->mirroring = true;
    d->selection.clear();
    d->mirroring = false;
    d->model.Reset(std::move(items));
    // Entries that arrive selected stay so.
    QItemSelection selected;
    // The new entries' own flags are the source here: the loop gathers the selected rows first and
    // applies them in one step, again without a report.
    for (int row = 0; row < d->model.Count(); ++row)
        if (d->model.ItemAt(row)->IsSelected())
            selected.select(d->model.index(row), d->model.index(row));
    if (!selected.isEmpty()) {
        d->mirroring = true;
        d->selection.select(selected, QItemSelectionModel::Select);
        d->mirroring = false;
    }
}

int KorvaneAdaptiveListBox::AddTextItem(const QString& text) {
    auto item = std::make_unique<KorvaneItemsControlTextItem>(0, text);
    // Check boxes make sense just where several rows can be selected, so single selection
    // suppresses them even if they were asked for.
    item->SetIsCheckboxSelection(d->checkboxSelection && SelectionMode() != SelectionModeEnum::Single);
    if (d->itemHeight > 0)
        item->SetHeight(d->itemHeight);
    return d->model.Append(std::move(item));
}

int KorvaneAdaptiveListBox::SelectedIndex() const {
    // Returns the lowest selected row, which need not be the one clicked last: with rows 2 and 5
    // selected the result is 2. -1 means that nothing is selected.
    for (int row = 0; row < d->model.Count(); ++row)
        if (d->selection.isRowSelected(row, QModelIndex()))
            return row;
    return -1;
}

void KorvaneAdaptiveListBox::SetSelectedIndex(int row) {
    // Any row outside the list, -1 included, is a request to select nothing.
    if (row < 0 || row >= d->model.Count()) {
        d->selection.clearSelection();
        return;
    }
    const QModelIndex index = d->model.index(row);
    // Replaces the whole selection and also moves the current row, so keyboard movement continues
    // from here. Setting the row that is already the sole selected one raises no selection change.
    d->selection.setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void KorvaneAdaptiveListBox::SetRowSelected(int row, bool selected) {
    if (row < 0 || row >= d->model.Count())
        return;
    // The selection model does not enforce the view's single mode for changes made by code, so it
    // is done here. Deselecting a row that is not selected must leave the other row's selection
    // alone, hence the IsRowSelected test.
    if (SelectionMode() == SelectionModeEnum::Single) {
        if (selected)
            SetSelectedIndex(row);
        else if (IsRowSelected(row))
            d->selection.clearSelection();
        return;
    }
    d->selection.select(d->model.index(row),
                        selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

bool KorvaneAdaptiveListBox::IsRowSelected(int row) const {
    return row >= 0 && row < d->model.Count() && d->selection.isRowSelected(row, QModelIndex());
}

std::vector<int> KorvaneAdaptiveListBox::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : d->selection.selectedRows())
        rows.push_back(index.row());
    // The selection model returns rows in the order of its ranges, not of the list. Callers get
    // them ascending.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void KorvaneAdaptiveListBox::SelectAllItems() {
    // An empty model has no first or last index to build the range from.
    if (d->model.Count() == 0)
        return;
    // One range for the whole list raises a single selection change instead of one per row.
    d->selection.select(QItemSelection(d->model.index(0), d->model.index(d->model.Count() - 1)),
                        QItemSelectionModel::Select);
}

void KorvaneAdaptiveListBox::UnselectAllItems() {
    d->selection.clearSelection();
}

bool KorvaneAdaptiveListBox::Private::IsSeparatorRow(int row) const {
    const KorvaneItemsControlItemBase* item = model.ItemAt(row);
    return item && item->IsSeparator();
}

int KorvaneAdaptiveListBox::Private::SeparatorFreeIndexOf(int row) const {
    // Separators are skipped in the count: in the list A, separator, B the row of B is 2 but its
    // index is 1. ContentRefresh uses this to find an entry again when the separators have moved.
    return AdaptiveListRules::SeparatorFreeIndex(
        model.Count(), [this](int r) { return IsSeparatorRow(r); }, row);
}

int KorvaneAdaptiveListBox::Private::RowOfSeparatorFree(int index) const {
    // The reverse mapping: index 1 in A, separator, B is row 2. A negative result means that there
    // is no such entry.
    return AdaptiveListRules::RowOfSeparatorFreeIndex(
        model.Count(), [this](int r) { return IsSeparatorRow(r); }, index);
}

void KorvaneAdaptiveListBox::Private::MirrorSelection(const QItemSelection& selected,
                                                      const QItemSelection& deselected) {
    // Rows are gathered and sorted so that OnSelectionChanged receives them in list order,
    // whatever order the selection ranges have.
    std::vector<int> added;
    std::vector<int> removed;
    for (const QModelIndex& index : selected.indexes())
        added.push_back(index.row());
    for (const QModelIndex& index : deselected.indexes())
        removed.push_back(index.row());
    std::sort(added.begin(), added.end());
    std::sort(removed.begin(), removed.end());
    // The entries carry their selection for their check boxes and for code that reads them.
    for (int row : added)
        if (KorvaneItemsControlItemBase* item = model.ItemAt(row))
            item->SetIsSelected(true);
    for (int row : removed)
        if (KorvaneItemsControlItemBase* item = model.ItemAt(row))
            item->SetIsSelected(false);
    // Comes after the entries are updated, so code run from here reads flags that already match
    // the selection.
    if (!mirroring)
        OnSelectionChanged(added, removed);
}

void KorvaneAdaptiveListBox::Private::ApplySelectionMode() {
    // Without a view there is nothing to set; WireParts calls this again once it has one.
    if (!view)
        return;
    switch (q.SelectionMode()) {
    case SelectionModeEnum::Single:
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        break;
    case SelectionModeEnum::Multiple:
        // In Qt's multi selection a click toggles one row and keeps the others. In the extended
        // mode below, a plain click replaces the selection, and Ctrl or Shift extends it.
        view->setSelectionMode(QAbstractItemView::MultiSelection);
        break;
    case SelectionModeEnum::Extended:
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        break;
    }
}

void KorvaneAdaptiveListBox::Private::ScrollFirstSelectedIntoView() {
    // With several rows selected, the topmost one is brought into view.
    const int row = q.SelectedIndex();
    if (view && row >= 0)
        view->scrollTo(model.index(row));
}

// --- Text rules

QString KorvaneAdaptiveListBox::getItemText(const KorvaneItemsControlItemBase* item) {
    if (!item)
        return QString();
    // The concrete kinds are tested before the general ones, so a kind with a text of its own is
    // not reduced to its number by the owner-draw test further down.
    if (const auto* text = dynamic_cast<const KorvaneItemsControlTextItem*>(item))
        return text->Text();
    if (const auto* font = dynamic_cast<const KorvaneItemsControlFontItem*>(item))
        return font->Text;
    if (const auto* rgb = dynamic_cast<const KorvaneItemsControlRgbFillingItem*>(item))
        return rgb->ItemName();
    // The exact type is compared because a cast to the base class would succeed for every entry. A
    // plain base entry has just its number to show, while other derived kinds supply their own
    // ToString.
    if (dynamic_cast<const KorvaneItemsControlOwnerDrawItem*>(item) ||
        typeid(*item) == typeid(KorvaneItemsControlItemBase))
        return QString::number(item->ID());
    return item->ToString();
}

QString KorvaneAdaptiveListBox::getItemAdditionalText(const KorvaneItemsControlItemBase* item) {
    // A null entry needs no test of its own: each cast of null gives null, and the empty string at
    // the end is returned.
    if (const auto* resource = dynamic_cast<const KorvaneItemsControlDocumentResourceItem*>(item))
        return resource->ItemName();
    if (const auto* lineType = dynamic_cast<const KorvaneItemsControlLineTypeItem*>(item))
        return lineType->ItemName();
    if (const auto* pen = dynamic_cast<const KorvaneItemsControlLineThicknessItem*>(item))
        return pen->ItemName();
    if (const auto* symbol = dynamic_cast<const KorvaneItemsControlSymbolItem*>(item))
        return symbol->ItemName();
    if (const auto* font = dynamic_cast<const KorvaneItemsControlFontItem*>(item))
        return font->Text;
    return QString();
}

QString KorvaneAdaptiveListBox::GetText() const {
    const int row = SelectedIndex();
    return row >= 0 ? getItemText(d->model.ItemAt(row)) : QString();
}

void KorvaneAdaptiveListBox::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

// --- Template and configuration

void KorvaneAdaptiveListBox::OnApplyTemplate() {
    FrameworkElement::OnApplyTemplate();
    d->WireParts();
}

void KorvaneAdaptiveListBox::Private::WireParts() {
    // A part that is missing from the template, or is of another class, becomes null and its
    // function is left out. This allows templates with fewer parts.
    aboveTitle = dynamic_cast<ui::TextBlock*>(q.GetTemplateChild(QString::fromLatin1(AboveTitlePart)));
    belowTitle = dynamic_cast<ui::TextBlock*>(q.GetTemplateChild(QString::fromLatin1(BelowTitlePart)));
    addToggle = dynamic_cast<ui::ToggleButton*>(q.GetTemplateChild(QString::fromLatin1(AddButtonPart)));
    filterToggle =
        dynamic_cast<ui::ToggleButton*>(q.GetTemplateChild(QString::fromLatin1(SelectFilteredButtonPart)));
    deleteButton = dynamic_cast<ui::Button*>(q.GetTemplateChild(QString::fromLatin1(DeleteButtonPart)));
    selectAllButton = dynamic_cast<ui::Button*>(q.GetTemplateChild(QString::fromLatin1(SelectAllButtonPart)));
    selectNoneButton =
        dynamic_cast<ui::Button*>(q.GetTemplateChild(QString::fromLatin1(SelectNoneButtonPart)));
    view = dynamic_cast<AdaptiveListItemsView*>(q.GetTemplateChild(QString::fromLatin1(ItemsPresenterPart)));
    edit = dynamic_cast<KorvaneEditBox*>(q.GetTemplateChild(QString::fromLatin1(EditBoxPart)));

    // Clicking a button must not take the keyboard focus away from the control the user is working
    // in.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             addToggle, filterToggle, deleteButton, selectAllButton, selectNoneButton})
        if (button)
            button->setFocusPolicy(Qt::NoFocus);
    if (addToggle) {
        // The value is optional: empty means that nobody has chosen, and UpdatePartVisibility then
        // counts it as visible.
        if (addButtonVisible)
            addToggle->SetValue(VisibilityProperty,
                                *addButtonVisible ? ui::Visibility::Visible : ui::Visibility::Collapsed);
        addToggle->Click.Subscribe([this] { OnAddToggleClick(); });
    }
    if (filterToggle)
        filterToggle->Click.Subscribe([this] { OnFilterToggleClick(); });
    if (deleteButton)
        deleteButton->Click.Subscribe([this] { OnDeleteClick(); });
    if (selectAllButton)
        selectAllButton->Click.Subscribe([this] { OnSelectAllNone(true); });
    if (selectNoneButton)
        selectNoneButton->Click.Subscribe([this] { OnSelectAllNone(false); });
    if (view) {
        // The order matters: setModel gives the view a new selection model of its own, so the
        // shared one has to be set afterwards. It must also belong to the same model as the view.
        view->setModel(&model);
        view->setSelectionModel(&selection);
        view->setItemDelegate(&delegate);
        view->SetSelectionAlwaysActive(alwaysActive);
        // Both objects are needed, because Qt delivers key and focus events to the view but mouse
        // events to its viewport.
        view->installEventFilter(&q);
        view->viewport()->installEventFilter(&q);
        view->viewport()->setMouseTracking(false);
        ApplySelectionMode();
    }
    if (edit) {
        edit->RemoveAllNativeEvents();
        edit->installEventFilter(&q);
        edit->TextChanged.Subscribe([this] { OnEditTextChanged(); });
        // The set-up below may change the text or the limits. The two flags mark such changes as
        // coming from code rather than from the user.
        noTextUpdate = true;
        noSelectionUpdate = true;
        ConfigureEditBox();
        edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        noTextUpdate = false;
        noSelectionUpdate = false;
    }
    // The two toggles behave as a pair of radio buttons; one of them is always checked.
    if (addToggle && filterToggle && !addToggle->isChecked() && !filterToggle->isChecked()) {
        // The filter toggle, unless only the adding one is offered.
        if (!q.GetValue(IsFilterSelectButtonVisibleProperty) && q.GetValue(IsListBoxAdaptiveProperty))
            addToggle->setChecked(true);
        else
            filterToggle->setChecked(true);
    }
    // Needs the parts connected above: a resource list is refilled here, while a value list just
    // has its edit box set up.
    ContentRefresh();
    // The wish for check boxes is dropped, not suspended. A later change to multiple selection
    // does not bring it back unless SetIsCheckboxSelection is called again.
    if (q.SelectionMode() == SelectionModeEnum::Single)
        checkboxSelection = false;
    // A disabled edit box serves as a display of the selection. It shows the text of exactly one
    // selected row; none, several or the extended mode leave it empty.
    if (edit && !edit->isEnabled()) {
        const std::vector<int> rows = q.SelectedRows();
        SetEditText(rows.size() == 1 && q.SelectionMode() != SelectionModeEnum::Extended
                        ? AdaptiveListRules::WithoutLeadingBlanks(getItemText(model.ItemAt(rows.front())))
                        : QString());
    }
    UpdatePartVisibility();
}

bool KorvaneAdaptiveListBox::Private::EditBoxVisible() const {
    // Answers from the property and the presence of the part, not from whether the widget is on
    // screen at the moment.
    return edit && q.GetValue(IsEditBoxVisibleProperty);
}

void KorvaneAdaptiveListBox::Private::UpdatePartVisibility() {
    const auto show = [](QWidget* part, bool visible) {
        if (auto* element = ui::FrameworkElement::From(part))
            element->SetValue(VisibilityProperty,
                              visible ? ui::Visibility::Visible : ui::Visibility::Collapsed);
    };
    // At most one of the two titles shows: above the edit box while that is visible, otherwise the
    // lower one. An empty title hides both, even with the property switched on.
    const bool title = q.GetValue(IsTitleVisibleProperty) && !q.GetValue(ListBoxTitleProperty).isEmpty();
    const bool editVisible = q.GetValue(IsEditBoxVisibleProperty);
    show(aboveTitle, title && editVisible);
    show(belowTitle, title && !editVisible);
    if (edit) {
        show(edit, editVisible);
        edit->setEnabled(q.GetValue(IsEditBoxEnabledProperty));
    }
    const bool adaptive = q.GetValue(IsListBoxAdaptiveProperty);
    const bool single = q.SelectionMode() == SelectionModeEnum::Single;
    // An explicit wish to show the add button cannot override a list that is not adaptive; it can
    // just hide the button in one that is.
    show(addToggle, adaptive && addButtonVisible.value_or(true));
    show(deleteButton, adaptive);
    // The filter toggle belongs to single selection, and the select-all and select-none buttons to
    // the other modes, so the two groups do not appear together.
    show(filterToggle, q.GetValue(IsFilterSelectButtonVisibleProperty) &&
                           q.SelectionMode() != SelectionModeEnum::Multiple &&
                           q.SelectionMode() != SelectionModeEnum::Extended);
    show(selectAllButton, q.GetValue(IsAllNoneSelectButtonVisibleProperty) && !single);
    show(selectNoneButton, q.GetValue(IsAllNoneSelectButtonVisibleProperty) && !single);
}

void KorvaneAdaptiveListBox::Private::ConfigureEditBox() {
    if (!edit)
        return;
    using EditType = KorvaneEditBox::EditBoxTypeEnum;
    // Takes the kind of input and its limits from the list's own properties. Repeating it sets the
    // same values again, so it may run on each property change or refresh.
    const ListBoxTypeEnum type = q.ListBoxType();
    switch (type) {
    case ListBoxTypeEnum::SingleInt:
        edit->SetEditBoxType(int(EditType::IntVal));
        edit->SetMinMax(q.GetValue(MinValueProperty), q.GetValue(MaxValueProperty));
        break;
    case ListBoxTypeEnum::SingleDouble:
    case ListBoxTypeEnum::SingleDoubleDim:
        edit->SetEditBoxType(int(EditType::DoubleVal));
        edit->SetMinMax(q.GetValue(MinValueProperty), q.GetValue(MaxValueProperty));
        edit->SetPrecision(q.GetValue(PrecisionProperty));
        break;
    case ListBoxTypeEnum::SingleString:
        edit->SetEditBoxType(int(EditType::StringVal));
        edit->SetValue(KorvaneEditBox::MaxStringLengthProperty, q.GetValue(MaxStringLengthProperty));
        break;
    default:
        // Resource lists have no limits of their own; their edit box accepts plain text.
        edit->SetEditBoxType(int(EditType::StringVal));
        break;
    }
}

void KorvaneAdaptiveListBox::ConfigureEditBoxFromControlProperty() {
    KorvaneEditBox* edit = d->edit;
    if (!edit)
        return;
    d->noTextUpdate = true;
    d->noSelectionUpdate = true;
    const ListBoxTypeEnum type = ListBoxType();
    const bool stringOrInt = type == ListBoxTypeEnum::SingleString || type == ListBoxTypeEnum::SingleInt;
    // The dialog's settings for this control come first. The list's own limits replace them
    // further down if special validation is requested; otherwise the limits set from the control
    // property stay.
    ControlProperty* model = CTevMaskeWpfWindow::GetSettingsOfControl(this);
    if (model)
        edit->InitKorvaneEditBoxByControlProperty(model, GetValue(IsAutomaticUnitConversionRequiredProperty),
                                                  false, stringOrInt);
    // Without settings, or when the control is answered from outside, the edit box is told which
    // sequence number to validate for. This must happen before the flag is read below, because
    // that flag decides whose limits count.
    if (!model || model->IsExternalResponseOn())
        edit->SetSpecialValidationRequested(CTevMaskeWpfWindow::GetAblaufNum(this));
    const bool special = edit->IsSpecialValidationRequested();
    using EditType = KorvaneEditBox::EditBoxTypeEnum;
    switch (type) {
    case ListBoxTypeEnum::SingleInt:
        edit->SetEditBoxType(int(EditType::IntVal));
        if (special)
            edit->SetMinMax(GetValue(MinValueProperty), GetValue(MaxValueProperty));
        break;
    case ListBoxTypeEnum::SingleDouble:
    case ListBoxTypeEnum::SingleDoubleDim:
        edit->SetEditBoxType(int(EditType::DoubleVal));
        if (special) {
            edit->SetMinMax(GetValue(MinValueProperty), GetValue(MaxValueProperty));
            edit->SetPrecision(GetValue(PrecisionProperty));
        }
        break;
    case ListBoxTypeEnum::SingleString:
        edit->SetEditBoxType(int(EditType::StringVal));
        edit->SetValue(KorvaneEditBox::MaxStringLengthProperty, GetValue(MaxStringLengthProperty));
        break;
    default:
        // Other list types keep the kind of edit box set so far, unlike in ConfigureEditBox, which
        // makes it a text box.
        break;
    }
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    d->noTextUpdate = false;
    d->noSelectionUpdate = false;
}

void KorvaneAdaptiveListBox::Private::SetEditText(const QString& text) {
    if (!edit)
        return;
    // The former value is restored rather than false, so a call made while the flag is already
    // held does not release it too early.
    const bool wasNoText = noTextUpdate;
    noTextUpdate = true;
    edit->setText(text);
    noTextUpdate = wasNoText;
}

QString KorvaneAdaptiveListBox::Private::EditText() const {
    return edit ? edit->text() : QString();
}

void KorvaneAdaptiveListBox::OnPropertyChanged(const ui::PropertyChange& change) {
    // The base class handles the change first. After that, properties are told apart by address,
    // and one that is not named here needs no action of the list.
    FrameworkElement::OnPropertyChanged(change);
    const ui::DependencyProperty& p = change.property;
    if (&p == &ListBoxTypeProperty || &p == &NumberOfItemsProperty) {
        // The edit box has to accept the new kind of value before the content is refreshed.
        if (&p == &ListBoxTypeProperty)
            d->ConfigureEditBox();
        d->dataOnlyRefresh = false;
        d->ContentRefresh();
    } else if (&p == &FillingWithZeroProperty || &p == &FillingWithTextureProperty ||
               &p == &SymbolBehaviourProperty) {
        d->ContentRefresh();
    } else if (&p == &MaxStringLengthProperty || &p == &PrecisionProperty) {
        d->ConfigureEditBox();
    } else if (&p == &MinValueProperty || &p == &MaxValueProperty) {
        d->ConfigureEditBox();
        // Equal limits leave a single permitted value, for example 5 to 5, and the edit box has a
        // restriction type of its own for this. String lists are left out because their limit is a
        // length.
        if (d->edit && AdaptiveListRules::IsValueList(ListBoxType()) &&
            ListBoxType() != ListBoxTypeEnum::SingleString)
            d->edit->SetValue(KorvaneEditBox::BoundaryRestrictionTypeProperty,
                              GetValue(MinValueProperty) == GetValue(MaxValueProperty)
                                  ? KorvaneEditBox::BoundaryRestrictionTypeEnum::BRT_EqualMinMax
                                  : KorvaneEditBox::BoundaryRestrictionTypeEnum::BRT_Default);
    } else if (&p == &SelectionModeProperty) {
        d->ApplySelectionMode();
        // Which buttons are offered depends on the mode as well, so they are updated along with
        // the view.
        d->UpdatePartVisibility();
    } else if (&p == &IsTitleVisibleProperty || &p == &ListBoxTitleProperty ||
               &p == &IsEditBoxVisibleProperty || &p == &IsEditBoxEnabledProperty ||
               &p == &IsListBoxAdaptiveProperty || &p == &IsFilterSelectButtonVisibleProperty ||
               &p == &IsAllNoneSelectButtonVisibleProperty) {
        d->UpdatePartVisibility();
    }
}

void KorvaneAdaptiveListBox::Private::ContentRefresh() {
    const ListBoxTypeEnum type = q.ListBoxType();
    // Value lists hold entries made by the host or the user. These cannot be generated again, so
    // the rows stay untouched and just the edit box is set up.
    if (!AdaptiveListRules::IsResourceList(type)) {
        if (AdaptiveListRules::IsValueList(type))
            ConfigureEditBox();
        return;
    }
    const bool single = q.SelectionMode() == SelectionModeEnum::Single;
    const int countBefore = model.Count();
    // Saved without counting separators, since the refill may place them differently and a plain
    // row number would then hit another entry.
    const int savedIndex = SeparatorFreeIndexOf(q.SelectedIndex());
    std::vector<bool> savedFlags;
    for (int row = 0; row < model.Count(); ++row)
        if (!IsSeparatorRow(row))
            savedFlags.push_back(q.IsRowSelected(row));
    // Entries of a resource list cannot be added or deleted. The property change hides the add and
    // delete buttons through UpdatePartVisibility.
    q.SetValue(IsListBoxAdaptiveProperty, false);
    const int source = q.GetValue(SymbolRecourceProperty);
    // With either of these two sources nothing is filled in here, and the rows present are kept.
    if (source != int(SymbolResourceEnum::No_SymbolRecourceUsed) &&
        source != int(SymbolResourceEnum::SymbolRecourcesBounded))
        q.PopulateIconList(nullptr, 0);
    if (single) {
        // A selected entry that still exists is selected again. If index 7 was selected and now
        // just five entries remain, the first entry is taken; if nothing was selected or the list
        // was empty, nothing is.
        const int row = RowOfSeparatorFree(savedIndex);
        if (savedIndex >= 0 && row >= 0)
            q.SetSelectedIndex(row);
        else if (countBefore == 0 || savedIndex < 0)
            q.SetSelectedIndex(-1);
        else
            q.SetSelectedIndex(RowOfSeparatorFree(0));
    } else if (model.Count() == countBefore) {
        // With an unchanged number of rows the i-th flag belongs to the i-th entry that is not a
        // separator. With another number that match is lost, and the old flags are not applied.
        // Unselected flags are written too, so the old state returns completely.
        for (int i = 0; i < int(savedFlags.size()); ++i)
            q.SetRowSelected(RowOfSeparatorFree(i), savedFlags[std::size_t(i)]);
    }
}

// --- Life cycle

void KorvaneAdaptiveListBox::OnInitialized() {
    FrameworkElement::OnInitialized();
    // The list may not yet be inside its final window at this point, so OnLoaded makes the same
    // test again.
    if (qobject_cast<CTevMaskeWpfWindow*>(window()))
        d->inSM = true;
}

void KorvaneAdaptiveListBox::OnLoaded() {
    FrameworkElement::OnLoaded();
    if (qobject_cast<CTevMaskeWpfWindow*>(window()))
        d->inSM = true;
    d->clickedItemIndex = -1;
    // Loading can happen more than once, for instance when the list is shown again; the token and
    // the closed flag keep the registration to one. The callback clears the token first, as the
    // registration has been used up.
    if (!d->lifeToken && !d->closed)
        d->lifeToken = DialogLifeCycleMonitor::Register(window(), [this] {
            d->lifeToken = 0;
            DialogClosed(true);
        });
    d->loaded = true;
    d->editFocusHandlersInstalled = true;
    if (d->clickedItemIndex == -1)
        d->ScrollFirstSelectedIntoView();
}

void KorvaneAdaptiveListBox::DialogClosed(bool) {
    // Set before anything else, so a later OnLoaded does not register the closed list again.
    d->closed = true;
    if (d->view) {
        d->view->removeEventFilter(this);
        d->view->viewport()->removeEventFilter(this);
    }
    if (d->edit)
        d->edit->removeEventFilter(this);
    d->loaded = false;
    // Comes before the entries are removed, because MirrorSelection still writes to them.
    // Mirroring is off, so a remaining selection is also reported to OnSelectionChanged, which by
    // then finds the list closed and not loaded.
    d->selection.clear();
    d->model.Clear();
}

void KorvaneAdaptiveListBox::OnInitObjectChanged(const WpfControlInitObjectPtr&,
                                                 const WpfControlInitObjectPtr& newValue) {
    // A null object leaves the previous document and pointers in force.
    if (!newValue)
        return;
    // The values are stored before the refresh, so that refilling a resource list can already use
    // the new document. Both pointers refer to the host's data and are not freed here.
    d->documentId = newValue->KorvaneDocID;
    d->stw = newValue->KorvaneStwPointer;
    d->arrayData = newValue->KorvaneArrayDataPointer;
    if (AdaptiveListRules::IsResourceList(ListBoxType()))
        d->ContentRefresh();
}

int KorvaneAdaptiveListBox::GetDocumentID() const {
    return d->documentId;
}

double* KorvaneAdaptiveListBox::GetStwPointer() const {
    return d->stw;
}

void* KorvaneAdaptiveListBox::GetArrayDataPointer() const {
    return d->arrayData;
}

// --- Persistence

bool KorvaneAdaptiveListBox::OnLoadFromStorage(const QString& propertyUid, const QVariant& value) {
    // Just the texts under "Items" are taken, and they are merely put aside here.
    // LoadItemDataAfterInit makes the entries once the list is set up.
    if (propertyUid != QLatin1String("Items") || value.typeId() != QMetaType::QStringList)
        return false;
    d->storedTexts = value.toStringList();
    return true;
}

QVariant KorvaneAdaptiveListBox::OnSaveToStorage(const QString& propertyUid) {
    const ListBoxTypeEnum type = ListBoxType();
    // Resource lists are filled from their source again, so saving their entries would be
    // pointless.
    if (propertyUid != QLatin1String("Items") || !AdaptiveListRules::IsValueList(type))
        return QVariant();
    QStringList texts;
    NativeCallForwarders::StringConvertForwarder convert;
    for (int row = 0; row < d->model.Count(); ++row) {
        const QString text = getItemText(d->model.ItemAt(row));
        if (type != ListBoxTypeEnum::SingleDoubleDim) {
            texts.append(text);
            continue;
        }
        // A value with a unit is stored as a plain number in the C locale, so it does not depend
        // on the language or unit of the session. A text that cannot be read is saved as 0, which
        // keeps the number of entries.
        bool error = false;
        const double value = convert.AlgebraicStringToDouble(text, false, error);
        texts.append(runtime::Culture::FormatDouble(error ? 0.0 : value, QLocale::c()));
    }
    return texts;
}

void KorvaneAdaptiveListBox::LoadItemDataAfterInit() {
    // Nothing stored leaves the list as the host filled it.
    const std::optional<QStringList> taken = std::exchange(d->storedTexts, std::nullopt);
    // The stored texts have been taken out by now, so a second call does nothing, even if this one
    // ends here because of the list type.
    if (!taken || taken->isEmpty() || !AdaptiveListRules::IsValueList(ListBoxType()))
        return;
    const QStringList& stored = *taken;
    NativeCallForwarders::StringConvertForwarder convert;
    std::vector<std::unique_ptr<KorvaneItemsControlItemBase>> items;
    for (const QString& text : stored) {
        QString shown = text;
        if (ListBoxType() == ListBoxTypeEnum::SingleDoubleDim) {
            // Written with either decimal mark, depending on the culture of the session that stored it.
            const std::optional<double> value = AdaptiveListRules::ParseStoredNumber(text);
            // Unlike saving, loading leaves out what it cannot read, so the list may become
            // shorter than the stored one.
            if (!value)
                continue;
            // Formats the number for display in the current session.
            shown = convert.StringFormat(QStringLiteral("%f"), *value, false);
            if (shown.isEmpty())
                continue;
        }
        auto item = std::make_unique<KorvaneItemsControlTextItem>(0, shown);
        item->SetIsCheckboxSelection(d->checkboxSelection && SelectionMode() != SelectionModeEnum::Single);
        if (d->itemHeight > 0)
            item->SetHeight(d->itemHeight);
        items.push_back(std::move(item));
    }
    // Replaces whatever the list holds, in one step and without a report to OnSelectionChanged. If
    // every stored text was left out, the list ends up empty.
    SetItems(std::move(items));
}

bool KorvaneAdaptiveListBox::ShouldSerializeProperty(const ui::DependencyProperty& p) const {
    const ListBoxTypeEnum type = ListBoxType();
    // These four are not saved, whatever their value or the list type.
    if (&p == &TemplateProperty || &p == &IsSelectionByTabOnProperty || &p == &IsExitFlagOnEnterProperty ||
        &p == &IsExitFlagOnLeftMouseButtonProperty)
        return false;
    // The number is saved for colour and pen lists alone, where it is used, and 0 is the default
    // that needs no saving.
    if (&p == &NumberOfItemsProperty)
        return GetValue(NumberOfItemsProperty) != 0 &&
               (type == ListBoxTypeEnum::Color || type == ListBoxTypeEnum::LineThickness);
    const bool filling = type == ListBoxTypeEnum::Filling;
    const bool symbol = type == ListBoxTypeEnum::Symbol;
    // From here on a property is saved if it applies to the list type and differs from its
    // default. The default here is true, so just false is written, and for a filling list alone.
    if (&p == &FillingWithZeroProperty)
        return filling && !GetValue(FillingWithZeroProperty);
    if (&p == &FillingWithTextureProperty)
        return filling && GetValue(FillingWithTextureProperty);
    if (&p == &SymbolRecourceProperty)
        return symbol && GetValue(SymbolRecourceProperty) != DefaultSymbolSource;
    if (&p == &SymbolBehaviourProperty)
        return symbol && GetValue(SymbolBehaviourProperty) != 1;
    if (&p == &OR_FilterProperty)
        return symbol && !GetValue(OR_FilterProperty);
    if (&p == &ShowSymbolOffProperty)
        return symbol && !GetValue(ShowSymbolOffProperty);
    // All three default to false, so the value itself is the answer. The cast is valid because
    // each of them is defined above as a bool property.
    if (&p == &ShowSymbolIDProperty || &p == &SymbolID_RightProperty || &p == &ShowNegativeNumberProperty)
        return symbol && GetValue(static_cast<const ui::Property<bool>&>(p));
    // Properties not named above are saved without regard to the list type or their default.
    return true;
}

} // namespace KorvaneWpfControls
