#pragma once

#include "controls/buttons/filter_button_base.h"

namespace KorvaneWpfControls {

// A layer filter of the current document: a stored layer configuration or a list of layers. It shows the
// filter as its text and opens the host's layer filter dialog.
class FORMLOOM_EXPORT LayerFilterButton : public FilterButtonBase {
    Q_OBJECT
public:
    static const ui::Property<int> VisibilityFilterModeProperty;
    static const ui::Property<bool> InvisibleLayersStoredProperty;
    static const ui::Property<bool> ModificationModeProperty;
    static const ui::Property<QString> LayerConfigFileNameProperty;
    static const ui::Property<QList<int>> DFListProperty;
    // Unset counts as empty; a change rebuilds the text and raises FilterChanged.
    static const ui::Property<QList<int>> LayerIdListProperty;

    explicit LayerFilterButton(QWidget* parent = nullptr);
    // With a document context attached to the button.
    explicit LayerFilterButton(const WpfControlInitObjectPtr& context, QWidget* parent = nullptr);
    ~LayerFilterButton() override;

    // Back to all visible layers with invisible ones stored; nothing when the filter is that already.
    void ResetFilter() override;

protected:
    // The text for the filter as it stands when the button shows.
    void OnLoaded() override;
    void OnFilterClick(ITevKor_BasisAccessor& host, const WpfControlInitObjectPtr& context) override;
    void OnListAssigned(const ui::DependencyProperty& property) override;

private:
    void OnLayerIdListChanged(const QList<int>& oldValue, const QList<int>& newValue);
    void UpdateText();
};

} // namespace KorvaneWpfControls
