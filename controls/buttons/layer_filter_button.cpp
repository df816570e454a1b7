/*
 * Holds a layer filter as properties, shows it as the button's text and lets the user edit it in
 * the host's layer dialog. A click copies the properties into a LayerSelectionManager, runs the
 * dialog and, if it is accepted, writes the answer back. The layer id list is the property whose
 * change rebuilds the text and raises FilterChanged, so the file name and mode the text depends on
 * have to be set before it.
 */
#include "controls/buttons/layer_filter_button.h"

#include "controls/buttons/filter_button_rules.h"
#include "engine/windows/korvane_dialog.h"
#include "include/tevkor/basis_accessor.h"

namespace KorvaneWpfControls {

// This and the next four properties have no change handler: setting one alone neither refreshes
// the text nor raises FilterChanged.
const ui::Property<int> LayerFilterButton::VisibilityFilterModeProperty{
    "VisibilityFilterMode", &staticMetaObject, FilterButtonRules::VisibleLayersMode};
const ui::Property<bool> LayerFilterButton::InvisibleLayersStoredProperty{"InvisibleLayersStored",
                                                                          &staticMetaObject, true};
const ui::Property<bool> LayerFilterButton::ModificationModeProperty{"ModificationMode", &staticMetaObject,
                                                                     false};
const ui::Property<QString> LayerFilterButton::LayerConfigFileNameProperty{"LayerConfigFileName",
                                                                           &staticMetaObject, QString()};
const ui::Property<QList<int>> LayerFilterButton::DFListProperty{"DFList", &staticMetaObject, QList<int>()};
const ui::Property<QList<int>> LayerFilterButton::LayerIdListProperty{
    "LayerIdList", QList<int>(), &LayerFilterButton::OnLayerIdListChanged};

LayerFilterButton::LayerFilterButton(QWidget* parent) : FilterButtonBase(parent) {
    UpdateText();
}

// The delegated constructor has already set a text before the context is attached, so building
// that text does not depend on a document.
LayerFilterButton::LayerFilterButton(const WpfControlInitObjectPtr& context, QWidget* parent)
    : LayerFilterButton(parent) {
    KorvaneDialog::SetWpfControlInitObject(*this, context);
}

LayerFilterButton::~LayerFilterButton() = default;

void LayerFilterButton::UpdateText() {
    SetContent(FilterButtonRules::LayerFilterText(GetValue(VisibilityFilterModeProperty),
                                                  GetValue(LayerConfigFileNameProperty), &HostText));
}

void LayerFilterButton::OnLoaded() {
    FilterButtonBase::OnLoaded();
    // The mode or file name may have been set since construction without refreshing the text, so
    // it is built again here.
    UpdateText();
}

void LayerFilterButton::OnLayerIdListChanged(const QList<int>&, const QList<int>&) {
    // The text is updated before the event, so listeners find the button already showing it.
    UpdateText();
    FilterChanged.Raise();
}

void LayerFilterButton::OnListAssigned(const ui::DependencyProperty& property) {
    // Properties are static objects and are told apart by address. The handler ignores its
    // arguments, so empty lists will do; an assignment to DFList needs no reaction here.
    if (&property == &LayerIdListProperty)
        OnLayerIdListChanged({}, {});
}

void LayerFilterButton::OnFilterClick(ITevKor_BasisAccessor& host, const WpfControlInitObjectPtr& context) {
    auto* arrayData = static_cast<ArrayData*>(context->KorvaneArrayDataPointer);
    LayerSelectionManager selection(arrayData);
    std::vector<std::int16_t> layers;
    // The selection manager takes 16-bit ids, so a layer id has to lie between -32768 and 32767.
    for (int layer : GetValue(LayerIdListProperty))
        layers.push_back(std::int16_t(layer));
    // This list is passed by address and GetState does not return it; the vector itself is read
    // again after the dialog. It therefore has to stay alive and in place until then.
    std::vector<std::int32_t> drawingFiles;
    for (int file : GetValue(DFListProperty))
        drawingFiles.push_back(file);
    selection.SetState(GetValue(LayerConfigFileNameProperty).toStdWString(),
                       GetValue(VisibilityFilterModeProperty), GetValue(InvisibleLayersStoredProperty),
                       layers, &drawingFiles);
    // When the host returns false, the properties stay untouched and no event is raised.
    if (!host.SelectLayers(arrayData, &selection, GetValue(ModificationModeProperty), 0))
        return;
    GUID configuration{};
    std::wstring fileName;
    int mode = 0;
    bool invisibleStored = true;
    // The vector still holds the ids sent to the dialog, so it is emptied before it receives the
    // answer.
    layers.clear();
    selection.GetState(configuration, fileName, mode, invisibleStored, layers);
    SetCurrentValue(LayerConfigFileNameProperty, QString::fromStdWString(fileName));
    SetCurrentValue(VisibilityFilterModeProperty, mode);
    SetCurrentValue(InvisibleLayersStoredProperty, invisibleStored);
    // The layer list follows the name and mode because its handler builds the text from them;
    // assigned first, it would show the previous filter.
    AssignList(LayerIdListProperty, QList<int>(layers.begin(), layers.end()));
    AssignList(DFListProperty, QList<int>(drawingFiles.begin(), drawingFiles.end()));
}

void LayerFilterButton::ResetFilter() {
    // One differing value of these four is enough to count as filtered, for example a file name
    // with an empty layer list. DFList and ModificationMode are not considered and keep their
    // values through a reset.
    const bool filtered = !GetValue(LayerConfigFileNameProperty).isEmpty() ||
                          GetValue(VisibilityFilterModeProperty) != FilterButtonRules::VisibleLayersMode ||
                          !GetValue(InvisibleLayersStoredProperty) ||
                          !GetValue(LayerIdListProperty).isEmpty();
    if (!filtered)
        return;
    SetCurrentValue(LayerConfigFileNameProperty, QString());
    SetCurrentValue(VisibilityFilterModeProperty, FilterButtonRules::VisibleLayersMode);
    SetCurrentValue(InvisibleLayersStoredProperty, true);
    // The list comes last here too, so that a reaction to it builds the text from the values just
    // reset.
    AssignList(LayerIdListProperty, QList<int>());
}

} // namespace KorvaneWpfControls
