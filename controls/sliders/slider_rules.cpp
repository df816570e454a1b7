/*
 * Pure functions turn slider positions into table entries, texts, snapped temperatures and
 * logarithmic values, and settle the two thumbs of a range slider. The aperture and month lookups
 * both go through TableIndex, so they share one range check and one rounding rule, and its empty
 * result is passed on by each caller. No state is kept between calls.
 */
#include "controls/sliders/slider_rules.h"

#include "platform/runtime/culture.h"

#include <QLocale>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace KorvaneWpfControls::SliderRules {

// The offset is rounded, not the position: with first = 1, position 2.5 gives 1.5 and so index 2,
// and 3.5 gives 2.5 and index 2 as well.
std::optional<int> TableIndex(double position, int first, int last) {
    // NaN compares false with both limits, so only the finiteness test stops it.
    if (!std::isfinite(position) || position < first || position > last)
        return std::nullopt;
    // Halves go to the even neighbour, as the banker's rounding of the original tables did.
    return int(std::nearbyint(position - first));
}

std::optional<double> FStopAt(double position) {
    const std::optional<int> index = TableIndex(position, FStopFirstPosition, FStopLastPosition);
    if (!index)
        return std::nullopt;
    return FStopTable[std::size_t(*index)];
}

QString FStopText(double position) {
    const std::optional<double> aperture = FStopAt(position);
    if (!aperture)
        return QString();
    return QStringLiteral("f/") +
           runtime::Culture::Current().toString(*aperture, 'g', QLocale::FloatingPointShortest);
}

std::optional<int> MonthTextId(double position) {
    const std::optional<int> index = TableIndex(position, FirstMonth, LastMonth);
    if (!index)
        return std::nullopt;
    return JanuaryTextId + *index;
}

double CatchTemperature(double value) {
    // Both edges belong to the catch: 5300 and 5700 become 5500, while 5299 stays.
    return std::abs(value - NeutralTemperature) <= TemperatureCatch ? NeutralTemperature : value;
}

double LogShown(double position) {
    if (std::isnan(position))
        return 1.0;
    // A large position overflows to infinity and a very negative one underflows to 0; the clamp
    // keeps the result within what LogPosition accepts.
    return std::clamp(std::exp(position), DBL_MIN, DBL_MAX);
}

double LogLimit(double positionLimit) {
    return LogShown(positionLimit);
}

std::optional<double> LogPosition(double typed) {
    if (!std::isfinite(typed) || !(typed > 0.0))
        return std::nullopt;
    const double position = std::log(typed);
    if (!std::isfinite(position))
        return std::nullopt;
    return position;
}

RangeValues AfterThumbMoved(RangeValues v, bool lowerMoved, bool otherEnabled, bool reversed) {
    // "Beyond" the other thumb: above it for the lower thumb, below it for the upper one (mirrored when
    // the direction is reversed).
    const auto beyond = [reversed](double moving, double other, bool movingIsLower) {
        const bool upward = movingIsLower != reversed;
        return upward ? moving > other : moving < other;
    };
    if (lowerMoved) {
        if (beyond(v.lower, v.upper, true)) {
            // With lower 7 and upper 5, an enabled upper thumb gives 7 and 7, a disabled one 5 and
            // 5.
            if (otherEnabled)
                v.upper = v.lower;
            else
                v.lower = v.upper;
        }
    } else if (beyond(v.upper, v.lower, false)) {
        if (otherEnabled)
            v.lower = v.upper;
        else
            v.upper = v.lower;
    }
    return v;
}

} // namespace KorvaneWpfControls::SliderRules
