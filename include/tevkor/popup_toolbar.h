#pragma once

#include "include/tevkor/tevkor_export.h"
#include "platform/ui/framework_element.h"

#include <QComboBox>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace ui {
class StackPanel;
}

// The control kit's popup toolbar: the thin strip of a model view with projections, zoom, display scale,
// render type, sections and more. It reports every user action through StatusChanged and never acts on the
// view itself; programmatic changes report nothing.
namespace ControlKit {

// The strip's buttons, by number.
enum class ToggleButton : int {
    None = 0,
    Projections = 1, // opens the projections popup
    ZoomAll = 2,
    Interaction = 3, // toggle: selection by interaction
    ZoomWindow = 4,
    Grid = 5,     // toggle
    Hatching = 6, // toggle
    ZoomBack = 7,
    ZoomForward = 8,
    DisplayScale = 9,    // drop-down
    RenderType = 10,     // drop-down
    EditRenderType = 11, // reported by the render-type drop-down's edit entry
    DeleteRenderType = 12,
    Layers = 13,     // toggle
    Openings = 14,   // toggle
    ClipBox = 15,    // toggle
    Dimensions = 16, // toggle
    Sections = 17,   // toggle, with the section selector beside it
    Navigation = 18, // toggle: walk instead of orbit
    Layouts = 19,    // drop-down
    RenderSettings = 22,
    Lights = 23, // toggle
    Camera = 24, // toggle
};

// What a report says. The projection values are the host's projection numbers.
enum class ButtonStatus : int {
    ViewBelow = -3,
    ViewFree = -2,
    ViewNone = 0,
    ViewPlan = 1,
    ViewFront = 2,
    ViewRight = 3,
    ViewBack = 5,
    ViewLeft = 6,
    ViewIsoSouthWest = 7,
    ViewIsoSouthEast = 8,
    DropDownOpened = 10, // a drop-down or the projections popup opened
    DropDownClosed = 11,
    Clicked = 12,     // a plain button was pressed
    Toggled = 13,     // a toggle button changed its checked state
    ValueChosen = 14, // a drop-down entry was chosen; Value carries it
    MouseEntered = 15,
    MouseLeft = 16,
    ViewPlanNorth = 18,
};

// One report of the strip.
struct StatusEventArgs {
    ButtonStatus Status = ButtonStatus::ViewNone;
    ToggleButton Type = ToggleButton::None; // the button concerned
    double Value = 0.0;
};

// One entry of the render-type drop-down.
struct ViewType {
    ViewType() = default;
    ViewType(QString name, bool deletable, bool modifiable, bool isEditEntry, bool enabled)
        : Name(std::move(name)), IsDeletable(deletable), IsModifiable(modifiable), IsEditEntry(isEditEntry),
          IsEnabled(enabled) {}
    QString Name;
    bool IsDeletable = false;
    bool IsModifiable = false;
    bool IsEditEntry = false; // opens the render-parameter editor instead of choosing a type
    bool IsEnabled = true;
};
using ViewTypeCollection = std::vector<ViewType>;

// One choice of the section selector.
struct TEVKOR_EXPORT SectionDescription {
    // Appended to a section's name; the selector shows it as the entry's reset marker.
    static const QString ResetButtonPlaceholderAffix;

    int SectionId = 0;
    int SectionTbNr = 0;
    QString Name;
    bool IsSeparator = false;
    std::function<void(const SectionDescription&)> ActivationCommand; // run when the user picks it
};

// The section selector beside the Sections button: a drop-down of the model's sections.
class TEVKOR_EXPORT SectionSelector : public QComboBox {
    Q_OBJECT
public:
    explicit SectionSelector(QWidget* parent = nullptr);
    ~SectionSelector() override;

