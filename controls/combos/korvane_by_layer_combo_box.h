#pragma once

#include "controls/combos/wpf_in_place_list.h"
#include "engine/windows/i_wpf_control_init_object_consumer.h"

#include "include/tevkor/layer_values.h"

namespace KorvaneWpfControls {

class KorvaneItemsControlByLayerItem;

// The base of the pen, line-type and colour combos, whose value may come from the layer. While the layer
// supplies the value the entries and the closed combo draw the layer's value and the combo is disabled.
class FORMLOOM_EXPORT KorvaneByLayerComboBox : public WPFInPlaceList, public IWpfControlInitObjectConsumer {
    Q_OBJECT
    Q_CLASSINFO("RequiresResources", "4")
public:
    // By-layer kinds, as the host's layer functions number them.
    static constexpr int PenKind = 1;
    static constexpr int LineTypeKind = 2;
    static constexpr int ColorKind = 4;
    // Legacy messages of native code to a by-layer combo.
    static constexpr int MessageSetHasOwnByLayer = 5;
    static constexpr int MessageSetHasOwnLayerNumber = 6;
    static constexpr int MessageSetOwnLayerNumber = 7;

    static const ui::Property<bool> IsConvertedIDProperty;
    static const ui::Property<int> ConvertedIDProperty;
    // Toggled to make the closed combo and the entries redraw.
    static const ui::Property<bool> ChangeOfThisVariableFiresImageRedrawProperty;

    explicit KorvaneByLayerComboBox(int kind, QWidget* parent = nullptr);
    ~KorvaneByLayerComboBox() override;

    int Kind() const;
    // Whether the by-layer display is off for this combo.
    bool IgnoreByLayer() const;
    void SetIgnoreByLayer(bool ignore);

    void SetHasOwnByLayer(bool has);
    void SetHasOwnLayerNumber(bool has);
    void SetOwnLayerNumber(int layer);
    // The combo's own layer when it has one, else the host's current layer.
    int GetLayerNumber() const;
    // Whether the combo has its own by-layer setting for a real layer.
    bool HasOwnByLayer() const;
    // Whether the layer supplies the value now.
    bool HasConvertedID() const;
    // The layer's value of this kind; 0 without array data.
    int GetConvertedID(void* arrayData) const;
    // Takes the layer's state again: converted flag, enabled state, converted id, redraw.
    void InvalidateVisualBecauseOfByLayer();
    // The same with a known converted id, for callers without array data.
    void InvalidateVisualBecauseOfByLayerWithoutArrayData(int id);
    // Takes a layer's settings record (grid cells and the by-layer subclasses).
    void InvalidateDataGridControlsVisualBecauseOfByLayer(bool byDefaultIsEnabled,
                                                          const ALC_LayerValues_t& values);
    // Keeps an entry's by-layer state equal to the combo's.
    void SetByLayerBindings(KorvaneItemsControlByLayerItem& item) const;

    void OnInitObjectChanged(const WpfControlInitObjectPtr& oldValue,
                             const WpfControlInitObjectPtr& newValue) override;
    std::optional<int> SendItemMessage(int message, int parameter) override;
    bool shouldNotifyOldMasksLogicOnSelectionChanged() const override;

protected:
    // Runs after the converted flag, the converted id or the redraw toggle changed, once the entries
    // have them.
    virtual void OnByLayerStateChanged() {}
    // The document of the last fill; the fills run again only for another document.
    bool TakeNewDocument(const WpfControlInitObjectPtr& init);

private:
    friend struct ByLayerStatePush;
    void PushByLayerState();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
