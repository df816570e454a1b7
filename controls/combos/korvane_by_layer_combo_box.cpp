/*
 * Tracks whether a layer supplies the combo's value and passes the result to its entries. Setters,
 * item messages or a data grid's layer values fill the private state, and nothing shown changes
 * until one of the Invalidate methods runs. These work out the by-layer flag and the id, store
 * them as properties, and flip a redraw toggle last. A change of any of the three properties
 * copies all of them to the entries and repaints the combo.
 */
#include "controls/combos/korvane_by_layer_combo_box.h"

#include "controls/lists/korvane_items_control_by_layer_item.h"
#include "legacy/forwarders/by_layer_forwarder.h"

namespace KorvaneWpfControls {

// The own fields hold a layer state given to this combo, each with a flag that says whether it
// applies. Without an own layer number, klgaln() supplies the number.
struct KorvaneByLayerComboBox::Private {
    int kind = 0;
    bool ignoreByLayer = false;
    NativeCallForwarders::ByLayerForwarder forwarder;
    bool hasOwnByLayer = false;
    bool ownByLayer = false;
    bool hasOwnLayerNumber = false;
    int ownLayerNumber = 0;
    std::optional<int> filledDocument;
};

// The one-way bindings of the entries' by-layer state to the combo's.
struct ByLayerStatePush {
    static void Run(ui::DependencyObject& object, const ui::PropertyChange&) {
        auto* combo = dynamic_cast<KorvaneByLayerComboBox*>(&object);
        if (!combo)
            return;
        // Entries of other types carry no by-layer state and are passed over. All three values are
        // copied on each run, whichever property changed.
        for (int row = 0; row < combo->ItemModel().Count(); ++row)
            if (auto* item = dynamic_cast<KorvaneItemsControlByLayerItem*>(combo->ItemModel().ItemAt(row)))
                combo->SetByLayerBindings(*item);
        combo->OnByLayerStateChanged();
        combo->update();
    }
};

const ui::Property<bool> KorvaneByLayerComboBox::IsConvertedIDProperty{
    "IsConvertedID", &KorvaneByLayerComboBox::staticMetaObject, false, ui::PropertyOption::None,
    ui::ChangedCallback(&ByLayerStatePush::Run)};
const ui::Property<int> KorvaneByLayerComboBox::ConvertedIDProperty{
    "ConvertedID", &KorvaneByLayerComboBox::staticMetaObject, 0, ui::PropertyOption::None,
    ui::ChangedCallback(&ByLayerStatePush::Run)};
const ui::Property<bool> KorvaneByLayerComboBox::ChangeOfThisVariableFiresImageRedrawProperty{
    "ChangeOfThisVariableFiresImageRedraw", &KorvaneByLayerComboBox::staticMetaObject, false,
    ui::PropertyOption::None, ui::ChangedCallback(&ByLayerStatePush::Run)};

KorvaneByLayerComboBox::KorvaneByLayerComboBox(int kind, QWidget* parent)
    : WPFInPlaceList(parent), d(std::make_unique<Private>()) {
    d->kind = kind;
}

KorvaneByLayerComboBox::~KorvaneByLayerComboBox() = default;

int KorvaneByLayerComboBox::Kind() const {
    return d->kind;
}

bool KorvaneByLayerComboBox::IgnoreByLayer() const {
    return d->ignoreByLayer;
}

void KorvaneByLayerComboBox::SetIgnoreByLayer(bool ignore) {
    d->ignoreByLayer = ignore;
}

void KorvaneByLayerComboBox::SetHasOwnByLayer(bool has) {
    // Any call also sets ownByLayer to true, whichever argument is given. The data grid path
    // writes the fields directly and stores its own flag.
    d->hasOwnByLayer = has;
    d->ownByLayer = true;
}

void KorvaneByLayerComboBox::SetHasOwnLayerNumber(bool has) {
    d->hasOwnLayerNumber = has;
}

void KorvaneByLayerComboBox::SetOwnLayerNumber(int layer) {
    // Has no effect on GetLayerNumber until the has-own-layer-number flag is set.
    d->ownLayerNumber = layer;
}

int KorvaneByLayerComboBox::GetLayerNumber() const {
    return d->hasOwnLayerNumber ? d->ownLayerNumber : klgaln();
}

bool KorvaneByLayerComboBox::HasOwnByLayer() const {
    // Layer number 0 switches the own state off: with hasOwnByLayer set and an own layer number of
    // 0, the result is false.
    return d->hasOwnByLayer && GetLayerNumber() != 0;
}

bool KorvaneByLayerComboBox::HasConvertedID() const {
    // Ignoring wins over everything else, so the forwarder is not asked at all.
    if (d->ignoreByLayer)
        return false;
    return d->forwarder.GetIsByLayerID(d->kind, GetLayerNumber(), HasOwnByLayer(), d->ownByLayer);
}

int KorvaneByLayerComboBox::GetConvertedID(void* arrayData) const {
    if (!arrayData)
        return 0;
    return d->forwarder.GetByLayerID(arrayData, d->kind, GetLayerNumber());
}

void KorvaneByLayerComboBox::InvalidateVisualBecauseOfByLayer() {
    // The private state must be up to date before this point, because the flag is worked out from
    // it here and not by the setters.
    const bool converted = HasConvertedID();
    SetValue(IsConvertedIDProperty, converted);
    // A combo whose value the layer supplies is disabled; whether it is enabled again is left to the
    // caller, as before.
    if (converted)
        setEnabled(false);
    // Without an init object the array pointer is null, and GetConvertedID then gives 0.
    const WpfControlInitObjectPtr init = InitObject();
    SetValue(ConvertedIDProperty, GetConvertedID(init ? init->KorvaneArrayDataPointer : nullptr));
    PushByLayerState();
}

void KorvaneByLayerComboBox::InvalidateVisualBecauseOfByLayerWithoutArrayData(int id) {
    SetValue(IsConvertedIDProperty, HasConvertedID());
    // Unlike the variant with array data, this one both enables and disables. It goes by the two
    // own-state flags alone, not by the converted flag set just before.
    setEnabled(!(d->hasOwnByLayer && d->hasOwnLayerNumber));
    SetValue(ConvertedIDProperty, id);
    PushByLayerState();
}

void KorvaneByLayerComboBox::InvalidateDataGridControlsVisualBecauseOfByLayer(
    bool byDefaultIsEnabled, const ALC_LayerValues_t& values) {
    // Kinds other than pen, line type and colour keep 0, so their ownByLayer becomes false.
    int flag = 0;
    switch (d->kind) {
    case PenKind:
        flag = values.penFromLayer;
        break;
    case LineTypeKind:
        flag = values.lineTypeFromLayer;
        break;
    case ColorKind:
        flag = values.colorFromLayer;
        break;
    default:
        break;
    }
    // All four fields have to be written before the closing call, which reads them to work out the
    // new flag and id.
    d->ownLayerNumber = values.layerNumber;
    d->hasOwnLayerNumber = true;
    d->hasOwnByLayer = true;
    d->ownByLayer = flag != 0;
    // The property still holds the result of the previous pass here. The combo is enabled only if
    // that was false, and the call below disables it again when the new state turns out to be
    // converted.
    if (byDefaultIsEnabled && !isEnabled() && !GetValue(IsConvertedIDProperty))
        setEnabled(true);
    InvalidateVisualBecauseOfByLayer();
}

void KorvaneByLayerComboBox::SetByLayerBindings(KorvaneItemsControlByLayerItem& item) const {
    item.SetIsConvertedID(GetValue(IsConvertedIDProperty));
    item.SetConvertedID(GetValue(ConvertedIDProperty));
    item.SetChangeOfThisVariableFiresImageRedraw(GetValue(ChangeOfThisVariableFiresImageRedrawProperty));
}

void KorvaneByLayerComboBox::OnInitObjectChanged(const WpfControlInitObjectPtr&,
                                                 const WpfControlInitObjectPtr&) {
    refreshItemProperties();
}

std::optional<int> KorvaneByLayerComboBox::SendItemMessage(int message, int parameter) {
    // Handled messages return 0 and only store state, so the sender still has to trigger an
    // Invalidate method. For the two flags any non-zero parameter means true.
    switch (message) {
    case MessageSetHasOwnByLayer:
        SetHasOwnByLayer(parameter != 0);
        return 0;
    case MessageSetHasOwnLayerNumber:
        SetHasOwnLayerNumber(parameter != 0);
        return 0;
    case MessageSetOwnLayerNumber:
        SetOwnLayerNumber(parameter);
        return 0;
    default:
        return WPFInPlaceList::SendItemMessage(message, parameter);
    }
}

bool KorvaneByLayerComboBox::shouldNotifyOldMasksLogicOnSelectionChanged() const {
    return ComboBoxReportingRule();
}

bool KorvaneByLayerComboBox::TakeNewDocument(const WpfControlInitObjectPtr& init) {
    if (!init)
        return false;
    // An empty optional equals no id, so the first document is taken even if its id is 0. Ids 7,
    // 7, 8 in a row give true, false, true.
    if (d->filledDocument == init->KorvaneDocID)
        return false;
    d->filledDocument = init->KorvaneDocID;
    return true;
}

void KorvaneByLayerComboBox::PushByLayerState() {
    // The toggle makes every picture of the combo redraw, also when the values stayed the same.
    SetValue(ChangeOfThisVariableFiresImageRedrawProperty,
             !GetValue(ChangeOfThisVariableFiresImageRedrawProperty));
}

} // namespace KorvaneWpfControls
