#pragma once

#include "controls/levels/level_enums.h"
#include "include/formloom/formloom_export.h"

#include "platform/ui/framework_element.h"

#include <QColor>
#include <QWidget>

#include <memory>

namespace KorvaneWpfControls {

// A button that shows a colour and lets the user pick another in the host's colour dialog. While the
// host style marks its value as varied, the button shows the varied text instead of the colour.
class FORMLOOM_EXPORT ColorPickerControl : public QWidget, public ui::FrameworkElement {
    Q_OBJECT
public:
    // The colour shown and chosen; binds two-way by default.
    static const ui::Property<QColor> SelectedColorProperty;
    // The attribute kind the colour serves, which the dialog locks its menu for.
    static const ui::Property<ColorPickerMenuLockType> MenuLockTypeProperty;
    // Whether the dialog offers taking a colour over from an element (passed to the host inverted).
    static const ui::Property<bool> UseOvertakeProperty;

    // The template's button part.
    static constexpr const char* ButtonPartName = "PART_Button";

    explicit ColorPickerControl(QWidget* parent = nullptr);
    ~ColorPickerControl() override;

    // The shared template, read once from the embedded resource; null when it cannot be read.
    static std::shared_ptr<const ui::ControlTemplate> SharedTemplate();
    // Runs the host's colour dialog from the current colour; a chosen colour becomes SelectedColor.
    void PickColour();

    QSize sizeHint() const override;

protected:
    void OnInitialized() override;
    void OnApplyTemplate() override;
    void OnPropertyChanged(const ui::PropertyChange& change) override;

private:
    void ShowVaried();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
