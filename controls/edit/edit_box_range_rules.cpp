/*
 * Decides whether a number lies within a box's limits and brings values and limits into acceptable
 * form. BoundsFor turns a boundary kind and the optional limits into explicit bounds, on which
 * both the tests and the corrections work. CorrectDoubleValue tries the formatter's rounding first
 * and goes on to whole turns only for an angle the rounding left unchanged. Both correction
 * functions write to the value only when they return true.
 */
#include "controls/edit/edit_box_range_rules.h"

#include <algorithm>
#include <cmath>

namespace KorvaneWpfControls::EditBoxRangeRules {

namespace {

bool IsDefaultLike(Boundary kind) {
    return kind == Boundary::BRT_Default || kind == Boundary::BRT_EqualMinMax ||
           kind == Boundary::BRT_AbsDefault;
}

// A limit that is not in use cannot fail. NaN makes each comparison false and would pass as well,
// so callers must sort it out beforehand.
bool UpperFails(double v, const Bounds& b) {
    return b.useMax && (b.maxInclusive ? v > b.max : v >= b.max);
}

bool LowerFails(double v, const Bounds& b) {
    return b.useMin && (b.minInclusive ? v < b.min : v <= b.min);
}

bool HasBothLimits(std::optional<double> min, std::optional<double> max) {
    return min.has_value() && max.has_value();
}

} // namespace

Bounds BoundsFor(Boundary kind, std::optional<double> min, std::optional<double> max) {
    Bounds b;
    b.useMin = min.has_value();
    b.min = min.value_or(0.0);
    b.useMax = max.has_value();
    b.max = max.value_or(0.0);
    switch (kind) {
    case Boundary::BRT_Undefined:
        b.useMin = b.useMax = false;
        break;
    // The sign-only kinds replace the given limits. The order is useMin, minInclusive, min,
    // useMax, maxInclusive, max, so this one reads "above 0, no maximum".
    case Boundary::BRT_GreatThanZero:
        b = {true, false, 0.0, false, true, 0.0};
        break;
    case Boundary::BRT_ZeroAndPositives:
        b = {true, true, 0.0, false, true, 0.0};
        break;
    case Boundary::BRT_LessThanZero:
        b = {false, true, 0.0, true, false, 0.0};
        break;
    case Boundary::BRT_ZeroAndNegatives:
        b = {false, true, 0.0, true, true, 0.0};
        break;
    case Boundary::BRT_DefaultOpenOpen:
        b.minInclusive = b.maxInclusive = false;
        break;
    case Boundary::BRT_DefaultOpenClosed:
        b.minInclusive = false;
        break;
    case Boundary::BRT_DefaultClosedOpen:
        b.maxInclusive = false;
        break;
    // The remaining kinds keep the given limits, both inclusive.
    default:
        break;
    }
    return b;
}

bool IsUpperBoundaryExceeded(double value, Boundary kind, std::optional<double> min,
                             std::optional<double> max) {
    // The test needs both limits; with one missing it reports no excess, whatever the kind.
    if (!HasBothLimits(min, max))
        return false;
    const double v = kind == Boundary::BRT_AbsDefault ? std::abs(value) : value;
    return UpperFails(v, BoundsFor(kind, min, max));
}

bool IsLowerBoundaryExceeded(double value, Boundary kind, std::optional<double> min,
                             std::optional<double> max) {
    if (!HasBothLimits(min, max))
        return false;
    const double v = kind == Boundary::BRT_AbsDefault ? std::abs(value) : value;
    return LowerFails(v, BoundsFor(kind, min, max));
}

bool IsInRange(double value, Boundary kind, std::optional<double> min, std::optional<double> max) {
    // NaN would slip through both comparisons, so it is refused here along with the infinities.
    if (!std::isfinite(value))
        return false;
    return !IsUpperBoundaryExceeded(value, kind, min, max) && !IsLowerBoundaryExceeded(value, kind, min, max);
}

bool IsIntInRange(double value, Boundary kind, std::optional<double> min, std::optional<double> max,
                  const IntCheck& check) {
    // An undefined kind passes before the finite check in IsInRange, so it accepts every value.
    if (kind == Boundary::BRT_Undefined || IsInRange(value, kind, min, max))
        return true;
    const bool exempting =
        check.mode == E::InputCheckTypeEnum::InputCheck_OnlyUserInput ||
        (check.mode == E::InputCheckTypeEnum::InputCheck_OnlyUserInputStrict && !check.typedFromKeyboard);
    // The tolerance is relative: from an original of 100, 109 passes (9 / 109 is about 0.083) and
    // 112 does not (12 / 112 is about 0.107).
    return exempting && IsDefaultLike(kind) &&
           RelativeDifference(value, check.original) < InputCheckTolerance;
}

double RelativeDifference(double a, double b) {
    const double scale = std::max(std::abs(a), std::abs(b));
    // Two zeros would otherwise divide 0 by 0 and give NaN.
    if (scale == 0.0)
        return 0.0;
    return std::abs(a - b) / scale;
}

bool CorrectAngleByTurns(double& value, Boundary kind, const Bounds& bounds, const RoundIntoBounds& round) {
    const bool turnKind = kind == Boundary::BRT_Default || kind == Boundary::BRT_DefaultOpenOpen ||
                          kind == Boundary::BRT_DefaultOpenClosed || kind == Boundary::BRT_DefaultClosedOpen;
    if (!turnKind || !bounds.useMin || !bounds.useMax || bounds.min > bounds.max || !std::isfinite(value))
        return false;
    // A value already inside needs no turn, and false tells the caller it is unchanged.
    if (!LowerFails(value, bounds) && !UpperFails(value, bounds))
        return false;
    if (bounds.max - bounds.min >= FullTurnTolerance || std::abs(bounds.min) > WideLimit ||
        std::abs(bounds.max) > WideLimit)
        return false;

    // The value moved by whole turns to the first one at or above the minimum.
    double moved = bounds.min + std::fmod(value - bounds.min, FullTurn);
    // fmod keeps the sign of its first operand, so a value under the minimum lands below it: with
    // bounds 0 to 3.14, -4 stays -4 and one turn makes it about 2.283.
    if (moved < bounds.min)
        moved += FullTurn;
    // A tiny negative remainder plus a full turn can round to exactly one turn above the minimum;
    // this brings it back to the minimum.
    if (moved >= bounds.min + FullTurn)
        moved -= FullTurn;
    // One turn lower it may lie just below the minimum and still display as it.
    const double below = moved - FullTurn;
    // With bounds 0 to 3.14, 6.28318 lies about 0.000005 below 0 once a turn is taken off. If the
    // formatter rounds that to 0, the value becomes 0 instead of failing at the maximum. Only
    // candidates less than half a turn below the minimum are tried.
    if (round && bounds.min - below < FullTurn / 2) {
        const double rounded = round(below, bounds);
        if (rounded != below && !LowerFails(rounded, bounds) && !UpperFails(rounded, bounds)) {
            value = rounded;
            return true;
        }
    }
    const double rounded = round ? round(moved, bounds) : moved;
    if (rounded != moved) {
        value = rounded;
        return true;
    }
    // Whole turns may not reach a narrow range: with bounds 0 to 1, 8 becomes about 1.717, which
    // is above the maximum, so the value stays as it was.
    if (UpperFails(moved, bounds) || LowerFails(moved, bounds))
        return false;
    value = moved;
    return true;
}

bool CorrectDoubleValue(double& value, Boundary kind, std::optional<double> min, std::optional<double> max,
                        bool isAngle, const RoundIntoBounds& round) {
    if (kind == Boundary::BRT_Undefined || !std::isfinite(value))
        return false;
    Bounds bounds = BoundsFor(kind, min, max);
    if (!bounds.useMin && !bounds.useMax)
        return false;
    // The limits apply to the absolute value, so a negative value needs their mirror image: 2 to 5
    // becomes -5 to -2. Each inclusive flag travels with its limit.
    if (kind == Boundary::BRT_AbsDefault && value < 0.0) {
        Bounds mirrored = bounds;
        mirrored.useMin = bounds.useMax;
        mirrored.min = -bounds.max;
        mirrored.minInclusive = bounds.maxInclusive;
        mirrored.useMax = bounds.useMin;
        mirrored.max = -bounds.min;
        mirrored.maxInclusive = bounds.minInclusive;
        bounds = mirrored;
    }
    if (round) {
        const double rounded = round(value, bounds);
        // A rounding result that is not finite is ignored, so it cannot overwrite a usable value.
        if (std::isfinite(rounded) && rounded != value) {
            value = rounded;
            return true;
        }
    }
    return isAngle && CorrectAngleByTurns(value, kind, bounds, round);
}

Limits NormaliseLimits(E::EditBoxTypeEnum type, Boundary kind, std::optional<double> min,
                       std::optional<double> max) {
    Limits r{min, max, false};
    // Marks a change only when the limit really differs, so normalising limits that are already in
    // order reports none.
    auto set = [&r](std::optional<double>& limit, double value) {
        if (!limit || *limit != value) {
            limit = value;
            r.changed = true;
        }
    };
    // For this kind equal limits are meant as a fixed value. For the others, the types below widen
    // equal or nearly equal limits to the full range.
    const bool keepEqual = kind == Boundary::BRT_EqualMinMax;
    switch (type) {
    case E::EditBoxTypeEnum::DateAs_IntVal:
        // A limit outside the span goes to its own end, not to the nearest one: a maximum of 0
        // becomes 29991231, a minimum of 0 becomes 16010101. A limit that is absent stays absent.
        if (r.max && (*r.max < EarliestDate || *r.max > LatestDate))
            set(r.max, LatestDate);
        if (r.min && (*r.min < EarliestDate || *r.min > LatestDate))
            set(r.min, EarliestDate);
        if (!keepEqual && r.min && r.max && *r.min == *r.max) {
            set(r.min, EarliestDate);
            set(r.max, LatestDate);
        }
        break;
    case E::EditBoxTypeEnum::DoubleVal:
        if (!keepEqual && r.min && r.max && std::abs(*r.max - *r.min) < EqualDoubleLimits) {
            set(r.min, -WideLimit);
            set(r.max, WideLimit);
        }
        break;
    case E::EditBoxTypeEnum::IntVal:
    case E::EditBoxTypeEnum::TimeVal_HMS:
        if (r.max && (*r.max < IntMinimum || *r.max > IntMaximum))
            set(r.max, IntMaximum);
        if (r.min && (*r.min < IntMinimum || *r.min > IntMaximum))
            set(r.min, IntMinimum);
        // Comes after the clamping, so it compares corrected limits: 0 and 0 become the whole int
        // range.
        if (!keepEqual && r.min && r.max && std::abs(*r.max - *r.min) < EqualIntLimits) {
            set(r.min, IntMinimum);
            set(r.max, IntMaximum);
        }
        break;
    default:
        break;
    }
    return r;
}

} // namespace KorvaneWpfControls::EditBoxRangeRules
