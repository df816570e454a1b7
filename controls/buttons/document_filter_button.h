#pragma once

#include "controls/buttons/filter_button_base.h"

namespace KorvaneWpfControls {

class SelectLoadedAdorner;

// A choice of drawing files. It shows their numbers and opens the host's drawing-file dialog; a symbol in
// its top-left corner chooses the files that are loaded.
class FORMLOOM_EXPORT DocumentFilterButton : public FilterButtonBase {
    Q_OBJECT
public:
    static const ui::Property<int> TargetDFProperty;
    static const ui::Property<bool> OnlyLoadedDFsProperty;
    static const ui::Property<bool> ModificationModeProperty;
    // A change rebuilds the text and raises FilterChanged.
    static const ui::Property<QList<int>> DocumentListProperty;
    static const ui::Property<bool> IsSelectLoadedCommandButtonVisibleProperty;
    static const ui::Property<QString> SelectLoadedTooltipProperty;
    static const ui::Property<std::shared_ptr<ui::ICommand>> SelectLoadedCommandProperty;

    explicit DocumentFilterButton(QWidget* parent = nullptr);
    // With a document context attached to the button.
    explicit DocumentFilterButton(const WpfControlInitObjectPtr& context, QWidget* parent = nullptr);
    ~DocumentFilterButton() override;

    // Chooses the loaded drawing files; nothing when none is loaded or there is no document.
    void SelectLoadedFiles();
    // Empties a non-empty choice.
    void ResetFilter() override;
    // The select-loaded symbol; null until the button was loaded.
    SelectLoadedAdorner* LoadedAdorner() const;

protected:
    void AddAdorners() override;
    void OnFilterClick(ITevKor_BasisAccessor& host, const WpfControlInitObjectPtr& context) override;
    void OnListAssigned(const ui::DependencyProperty& property) override;
    void OnPropertyChanged(const ui::PropertyChange& change) override;

private:
    void OnDocumentListChanged(const QList<int>& oldValue, const QList<int>& newValue);
    void UpdateText();
    void UpdateLoadedAdorner();
    void RunSelectLoaded();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
