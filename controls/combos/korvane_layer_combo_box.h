#pragma once

#include "controls/combos/wpf_in_place_list.h"
#include "engine/windows/i_wpf_control_init_object_consumer.h"

#include "platform/ui/event.h"

namespace KorvaneWpfControls {

// The values a layer supplies after a layer change; -1 for a value not taken from the layer.
struct LayerChangedEventArgs {
    int penFromLayer = -1;
    int strokeFromlayer = -1;
    int colorFromLayer = -1;
};

// The document's layers, after entries that open the host's layer dialog, plan set or rights set. The
// value is SelectedLayerNumber; choosing the layer-dialog entry opens the dialog on a worker thread.
class FORMLOOM_EXPORT KorvaneLayerComboBox : public WPFInPlaceList, public IWpfControlInitObjectConsumer {
    Q_OBJECT
    Q_CLASSINFO("RequiresResources", "1")
public:
    static const ui::Property<int> SelectedLayerNumberProperty;
    static const ui::Property<bool> TakeLineTypeFromLayerProperty;
    static const ui::Property<bool> TakePenFromLayerProperty;
    static const ui::Property<bool> TakeColorFromLayerProperty;
    static const ui::Property<bool> IsLineTypeFromLayerProperty;
    static const ui::Property<bool> IsPenFromLayerProperty;
    static const ui::Property<bool> IsColorFromLayerProperty;
    // Short name, a blank and long name of the selected layer; empty without selection.
    static const ui::Property<QString> SelectedFullLayerNameProperty;

    explicit KorvaneLayerComboBox(QWidget* parent = nullptr);
    ~KorvaneLayerComboBox() override;

    bool WithLayerDialogEntry() const { return m_withDialog; }
    void SetWithLayerDialogEntry(bool with) { m_withDialog = with; }
    bool WithPlansetEntry() const { return m_withPlanSet; }
    void SetWithPlansetEntry(bool with) { m_withPlanSet = with; }
    bool WithRechtesetEntry() const { return m_withRightsSet; }
    void SetWithRechtesetEntry(bool with) { m_withRightsSet = with; }

    // Builds the entries for the document, `selectedLayer` first unless it is among the listed layers
    // (0 stands for the active layer).
    void PopulateLayerList(const WpfControlInitObjectPtr& context, int selectedLayer);
    // The row of the layer entry with that number; -1 when absent.
    int GetIndexOfLayerItem(int layer) const;
    // Raises LayerChanged with the layer's values for the attributes taken from it.
    void FireLayerChangedEvent();
    // A layer entry named by the host; null without a document context.
    std::unique_ptr<KorvaneItemsControlItemBase> CreateItem(int id) override;
    void OnInitObjectChanged(const WpfControlInitObjectPtr& oldValue,
                             const WpfControlInitObjectPtr& newValue) override;

    QString GetSpecialUpperTemplateName() const override;
    QString GetText() const override;
    void accept(ITevMaskeWpfVisitor& visitor) override;
    bool shouldNotifyOldMasksLogicOnSelectionChanged() const override;

    // Raised after a layer was chosen or set.
    ui::Event<const LayerChangedEventArgs&> LayerChanged;

private:
    friend struct LayerNumberAccess;
    void OnSelectedLayerNumberChanged(int layer);
    void OnUserChoice(int row);
    bool RunLayerDialog();
    void UpdateFullName();
    // A number outside the layers becomes the active layer.
    static int Coerced(int layer);

    WpfControlInitObjectPtr m_init;
    std::optional<int> m_document;
    bool m_withDialog = true;
    bool m_withPlanSet = false;
    bool m_withRightsSet = false;
    bool m_callbackActive = true;
};

} // namespace KorvaneWpfControls
