#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

#include <array>
#include <optional>

namespace KorvaneWpfControls {

// The rules of the sliders, apart from the widgets: scales, snapping, the aperture table, the temperature
// catch and the pushing of the range slider's thumbs.
namespace SliderRules {

// The aperture values of the f-stop slider: entry i stands for position i + 1.
inline constexpr std::array<double, 32> FStopTable{
    0.01, 0.05, 0.1, 0.25, 0.5, 1.0, 1.1, 1.2, 1.4, 1.6,  1.8,  2.0,  2.2,  2.5,  2.8,  3.2,
    3.5,  4.0,  4.5, 5.0,  5.6, 6.3, 7.1, 8.0, 9.0, 10.0, 11.0, 13.0, 14.0, 16.0, 18.0, 22.0};
inline constexpr int FStopFirstPosition = 1;
inline constexpr int FStopLastPosition = 32;

// Month positions of the month sliders and the host text of January.
inline constexpr int FirstMonth = 1;
inline constexpr int LastMonth = 12;
inline constexpr int JanuaryTextId = 300993;
inline constexpr int ShortMonthLength = 3;

// Times of day: hours from 0 to just before midnight.
inline constexpr double FirstHour = 0.0;
inline constexpr double LastHour = 23.99;

// The temperature slider's catch and the colour temperatures it can be given.
inline constexpr double NeutralTemperature = 5500.0;
inline constexpr double TemperatureCatch = 200.0;
inline constexpr double LowestTemperature = 1000.0;
inline constexpr double HighestTemperature = 10000.0;

// The index of a table entry for a position: positions first..last, rounded half to even; none outside
// (or for a value that is not finite).
std::optional<int> TableIndex(double position, int first, int last);

// The aperture of a slider position; none outside positions 1 to 32.
FORMLOOM_EXPORT std::optional<double> FStopAt(double position);
// The shown text of an aperture position: "f/" and the value in the current culture; "" outside.
FORMLOOM_EXPORT QString FStopText(double position);

// The host text of the month at a position (1 January ... 12 December); none outside.
FORMLOOM_EXPORT std::optional<int> MonthTextId(double position);

// A temperature within the catch of the neutral temperature becomes the neutral one.
FORMLOOM_EXPORT double CatchTemperature(double value);

// The logarithmic scale: the slider's position is the natural logarithm of the shown value.
// The shown value of a position, kept finite and positive.
FORMLOOM_EXPORT double LogShown(double position);
// The limit of the shown values for a position limit: finite and positive, even for extreme positions.
FORMLOOM_EXPORT double LogLimit(double positionLimit);
// The position of a typed value; none for a value that has no finite logarithm (0, negative, NaN).
FORMLOOM_EXPORT std::optional<double> LogPosition(double typed);

// The two values of the range slider after one thumb moved. An enabled other thumb is pushed along; a
// disabled one acts as a stop for the moving one. A reversed slider mirrors the comparisons.
struct RangeValues {
    double lower = 0.0;
    double upper = 0.0;
    bool operator==(const RangeValues&) const = default;
};
FORMLOOM_EXPORT RangeValues AfterThumbMoved(RangeValues values, bool lowerMoved, bool otherEnabled,
                                            bool reversed);

} // namespace SliderRules

} // namespace KorvaneWpfControls
