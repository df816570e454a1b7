#pragma once

#include "controls/edit/korvane_edit_box_enums.h"
#include "include/formloom/formloom_export.h"
#include "include/tevkor/dimension_settings.h"

namespace KorvaneWpfControls {

// The range correction of the edit box with the host formatter's rounding, callable without a box.
class FORMLOOM_EXPORT KorvaneEditBoxHelpers {
public:
    using Boundary = KorvaneEditBoxEnums::BoundaryRestrictionTypeEnum;
    using Kind = KorvaneEditBoxEnums::DimensionFactorTypeEnum;

    // Moves a value that shows as a limit onto it and, for angles, brings one outside the range in by
    // whole turns. Values and limits are in the settings' base unit. True when the value changed.
    static bool CorrectDoubleValueAccordingToMinMax(double& value, bool isMinimum, double minimum,
                                                    bool isMaximum, double maximum,
                                                    Boundary boundaryRestrictionType,
                                                    Kind dimensionFactorType,
                                                    const Korvane::Formatter::DimensionSettings& dimSettings);
    // The angle rule alone, with the inclusiveness of each bound given.
    static bool _CorrectDoubleValueAccordingToMinMaxForAngle(
        double& value, bool useMin, bool minEqual, double minimum, bool useMax, bool maxEqual, double maximum,
        Boundary boundaryRestrictionType, const Korvane::Formatter::DimensionSettings& dimSettings);
    // Degrees with one decimal and the unit written out.
    static Korvane::Formatter::DimensionSettings GetAngleDegDimensionSettingsForTest();
};

} // namespace KorvaneWpfControls
