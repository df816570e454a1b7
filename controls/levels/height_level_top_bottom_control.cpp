/*
 * Connects the properties of a two-level height to the host's two-level dialog and keeps the icons
 * in step with them. EditUsingHeightLevelDialog copies the properties into a
 * HeightLevelTopBottomDialogWrapper, runs it and copies its fields back after an accepted answer.
 * The icon methods extend those of LevelControl, and a change of the dialog id or of its variable
 * flag triggers them through OnDialogIdChanged.
 */
#include "controls/levels/height_level_top_bottom_control.h"

#include "controls/buttons/korvane_button.h"
#include "controls/levels/height_level_top_bottom_dialog_wrapper.h"
#include "controls/levels/level_rules.h"
#include "controls/pictures/korvane_image.h"

namespace KorvaneWpfControls {

const ui::Property<double> HeightLevelTopBottomControl::MaxEditableHeightProperty{"MaxEditableHeight",
                                                                                  &staticMetaObject, 0.0};
const ui::Property<KniestKamin> HeightLevelTopBottomControl::KniestKaminProperty{
    "KniestKamin", &staticMetaObject, KniestKamin::Normal};
const ui::Property<bool> HeightLevelTopBottomControl::IsKniestKaminVariableProperty{"IsKniestKaminVariable",
                                                                                    &staticMetaObject, false};
const ui::Property<HeightDialogId> HeightLevelTopBottomControl::HeightDialogIdProperty{
    "HeightDialogId", &staticMetaObject, HeightDialogId::Default, ui::PropertyOption::None,
    &HeightLevelTopBottomControl::OnDialogIdChanged};
const ui::Property<bool> HeightLevelTopBottomControl::IsHeightDialogIdVariableProperty{
    "IsHeightDialogIdVariable", &staticMetaObject, false, ui::PropertyOption::None,
    &HeightLevelTopBottomControl::OnDialogIdChanged};
const ui::Property<HeightMeasureMethodEnum> HeightLevelTopBottomControl::TopMeasureMethodProperty{
    "TopMeasureMethod", &staticMetaObject, HeightMeasureMethodEnum::Parallel};
const ui::Property<HeightMeasureMethodEnum> HeightLevelTopBottomControl::BottomMeasureMethodProperty{
    "BottomMeasureMethod", &staticMetaObject, HeightMeasureMethodEnum::Parallel};

// HeightLevelControl passes true here; the two controls differ in the range their height box
// takes.
HeightLevelTopBottomControl::HeightLevelTopBottomControl(QWidget* parent) : LevelControl(false, parent) {}

HeightLevelTopBottomControl::~HeightLevelTopBottomControl() = default;

// Serves both dialog id properties. It does nothing while there is no dialog button, so setting
// these properties early does not touch icons that are not there yet.
void HeightLevelTopBottomControl::OnDialogIdChanged(ui::DependencyObject& element,
                                                    const ui::PropertyChange&) {
    if (auto* control = dynamic_cast<HeightLevelTopBottomControl*>(&element);
        control && control->DialogButton())
        control->SetCorrectIconsAccordingToData();
}

void HeightLevelTopBottomControl::SetCorrectIconsAccordingToData() {
    // The base class goes first, so the button and top icon settings below have the last word.
    LevelControl::SetCorrectIconsAccordingToData();
    // The button is disabled while the dialog id is variable, because the id decides which dialog
    // the host opens.
    if (KorvaneButton* button = DialogButton())
        button->SetValue(IsEnabledProperty, !GetValue(IsHeightDialogIdVariableProperty));
    if (KorvaneImage* top = TopIcon())
        top->SetValue(VisibilityProperty,
                      GetValue(HeightDialogIdProperty) == HeightDialogId::Dialog_1_28_MT_Skeleton_Horizontal
                          ? ui::Visibility::Collapsed
                          : ui::Visibility::Visible);
}

// Reports the variable icon when either the base class or one of the four flags here asks for it.
// With only IsTopOffsetVariable set, the result is the variable icon even if the base class chose
// another; with no flag set, it is the plain dialog icon. A variable dialog id is not looked at
// here, as it disables the button instead.
int HeightLevelTopBottomControl::GetStartDialogButtonBitmapId() const {
    if (LevelControl::GetStartDialogButtonBitmapId() == LevelRules::VariableDialogButtonIcon)
        return LevelRules::VariableDialogButtonIcon;
    const bool variable = GetValue(IsBottomOffsetVariableProperty) || GetValue(IsTopOffsetVariableProperty) ||
                          GetValue(IsBottomLevelDependencyVariableProperty) ||
                          GetValue(IsTopLevelDependencyVariableProperty);
    return variable ? LevelRules::VariableDialogButtonIcon : LevelRules::DialogButtonIcon;
}

void HeightLevelTopBottomControl::EditUsingHeightLevelDialog() {
    const WpfControlInitObjectPtr init = InitObject();
    if (!init)
        return;
    // The arguments go by position, and the two halves differ in order: the top takes its
    // dependency before its measure method, the bottom its measure method first. The greatest
    // height and the top offset are neighbouring doubles, so the compiler would not notice if they
    // were swapped.
    HeightLevelTopBottomDialogWrapper wrapper(
        init, GetValue(IsEditableHeightEnabledProperty), GetValue(HeightDialogIdProperty),
        GetValue(MaxEditableHeightProperty), GetValue(TopOffsetProperty),
        GetValue(TopLevelDependencyProperty), GetValue(TopMeasureMethodProperty),
        GetValue(TopLevelIdProperty), GetValue(TopModelGuidProperty), GetValue(BottomOffsetProperty),
        GetValue(BottomMeasureMethodProperty), GetValue(BottomLevelDependencyProperty),
        GetValue(BottomLevelIdProperty), GetValue(BottomModelGuidProperty), GetValue(KniestKaminProperty));
    // Up to here only the wrapper has been touched, so leaving now keeps every property as it was.
    if (!wrapper.ShowDialog())
        return;
    // The wrapper has already turned the host's record back into the control's own types, so its
    // fields are assigned without conversion.
    SetCurrentValue(BottomOffsetProperty, wrapper.BottomOffset);
    SetCurrentValue(BottomLevelDependencyProperty, wrapper.BottomLevelDependency);
    SetCurrentValue(BottomLevelIdProperty, wrapper.BottomLevelId);
    SetCurrentValue(BottomModelGuidProperty, wrapper.BottomModelGuid);
    SetCurrentValue(BottomMeasureMethodProperty, wrapper.BottomMeasureMethod);
    SetCurrentValue(TopOffsetProperty, wrapper.TopOffset);
    SetCurrentValue(TopLevelDependencyProperty, wrapper.TopLevelDependency);
    SetCurrentValue(TopLevelIdProperty, wrapper.TopLevelId);
    SetCurrentValue(TopModelGuidProperty, wrapper.TopModelGuid);
    SetCurrentValue(TopMeasureMethodProperty, wrapper.TopMeasureMethod);
    SetCurrentValue(KniestKaminProperty, wrapper.KniestKamin);
    SetCurrentValue(MaxEditableHeightProperty, wrapper.MaxEditableHeight);
}

} // namespace KorvaneWpfControls
