/*
 * Corrects a value against its limits for callers that have no edit box. The limits are repacked
 * for EditBoxRangeRules, which decides on the correction, and the host's StringFormatter is handed
 * in as the rounding callback.
 */
#include "controls/edit/korvane_edit_box_helpers.h"

#include "controls/edit/edit_box_range_rules.h"
#include "include/tevkor/string_formatter.h"

namespace KorvaneWpfControls {

namespace {

namespace RR = EditBoxRangeRules;

// The lambda captures its own copy of the settings, so the callback stays valid after the caller's
// reference is gone.
RR::RoundIntoBounds HostRounding(const Korvane::Formatter::DimensionSettings& settings) {
    return [settings](double v, const RR::Bounds& b) {
        return Korvane::Formatter::StringFormatter::RoundValueAccordingToMinMaxEx(
            v, b.useMin, b.minInclusive, b.min, b.useMax, b.maxInclusive, b.max, settings);
    };
}

// Keeps "no limit" apart from a limit of 0: (true, 0) gives a limit at zero, (false, 0) gives
// none.
std::optional<double> Given(bool is, double value) {
    return is ? std::optional<double>(value) : std::nullopt;
}

} // namespace

bool KorvaneEditBoxHelpers::CorrectDoubleValueAccordingToMinMax(
    double& value, bool isMinimum, double minimum, bool isMaximum, double maximum,
    Boundary boundaryRestrictionType, Kind dimensionFactorType,
    const Korvane::Formatter::DimensionSettings& dimSettings) {
    return RR::CorrectDoubleValue(
        value, boundaryRestrictionType, Given(isMinimum, minimum), Given(isMaximum, maximum),
        dimensionFactorType == Kind::DimensionFactorType_Angle, HostRounding(dimSettings));
}

bool KorvaneEditBoxHelpers::_CorrectDoubleValueAccordingToMinMaxForAngle(
    double& value, bool useMin, bool minEqual, double minimum, bool useMax, bool maxEqual, double maximum,
    Boundary boundaryRestrictionType, const Korvane::Formatter::DimensionSettings& dimSettings) {
    // The order is used, inclusive, limit for each side; swapping the two flags would still
    // compile.
    const RR::Bounds bounds{useMin, minEqual, minimum, useMax, maxEqual, maximum};
    return RR::CorrectAngleByTurns(value, boundaryRestrictionType, bounds, HostRounding(dimSettings));
}

Korvane::Formatter::DimensionSettings KorvaneEditBoxHelpers::GetAngleDegDimensionSettingsForTest() {
    return Korvane::Formatter::DimensionSettings(4, 0, 1, 1, 0, 1, 0, 1, 0, 0, 1);
}

} // namespace KorvaneWpfControls
