#pragma once

#include "controls/buttons/filter_button_base.h"

namespace KorvaneWpfControls {

// The plan kind of a plan and its visible layers. It shows the plan kind (with the layer print-setting
// file from kind 3 on) and opens the host's plan-layer dialog.
class FORMLOOM_EXPORT PlanLayerButton : public FilterButtonBase {
    Q_OBJECT
public:
    // The plan kind; negative shows nothing.
    static const ui::Property<int> PlanArtProperty;
    static const ui::Property<QList<int>> VisibleLayerIdListProperty;
    static const ui::Property<int> DisplayTypeProperty;
    static const ui::Property<double> ScaleProperty;
    static const ui::Property<int> DocumentNumberProperty;
    // Unset counts as empty.
    static const ui::Property<QString> FileNameProperty;
    // Set to true with a document context, the text is rebuilt.
    static const ui::Property<bool> UpdateContentProperty;
    // Ids a view model keeps beside the values; the button does not read them.
    static const ui::Property<QString> VisibleLayerIdListUidStrgProperty;
    static const ui::Property<QString> DisplayTypeUidStrgProperty;

    explicit PlanLayerButton(QWidget* parent = nullptr);
    // With a document context attached to the button.
    explicit PlanLayerButton(const WpfControlInitObjectPtr& context, QWidget* parent = nullptr);
    ~PlanLayerButton() override;

    // Shows the text for the plan kind and `context`; false for a negative plan kind (nothing shown).
    bool UpdateButtonContent(const WpfControlInitObjectPtr& context);
    // The first document context shows the text.
    void OnInitObjectChanged(const WpfControlInitObjectPtr& oldValue,
                             const WpfControlInitObjectPtr& newValue) override;

protected:
    void OnFilterClick(ITevKor_BasisAccessor& host, const WpfControlInitObjectPtr& context) override;

private:
    void OnPlanArtChanged(const int& oldValue, const int& newValue);
    void OnUpdateContentChanged(const bool& oldValue, const bool& newValue);
};

} // namespace KorvaneWpfControls
