/*
 * Lists a document's layers and keeps row, layer number and full name in step. The number property
 * is the hub: a chosen layer row writes it, and its change handler then moves the row and raises
 * the event. A new document context refills the list around the stored number. The
 * m_callbackActive flag keeps that handler quiet while this code writes the property itself. The
 * dialog entry takes its own path, which copies the properties into a struct, lets the host edit
 * it and copies them back on success.
 */
#include "controls/combos/korvane_layer_combo_box.h"

#include "controls/lists/korvane_items_control_layer_item.h"
#include "controls/lists/korvane_items_control_text_item.h"
#include "engine/startup/korvane_process_state.h"
#include "legacy/forwarders/st_old_dialog_callback_helper.h"
#include "legacy/forwarders/wpf_combo_forwarder.h"
#include "legacy/model/tev_maske_wpf_visitor.h"

#include "include/formloom/interface_manager.h"
#include "include/formloom/object_ids.h"
#include "include/formloom/wpf_dialog_factory.h"
#include "include/tevkor/layer_table.h"
#include "include/tevkor/layer_values.h"
#include "platform/win/window_handles.h"

#include <QApplication>

#include <algorithm>

namespace KorvaneWpfControls {

namespace {

using NativeCallForwarders::WpfComboForwarder;

// Removes trailing blanks only: "A B  " becomes "A B", while leading blanks stay, which
// QString::trimmed would remove too.
QString Trimmed(const std::wstring& text) {
    QString result = QString::fromStdWString(text);
    while (result.endsWith(u' '))
        result.chop(1);
    return result;
}

const KorvaneItemsControlLayerItem* AsLayer(const KorvaneItemsControlItemBase* item) {
    return dynamic_cast<const KorvaneItemsControlLayerItem*>(item);
}

} // namespace

// Reaches the private handler from the property's callback.
struct LayerNumberAccess {
    static void Changed(KorvaneLayerComboBox& combo, int layer);
};

const ui::Property<int> KorvaneLayerComboBox::SelectedLayerNumberProperty{
    "SelectedLayerNumber", &KorvaneLayerComboBox::staticMetaObject, 0, ui::PropertyOption::None,
    [](ui::DependencyObject& object, const ui::PropertyChange& change) {
        if (auto* combo = dynamic_cast<KorvaneLayerComboBox*>(&object))
            LayerNumberAccess::Changed(*combo, change.newValue.toInt());
    }};
const ui::Property<bool> KorvaneLayerComboBox::TakeLineTypeFromLayerProperty{
    "TakeLineTypeFromLayer", &KorvaneLayerComboBox::staticMetaObject, false};
const ui::Property<bool> KorvaneLayerComboBox::TakePenFromLayerProperty{
    "TakePenFromLayer", &KorvaneLayerComboBox::staticMetaObject, false};
const ui::Property<bool> KorvaneLayerComboBox::TakeColorFromLayerProperty{
    "TakeColorFromLayer", &KorvaneLayerComboBox::staticMetaObject, false};
const ui::Property<bool> KorvaneLayerComboBox::IsLineTypeFromLayerProperty{
    "IsLineTypeFromLayer", &KorvaneLayerComboBox::staticMetaObject, false};
const ui::Property<bool> KorvaneLayerComboBox::IsPenFromLayerProperty{
    "IsPenFromLayer", &KorvaneLayerComboBox::staticMetaObject, false};
const ui::Property<bool> KorvaneLayerComboBox::IsColorFromLayerProperty{
    "IsColorFromLayer", &KorvaneLayerComboBox::staticMetaObject, false};
const ui::Property<QString> KorvaneLayerComboBox::SelectedFullLayerNameProperty{
    "SelectedFullLayerName", &KorvaneLayerComboBox::staticMetaObject, QString()};

void LayerNumberAccess::Changed(KorvaneLayerComboBox& combo, int layer) {
    combo.OnSelectedLayerNumberChanged(layer);
}

KorvaneLayerComboBox::KorvaneLayerComboBox(QWidget* parent) : WPFInPlaceList(parent) {
    // Qt emits activated for user choices only, so the setCurrentIndex calls in the other handlers
    // do not come back here. It is also emitted when the current entry is chosen again, so the
    // dialog entry can be used repeatedly.
    connect(this, &QComboBox::activated, this, &KorvaneLayerComboBox::OnUserChoice);
}

KorvaneLayerComboBox::~KorvaneLayerComboBox() = default;

int KorvaneLayerComboBox::Coerced(int layer) {
    // Both bounds are inclusive: 0 and LayerDialog itself pass unchanged, while -1 or LayerDialog
    // + 1 give the active layer.
    if (layer < 0 || layer > SpecialLayerId::LayerDialog)
        return WpfComboForwarder::GetActiveLayerNumber();
    return layer;
}

void KorvaneLayerComboBox::PopulateLayerList(const WpfControlInitObjectPtr& context, int selectedLayer) {
    std::vector<std::unique_ptr<KorvaneItemsControlItemBase>> items;
    // CreateItem gives null without a document context; such entries must not get into the model.
    const auto add = [&](std::unique_ptr<KorvaneItemsControlItemBase> item) {
        if (item)
            items.push_back(std::move(item));
    };
    if (!ExtraValueText().isEmpty())
        items.push_back(CreateExtraItem(ExtraValueText()));
    if (m_withDialog)
        add(CreateItem(SpecialLayerId::LayerDialog));
    if (m_withPlanSet)
        add(CreateItem(SpecialLayerId::PlanSet));
    if (m_withRightsSet)
        add(CreateItem(SpecialLayerId::RightsSet));
    const int document = context ? context->KorvaneDocID : 0;
    const std::vector<int> list = WpfComboForwarder::GetLayerList(document);
    // Takes the smaller of the reported count and the list's real size, so that the range never
    // ends past the vector: a count of 12 with 10 numbers gives 10. A negative count is raised to
    // 0 before the cast, which would turn -1 into a huge value.
    const std::size_t n =
        std::min(std::size_t(std::max(WpfComboForwarder::GetLayerCount(document), 0)), list.size());
    if (selectedLayer == 0)
        selectedLayer = WpfComboForwarder::GetActiveLayerNumber();
    const auto listed = list.begin() + std::ptrdiff_t(n);
    // A layer outside the first n numbers gets its own row ahead of them so that it can be
    // selected: for 1, 2, 5 and selected layer 7 the rows run 7, 1, 2, 5; for selected layer 2
    // nothing is added.
    if (selectedLayer > 0 && std::find(list.begin(), listed, selectedLayer) == listed)
        add(CreateItem(selectedLayer));
    for (auto it = list.begin(); it != listed; ++it)
        add(CreateItem(*it));
    SetItems(std::move(items));
}

int KorvaneLayerComboBox::GetIndexOfLayerItem(int layer) const {
    // Entries that are not layer items are passed over, so their ids cannot be mistaken for a
    // layer number.
    for (int row = 0; row < ItemModel().Count(); ++row)
        if (const auto* item = AsLayer(ItemModel().ItemAt(row)); item && item->ID() == layer)
            return row;
    return -1;
}

void KorvaneLayerComboBox::FireLayerChangedEvent() {
    LayerChangedEventArgs args;
    const bool takePen = GetValue(TakePenFromLayerProperty);
    const bool takeLineType = GetValue(TakeLineTypeFromLayerProperty);
    const bool takeColor = GetValue(TakeColorFromLayerProperty);
    // With nothing taken from the layer, the event goes out with -1 throughout and the document is
    // not asked. Otherwise a failed lookup suppresses the event.
    if (takePen || takeLineType || takeColor) {
        // The layer's values are the document's; without it no event is raised.
        if (!m_init || !m_init->KorvaneArrayDataPointer)
            return;
        int pen = -1;
        int lineType = -1;
        int color = -1;
        ALC_LayerValues_t supplied;
        if (!LayerFunctions_GetLayerAttributes(GetValue(SelectedLayerNumberProperty), &pen, &lineType, &color,
                                               &supplied))
            return;
        // With pen 3, line type 2 and color 7 read but only the pen taken, listeners get 3, -1,
        // -1.
        args.penFromLayer = takePen ? pen : -1;
        args.strokeFromlayer = takeLineType ? lineType : -1;
        args.colorFromLayer = takeColor ? color : -1;
    }
    LayerChanged.Raise(args);
}

std::unique_ptr<KorvaneItemsControlItemBase> KorvaneLayerComboBox::CreateItem(int id) {
    // The names below are read for the document in m_init, so m_init has to be set before a list
    // is built.
    if (!m_init)
        return nullptr;
    auto item = std::make_unique<KorvaneItemsControlLayerItem>(id);
    if (ItemHeight() > 0)
        item->SetHeight(ItemHeight());
    if (KorvaneProcessState::IsKorvaneRunning()) {
        std::wstring text;
        // Both names go through the same string, so the short one must be stored before the second
        // call overwrites it.
        GetLayerShortText(id, text, m_init->KorvaneDocID);
        item->SetShortName(Trimmed(text));
        GetLayerLongText(id, text, m_init->KorvaneDocID);
        item->SetLongName(Trimmed(text));
    }
    item->SetInitObject(m_init);
    return item;
}

void KorvaneLayerComboBox::OnInitObjectChanged(const WpfControlInitObjectPtr&,
                                               const WpfControlInitObjectPtr& newValue) {
    // A context for the document already shown changes nothing, which keeps the list and the
    // selection. The flag test also drops a context that arrives while the combo is updating
    // itself or its dialog is running.
    if (!newValue || !m_callbackActive || (m_document && *m_document == newValue->KorvaneDocID))
        return;
    m_init = newValue;
    m_document = newValue->KorvaneDocID;
    m_callbackActive = false;
    // The number is coerced before the list is built, so that a fallback to the active layer gets
    // a row as well. With the flag off, writing it does not run the change handler, and
    // LayerChanged is not raised for a new document.
    const int layer = Coerced(GetValue(SelectedLayerNumberProperty));
    SetCurrentValue(SelectedLayerNumberProperty, layer);
    PopulateLayerList(newValue, layer);
    setCurrentIndex(GetIndexOfLayerItem(layer));
    UpdateFullName();
    m_callbackActive = true;
}

void KorvaneLayerComboBox::OnSelectedLayerNumberChanged(int layer) {
    if (!m_callbackActive)
        return;
    m_callbackActive = false;
    // If -5 is written while layer 3 is active, the property is set to 3 and the row of layer 3 is
    // selected.
    const int coerced = Coerced(layer);
    if (coerced != layer)
        SetCurrentValue(SelectedLayerNumberProperty, coerced);
    // The list is rebuilt only when the layer has no row; the rebuild adds one for it.
    if (GetIndexOfLayerItem(coerced) < 0 && m_init)
        PopulateLayerList(m_init, coerced);
    setCurrentIndex(GetIndexOfLayerItem(coerced));
    UpdateFullName();
    // Only reports that the layer changed, with each value -1; FireLayerChangedEvent is the one
    // that reads values from the layer. The flag is still off, so a listener that writes the
    // number does not start this handler again.
    LayerChanged.Raise(LayerChangedEventArgs{});
    m_callbackActive = true;
}

void KorvaneLayerComboBox::OnUserChoice(int row) {
    const KorvaneItemsControlLayerItem* item = AsLayer(ItemModel().ItemAt(row));
    if (!item)
        return;
    // Only the layer-dialog entry opens the dialog, wherever it stands.
    if (item->ID() == SpecialLayerId::LayerDialog) {
        // The dialog entry is not a layer, so a dialog without a result leaves no row selected
        // instead of that entry. The layer number keeps its value.
        if (!RunLayerDialog())
            setCurrentIndex(-1);
    } else if (item->ID() < SpecialLayerId::LayerDialog) {
        // The flag is on here, so the change handler follows this write, selecting the row and
        // raising the event.
        SetValue(SelectedLayerNumberProperty, item->ID());
    }
    // Needed for the dialog path, where the flag is off and the change handler does not refresh
    // the name.
    UpdateFullName();
}

bool KorvaneLayerComboBox::RunLayerDialog() {
    const HWND window = win::WindowFromWidget(QApplication::activeWindow());
    // The window is disabled for the length of the dialog, and only if it was enabled, so that one
    // already disabled by other code is not enabled at the end.
    const bool disabled = window && win::IsWindowEnabled(window);
    if (disabled)
        win::EnableWindow(window, win::FALSE);
    ALC_LayerValues_t values;
    values.layerNumber = GetValue(SelectedLayerNumberProperty);
    values.takePenFromLayer = GetValue(TakePenFromLayerProperty) ? 1 : 0;
    values.takeLineTypeFromLayer = GetValue(TakeLineTypeFromLayerProperty) ? 1 : 0;
    values.takeColorFromLayer = GetValue(TakeColorFromLayerProperty) ? 1 : 0;
    values.penFromLayer = GetValue(IsPenFromLayerProperty) ? 1 : 0;
    values.lineTypeFromLayer = GetValue(IsLineTypeFromLayerProperty) ? 1 : 0;
    values.colorFromLayer = GetValue(IsColorFromLayerProperty) ? 1 : 0;
    // Stays off until the results are copied back, so that writing the new number below does not
    // start the change handler and raise a second event.
    m_callbackActive = false;

    // The callback and the values live on this stack and the lambda holds a reference, so both
    // must outlast the dialog; the result is read right after the call.
    NativeCallForwarders::StOldDialogCallbackHelper callback(
        NativeCallForwarders::ActionOnCallback::LayerEdit,
        m_init ? static_cast<ArrayData*>(m_init->KorvaneArrayDataPointer) : nullptr, &values);
    if (const auto factory = VQ_InterfaceManager::CreateShared<OBJID_WpfDialogFactory>())
        factory->DoOldDialogCallbackInWorkerThread(
            boost::function<void(std::wstring)>(
                [&callback](const std::wstring& hint) { callback.OnCallback(hint); }),
            nullptr, true);

    if (callback.result) {
        // Rebuilt first, so that the layer returned by the dialog has a row when its index is
        // looked up below.
        PopulateLayerList(m_init, values.layerNumber);
        SetCurrentValue(SelectedLayerNumberProperty, values.layerNumber);
        SetCurrentValue(TakePenFromLayerProperty, values.takePenFromLayer != 0);
        SetCurrentValue(TakeLineTypeFromLayerProperty, values.takeLineTypeFromLayer != 0);
        SetCurrentValue(TakeColorFromLayerProperty, values.takeColorFromLayer != 0);
        SetCurrentValue(IsPenFromLayerProperty, values.penFromLayer != 0);
        SetCurrentValue(IsLineTypeFromLayerProperty, values.lineTypeFromLayer != 0);
        SetCurrentValue(IsColorFromLayerProperty, values.colorFromLayer != 0);
        // Reads the layer number and the three take properties, so it has to follow their update.
        FireLayerChangedEvent();
        setCurrentIndex(GetIndexOfLayerItem(values.layerNumber));
    }
    m_callbackActive = true;
    // The window may have been destroyed while the dialog was open, so the handle is tested again.
    if (disabled && win::IsWindow(window))
        win::EnableWindow(window, win::TRUE);
    return callback.result;
}

void KorvaneLayerComboBox::UpdateFullName() {
    const KorvaneItemsControlLayerItem* item = AsLayer(SelectedItem());
    // Short name "12" and long name "Walls" give "12 Walls"; an entry that is not a layer gives an
    // empty name.
    SetCurrentValue(SelectedFullLayerNameProperty,
                    item ? item->ShortName() + u' ' + item->LongName() : QString());
}

QString KorvaneLayerComboBox::GetSpecialUpperTemplateName() const {
    return QStringLiteral("korvaneLayerItem_ComboUpperDataTemplate");
}

QString KorvaneLayerComboBox::GetText() const {
    return QStringLiteral("KorvaneLayerComboBox");
}

void KorvaneLayerComboBox::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

bool KorvaneLayerComboBox::shouldNotifyOldMasksLogicOnSelectionChanged() const {
    return ComboBoxReportingRule();
}

} // namespace KorvaneWpfControls
