#pragma once

#include "controls/levels/level_control.h"

namespace KorvaneWpfControls {

// A height between a bottom and a top reference level; its dialog edits both levels, their offsets,
// dependencies and measure methods, the knee-wall or chimney kind and the greatest height. The height box
// takes 0 to 99999999.
class FORMLOOM_EXPORT HeightLevelTopBottomControl : public LevelControl {
    Q_OBJECT
public:
    static const ui::Property<double> MaxEditableHeightProperty;
    static const ui::Property<KniestKamin> KniestKaminProperty;
    static const ui::Property<bool> IsKniestKaminVariableProperty;
    static const ui::Property<HeightDialogId> HeightDialogIdProperty;
    static const ui::Property<bool> IsHeightDialogIdVariableProperty;
    static const ui::Property<HeightMeasureMethodEnum> TopMeasureMethodProperty;
    static const ui::Property<HeightMeasureMethodEnum> BottomMeasureMethodProperty;

    explicit HeightLevelTopBottomControl(QWidget* parent = nullptr);
    ~HeightLevelTopBottomControl() override;

    // Runs the host's two-level dialog; an accepted answer replaces the level data, a cancelled one or a
    // missing document context or host dialog changes nothing.
    void EditUsingHeightLevelDialog() override;
    // The base icons; the button only while the dialog id is not variable, the top icon collapsed for the
    // horizontal skeleton dialog.
    void SetCorrectIconsAccordingToData() override;
    // Variable also while an offset or a dependency is variable.
    int GetStartDialogButtonBitmapId() const override;

private:
    static void OnDialogIdChanged(ui::DependencyObject& element, const ui::PropertyChange& change);
};

} // namespace KorvaneWpfControls
