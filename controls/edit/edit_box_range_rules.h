#pragma once

#include "controls/edit/korvane_edit_box_enums.h"
#include "include/formloom/formloom_export.h"

#include <functional>
#include <optional>

namespace KorvaneWpfControls::EditBoxRangeRules {

using E = KorvaneEditBoxEnums;
using Boundary = E::BoundaryRestrictionTypeEnum;

inline constexpr double FullTurn = 6.283185307179586;
// A range narrower than a full turn plus this is one that whole turns can bring an angle into.
inline constexpr double FullTurnTolerance = 6.283188448772241;
inline constexpr double WideLimit = 1.7976931348623156e+300;
inline constexpr double IntMinimum = -2147483648.0;
inline constexpr double IntMaximum = 2147483647.0;
inline constexpr double EarliestDate = 16010101.0;
inline constexpr double LatestDate = 29991231.0;
inline constexpr double EqualDoubleLimits = 1e-09;
inline constexpr double EqualIntLimits = 1e-05;
// Under the user-input check modes an int this close to the last accepted value passes out of range.
inline constexpr double InputCheckTolerance = 0.1;

// The bounds a boundary kind makes of the limits: which apply and whether they are inclusive.
struct Bounds {
    bool useMin = false;
    bool minInclusive = true;
    double min = 0.0;
    bool useMax = false;
    bool maxInclusive = true;
    double max = 0.0;
};
// The bounds of `kind`; limits that are not given are not used. BRT_Undefined uses none.
Bounds BoundsFor(Boundary kind, std::optional<double> min, std::optional<double> max);

// The two boundary tests for doubles: the upper fails above an inclusive maximum or at an exclusive one,
// the lower below an inclusive minimum or at an exclusive one. BRT_AbsDefault tests the absolute value.
bool IsUpperBoundaryExceeded(double value, Boundary kind, std::optional<double> min,
                             std::optional<double> max);
bool IsLowerBoundaryExceeded(double value, Boundary kind, std::optional<double> min,
                             std::optional<double> max);
// Whether the value passes the kind's range. Without either limit every value passes.
FORMLOOM_EXPORT bool IsInRange(double value, Boundary kind, std::optional<double> min,
                               std::optional<double> max);

// The same for an int box with the input-check exemption: under the user-input modes an out-of-range value
// close to the last accepted one passes (the strict mode only while the text was not typed).
struct IntCheck {
    E::InputCheckTypeEnum mode = E::InputCheckTypeEnum::InputCheck_General;
    double original = 0.0;
    bool typedFromKeyboard = false;
};
FORMLOOM_EXPORT bool IsIntInRange(double value, Boundary kind, std::optional<double> min,
                                  std::optional<double> max, const IntCheck& check);

// The formatter's rounding into bounds (the host's RoundValueAccordingToMinMaxEx with the box's settings).
using RoundIntoBounds = std::function<double(double value, const Bounds& bounds)>;

// Moves a value that displays as a limit onto it (by the formatter's rounding), and for angles brings a
// value outside the range in by whole turns, arithmetically. True when the value changed.
FORMLOOM_EXPORT bool CorrectDoubleValue(double& value, Boundary kind, std::optional<double> min,
                                        std::optional<double> max, bool isAngle,
                                        const RoundIntoBounds& round);
// The angle step alone: whole turns that bring `value` into the bounds. True when it changed.
bool CorrectAngleByTurns(double& value, Boundary kind, const Bounds& bounds, const RoundIntoBounds& round);

// Limits after normalisation by the box's type and kind.
struct Limits {
    std::optional<double> min;
    std::optional<double> max;
    bool changed = false;
};
FORMLOOM_EXPORT Limits NormaliseLimits(E::EditBoxTypeEnum type, Boundary kind, std::optional<double> min,
                                       std::optional<double> max);

// The relative difference of two values: |a - b| / max(|a|, |b|); 0 when both are 0.
double RelativeDifference(double a, double b);

} // namespace KorvaneWpfControls::EditBoxRangeRules