    // Brackets a refill: the current entry is shown only after EndInit.
    void BeginInit();
    void EndInit();
    // Replaces the choices; selects none.
    void SetChoices(std::vector<SectionDescription> choices);
    // Run when the user picks the empty entry; may be empty.
    std::function<void()> NoSelectionCommand;
    // Shows the entry of this section; none when there is no such entry.
    void SetCurrentSection(int sectionId, int sectionTbNr);
    // The shown section's id; 0 when none is shown.
    int CurrentSectionId() const;
    // Follows the Sections button; an empty selector stays hidden.
    void SetSelectorVisible(bool visible);

private:
    void OnActivated(int index);
    struct Private;
    std::unique_ptr<Private> d;
};

// The popup toolbar strip.
class TEVKOR_EXPORT WpfPopupWnd : public QWidget, public ui::FrameworkElement {
    Q_OBJECT
public:
    // Drop-downs open upwards (from a strip at the bottom) or downwards (from a strip at the top).
    static constexpr int PlacementTop = 1;
    static constexpr int PlacementBottom = 3;
    // The strip's height at scale 1.
    static constexpr int StripHeight = 22;

    explicit WpfPopupWnd(QWidget* parent = nullptr);
    ~WpfPopupWnd() override;

    // The panel at the right end of the strip, for extra controls.
    ui::StackPanel* GetRightCustomPanel() const;
    // The section selector beside the Sections button.
    SectionSelector* GetSectionSelector() const;

    // True once the strip has been shown.
    bool IsLoaded() const;

    // Selects a projection (host projection number) in the projections popup and on its button.
    void SetProjection(int projection);
    int GetProjection() const;
    void SetToggleButtonVisibility(ToggleButton button, bool visible);
    bool IsToggleButtonVisible(ToggleButton button) const;
    void SetToggleButtonStatus(ToggleButton button, bool checked);
    // The checked state; false for an unknown or plain button.
    bool GetToggleButtonStatus(ToggleButton button) const;
    void SetToggleButtonEnabled(ToggleButton button, bool enabled);
    bool IsToggleButtonEnabled(ToggleButton button) const;
    void SetToggleButtonTooltip(ToggleButton button, const QString& tooltip);
    // The tool tip as shown, with the key shortcut when shortcuts are shown.
    QString ToggleButtonTooltip(ToggleButton button) const;
    // Selects a render type by position among the chosen types (the edit entry does not count).
    void SetRenderType(int renderType);
    int GetRenderType() const;
    // Selects the scale entry of this denominator; the entry shows it even when the list has none.
    void SetDisplayScale(double scale);
    double GetDisplayScale() const;
    // Entries of the drop-down of `comboType` (9, 10 or 19); other types change nothing.
    void AddComboBoxItem(int comboType, const QString& item);
    void RemoveComboBoxItemAt(int comboType, int itemIndex);
    void RemoveComboBoxItems(int comboType);
    QStringList ComboBoxItems(int comboType) const;
    void InitScales(const QStringList& scales);
    void InitRenderTypes(const ViewTypeCollection& types);
    void InitLayouts(const QStringList& layouts);
    // The navigation button's tool tip follows its state (walk or orbit).
    void SetNavigationModeTooltip();
    // Shows the section in the selector.
    void SetCurrentSection(int sectionId, int sectionTbNr);

    // Where drop-downs open (PlacementTop or PlacementBottom) and how tall they may grow.
    void SetPopupPlacement(int placement);
    int PopupPlacement() const;
    void SetPopupHeightConstraint(double height);
    double PopupHeightConstraint() const;
    // In plan-plot mode the projections do not apply.
    void SetPlanPlotMode(bool on);
    bool PlanPlotMode() const;
    // The projections popup's size while it is open, device-independent; empty while closed.
    QSize ProjectionsPopupSize() const;
    // The widget of a button, for input; null for an unknown button.
    QWidget* ButtonWidget(ToggleButton button) const;
    // The projections popup's widget of a projection, while the popup is open; else null.
    QWidget* ProjectionWidget(int projection) const;

    // Key shortcuts shown in tool tips: texts for a button and for a status; null callbacks show none.
    std::function<QString(ToggleButton)> ButtonShortcut;
    std::function<QString(ButtonStatus)> StatusShortcut;
    bool HasShortcutCallbacks() const { return bool(ButtonShortcut) || bool(StatusShortcut); }
    void SetShowShortcutsInTooltips(bool show);

Q_SIGNALS:
    // Every user action.
    void StatusChanged(const ControlKit::StatusEventArgs& args);

protected:
    void showEvent(QShowEvent* event) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace ControlKit
