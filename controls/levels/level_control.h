#pragma once

#include "controls/levels/level_enums.h"
#include "engine/windows/i_wpf_control_init_object_consumer.h"
#include "include/formloom/formloom_export.h"

#include "platform/ui/content_control.h"

#include <QUuid>

#include <memory>

namespace KorvaneWpfControls {

class KorvaneButton;
class KorvaneEditBox;
class KorvaneImage;

// A height hanging on reference levels: an edit box for the height, an icon for each level dependency and
// a button that opens the host's height dialog. The level data are dependency properties; the edit box
// is bound to the editable-height properties. The document context arrives after construction; until
// then the dialog button does nothing.
class FORMLOOM_EXPORT LevelControl : public ui::ContentControl, public IWpfControlInitObjectConsumer {
    Q_OBJECT
    Q_CLASSINFO("RequiresResources", "4")
public:
    static const ui::Property<LevelDependencyEnum> BottomLevelDependencyProperty;
    static const ui::Property<bool> IsBottomLevelDependencyVariableProperty;
    static const ui::Property<LevelDependencyEnum> TopLevelDependencyProperty;
    static const ui::Property<bool> IsTopLevelDependencyVariableProperty;
    static const ui::Property<double> EditableHeightProperty;
    static const ui::Property<bool> IsEditableHeightVariableProperty;
    static const ui::Property<bool> IsEditableHeightEnabledProperty;
    static const ui::Property<bool> IsEditableHeightInvalidProperty;
    static const ui::Property<double> BottomOffsetProperty;
    static const ui::Property<double> TopOffsetProperty;
    static const ui::Property<int> BottomLevelIdProperty;
    static const ui::Property<int> TopLevelIdProperty;
    static const ui::Property<QUuid> BottomModelGuidProperty;
    static const ui::Property<QUuid> TopModelGuidProperty;
    static const ui::Property<bool> IsBottomOffsetVariableProperty;
    static const ui::Property<bool> IsTopOffsetVariableProperty;
    static const ui::Property<bool> IsBottomLevelIdVariableProperty;
    static const ui::Property<bool> IsTopLevelIdVariableProperty;
    static const ui::Property<bool> IsBottomModelGuidVariableProperty;
    static const ui::Property<bool> IsTopModelGuidVariableProperty;

    // The height's starting value and the button's tool tip.
    static constexpr double InitialHeight = 1000.0;
    static constexpr int DialogButtonToolTipText = 401270;
    static constexpr int BottomOnlyHeightToolTipText = 401248;

    ~LevelControl() override;

    // Stores the attached document context.
    void OnInitObjectChanged(const WpfControlInitObjectPtr& oldValue,
                             const WpfControlInitObjectPtr& newValue) override;
    // The click of the dialog button: runs the host's height dialog and takes its answer.
    virtual void EditUsingHeightLevelDialog() = 0;
    // Shows the icons of the dependencies and the button's icon for the current data.
    virtual void SetCorrectIconsAccordingToData();
    // The dialog button's icon: the variable one while a level or model is variable.
    virtual int GetStartDialogButtonBitmapId() const;

    // The parts: the height box, the dependency icons (the top one null when only the bottom is edited)
    // and the dialog button.
    KorvaneEditBox* HeightBox() const;
    KorvaneImage* BottomIcon() const;
    KorvaneImage* TopIcon() const;
    KorvaneButton* DialogButton() const;
    // The attached document context; null until one is attached.
    const WpfControlInitObjectPtr& InitObject() const;
    // Names the parts for automation after the control's own automation name.
    void UpdateAutomationIds();

protected:
    explicit LevelControl(bool onlyBottomLevel, QWidget* parent = nullptr);

    void OnInitialized() override;
    void OnLoaded() override;
    // Binds the height box to the editable-height properties again.
    void ApplyEditBoxBindings();

private:
    void OnEditFinished(bool enterPressed);
    static void OnBottomDependencyChanged(ui::DependencyObject& element, const ui::PropertyChange& change);
    static void OnTopDependencyChanged(ui::DependencyObject& element, const ui::PropertyChange& change);
    static void OnEditableHeightChanged(ui::DependencyObject& element, const ui::PropertyChange& change);
    static void OnEditableHeightStateChanged(ui::DependencyObject& element, const ui::PropertyChange& change);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
