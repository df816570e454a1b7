#pragma once

#include "controls/sliders/korvane_edit_slider.h"
#include "include/formloom/formloom_export.h"

#include <optional>

namespace KorvaneWpfControls {

// How each kind of edit slider sets itself up for a type: the table of the configuration, apart from the
// widgets.
namespace EditSliderRules {

using SliderType = KorvaneEditSlider::SliderType;
using BoxType = KorvaneEditBoxEnums::EditBoxTypeEnum;

using SliderKind = KorvaneEditSlider::SliderKind;

// The smallest width of the thumb's edit box, and the wider ones of the month and f-stop types.
inline constexpr int DefaultBoxWidth = 30;
inline constexpr int MonthBoxWidth = 65;
inline constexpr int FStopBoxWidth = 50;

struct TypeSetup {
    SliderType type = SliderType::DoubleValue;            // the type the slider works with
    std::optional<BoxType> boxType = BoxType::DoubleVal;  // none: the box keeps its type
    bool snaps = false;                                   // snaps to its ticks
    bool editingDisabled = false;                         // no typing into the thumb
    bool plain = false;                                   // no affix texts and no unit
    bool unitShown = false;                               // the unit is shown whatever the property says
    std::optional<std::pair<int, int>> ticks;             // ticks at every whole number from first to last
    std::optional<std::pair<double, double>> trackLimits; // the track kept within these
    int minBoxWidth = DefaultBoxWidth;
    bool logLimits = false; // the custom limits follow the track's exponentials
};

// The setup of a kind of slider for the type it is given; a type the kind does not know becomes
// DoubleValue.
FORMLOOM_EXPORT TypeSetup SetupFor(SliderKind kind, SliderType type);

} // namespace EditSliderRules

} // namespace KorvaneWpfControls
