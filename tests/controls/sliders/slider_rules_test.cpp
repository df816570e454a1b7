// The sliders' rules apart from their widgets: the native scale, snapping, apertures, months,
// temperatures, the logarithmic scale, the range slider's thumbs and the edit sliders' type table.
#include "controls/sliders/edit_slider_rules.h"
#include "controls/sliders/slider_rules.h"

#include "platform/runtime/culture.h"
#include "platform/ui/range_base.h"
#include "platform/ui/slider.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

namespace {

using namespace KorvaneWpfControls;
namespace R = SliderRules;
// NaN is unequal even to itself, so it appears below as an input but never as an expected result.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

TEST(SliderRulesTest, ValuesStayWithinTheLimitsAndMapOntoTheNativeScale) {
    struct Case {
        double value, lo, hi, clamped;
    };
    // The odd inputs have fixed answers: a NaN value becomes the lower limit, limits the wrong way
    // round (5 to 1) give the lower one, 5, and a NaN lower limit is ignored, so 7 stays 7.
    for (const Case& c :
         {Case{5, 0, 10, 5}, Case{-3, 0, 10, 0}, Case{12, 0, 10, 10}, Case{NaN, 2, 10, 2},
          Case{Inf, 0, 10, 10}, Case{-Inf, 0, 10, 0}, Case{7, 5, 1, 5}, Case{7, NaN, 10, 7}}) {
        SCOPED_TRACE(testing::Message() << c.value << " in " << c.lo << ".." << c.hi);
        EXPECT_EQ(ui::RangeBase::ClampValue(c.value, c.lo, c.hi), c.clamped);
    }
    // A tenth of a unit survives the round trip through the native positions.
    const int position = ui::RangeBase::PositionOf(2.5, 0, 10);
    // 2.5 is a quarter of the way from 0 to 10, hence a quarter of the native resolution.
    EXPECT_EQ(position, ui::RangeBase::NativeResolution / 4);
    EXPECT_DOUBLE_EQ(ui::RangeBase::ValueAt(position, 0, 10), 2.5);
    EXPECT_EQ(ui::RangeBase::PositionOf(3, 4, 4), 0); // an empty range has one position
    // A position past the end is held at the maximum; plain scaling would give 20.
    EXPECT_EQ(ui::RangeBase::ValueAt(ui::RangeBase::NativeResolution * 2, 0, 10), 10);
}

TEST(SliderRulesTest, SnappingTakesTheNearestTickWithTheLimitsAsTicks) {
    struct Case {
        double value;
        double frequency;
        QList<double> ticks;
        double snapped;
    };
    // With a frequency of 4 the ticks are 0, 4 and 8, plus the limit 10: 9.4 is 1.4 from 8 but 0.6
    // from 10, so it goes to 10. A list of ticks replaces the frequency: 3.1 goes to 5, where a
    // frequency of 1 would give 3. Without a list and with frequency 0 nothing snaps.
    for (const Case& c : {Case{3.4, 1, {}, 3}, Case{3.6, 1, {}, 4}, Case{7.2, 5, {}, 5}, Case{9.4, 4, {}, 10},
                          Case{2.9, 1, {1, 5, 9}, 1}, Case{3.1, 1, {1, 5, 9}, 5}, Case{3.3, 0, {}, 3.3}}) {
        SCOPED_TRACE(c.value);
        EXPECT_DOUBLE_EQ(ui::Slider::NearestTick(c.value, 0, 10, c.frequency, c.ticks), c.snapped);
    }
}

TEST(SliderRulesTest, ApertureTextsFollowTheTableAndRoundHalvesToEven) {
    struct Case {
        double position;
        std::optional<double> aperture;
    };
    // The halves are rounded on the index counted from 0, not on the position: 1.5 is index 0.5,
    // which goes to 0 and gives 0.01, while 2.5 is index 1.5, which goes to 2 and gives 0.1. The
    // range is tested before rounding, so 0.99 and 32.01 have no aperture although they lie next
    // to valid positions.
    for (const Case& c : {Case{1, 0.01}, Case{32, 22.0}, Case{6, 1.0}, Case{1.5, 0.01}, Case{2.5, 0.1},
                          Case{31.6, 22.0}, Case{0.99, std::nullopt}, Case{33, std::nullopt},
                          Case{32.01, std::nullopt}, Case{NaN, std::nullopt}}) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(R::FStopAt(c.position), c.aperture);
    }
    // Apertures are written in the framework's culture, whatever the process's default locale.
    const QLocale before;
    // With the default locale set to C, the comma expected below can only come from the
    // framework's culture.
    QLocale::setDefault(QLocale::c());
    runtime::Culture::SetCurrent(QLocale(QLocale::German));
    EXPECT_EQ(R::FStopText(1), QStringLiteral("f/0,01"));
    runtime::Culture::SetCurrent(QLocale::c());
    EXPECT_EQ(R::FStopText(32), QStringLiteral("f/22"));
    EXPECT_EQ(R::FStopText(33), QString());
    // Both settings outlive the test, so they are put back. The checks above are all EXPECTs,
    // which do not return early, so this is reached even when one fails.
    runtime::Culture::ResetCurrent();
    QLocale::setDefault(before);
}

TEST(SliderRulesTest, MonthsAndTemperatures) {
    // The ids are consecutive: month m has 300993 + m - 1, so 12 gives 301004.
    EXPECT_EQ(R::MonthTextId(1), 300993);
    EXPECT_EQ(R::MonthTextId(9), 301001);
    EXPECT_EQ(R::MonthTextId(12), 301004);
    // As with the apertures, the index is what gets rounded: 11.5 is index 10.5, which goes to 10,
    // the id of November.
    EXPECT_EQ(R::MonthTextId(11.5), 301003); // halves go to the even neighbour
    EXPECT_EQ(R::MonthTextId(1.5), 300993);
    // Refused, not rounded down to December: the range of 1 to 12 is checked on the value as
    // given.
    EXPECT_EQ(R::MonthTextId(12.4), std::nullopt);
    EXPECT_EQ(R::MonthTextId(0.5), std::nullopt);
    EXPECT_EQ(R::MonthTextId(12.6), std::nullopt);
    struct Case {
        double value, shown;
    };
    // The band from 5300 to 5700, both ends included, collapses onto 5500; one step outside, 5299
    // and 5701 are kept.
    for (const Case& c : {Case{5650, 5500}, Case{5700, 5500}, Case{5300, 5500}, Case{5701, 5701},
                          Case{5299, 5299}, Case{1000, 1000}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(R::CatchTemperature(c.value), c.shown);
    }
}

TEST(SliderRulesTest, TheLogarithmicScaleKeepsItsLimitsFiniteAndRefusesValuesWithoutALogarithm) {
    // What is shown is e raised to the track value, so a track at 0 shows 1 and not 0.
    EXPECT_DOUBLE_EQ(R::LogShown(0), 1.0);
    EXPECT_DOUBLE_EQ(R::LogShown(2), std::exp(2.0));
    // Extreme track limits give the largest and the smallest positive double, never infinity or 0.
    EXPECT_EQ(R::LogLimit(1e6), DBL_MAX);
    // The plain exponential would underflow to 0 here, and a limit of 0 has no logarithm to lead
    // back to the track.
    EXPECT_EQ(R::LogLimit(-1e6), DBL_MIN);
    EXPECT_GT(R::LogLimit(-Inf), 0.0);
    EXPECT_TRUE(std::isfinite(R::LogLimit(Inf)));
    EXPECT_TRUE(std::isfinite(R::LogShown(NaN)));
    // Fatal on purpose, since the next line dereferences the optional.
    ASSERT_TRUE(R::LogPosition(std::exp(1.5)));
    EXPECT_DOUBLE_EQ(*R::LogPosition(std::exp(1.5)), 1.5);
    // These get no position at all instead of being moved to the nearest limit, so the caller can
    // tell a refused number from an accepted one.
    for (double typed : {0.0, -1.0, NaN, Inf, -Inf})
        EXPECT_EQ(R::LogPosition(typed), std::nullopt) << typed;
}

// The rule is applied after the move: the values given may already have crossed, and the result
// brings them back into order. Whether the thumb that did not move is enabled decides which of the
// two gives way.
TEST(SliderRulesTest, AMovedThumbPushesAnEnabledOneAndStopsAtADisabledOne) {
    struct Case {
        const char* name;
        // The lower value comes first, then the upper. In a reversed slider the lower value
        // belongs above the upper one, so {70, 40} is in order there and {30, 40} has crossed.
        R::RangeValues before;
        bool lowerMoved, otherEnabled, reversed;
        R::RangeValues after;
    };
    // From {70, 60} after a move of the lower thumb, an enabled upper thumb follows to 70, while a
    // disabled one pulls the lower back to 60. Values that have not crossed come back unchanged.
    const Case cases[] = {
        {"lower pushes upper", {70, 60}, true, true, false, {70, 70}},
        {"lower stops at upper", {70, 60}, true, false, false, {60, 60}},
        {"upper pushes lower", {40, 30}, false, true, false, {30, 30}},
        {"upper stops at lower", {40, 30}, false, false, false, {40, 40}},
        {"apart, nothing moves", {20, 60}, true, true, false, {20, 60}},
        {"reversed lower pushes below", {30, 40}, true, true, true, {30, 30}},
        {"reversed lower stops", {30, 40}, true, false, true, {40, 40}},
        {"reversed, apart", {70, 40}, false, true, true, {70, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(R::AfterThumbMoved(c.before, c.lowerMoved, c.otherEnabled, c.reversed), c.after);
    }
}

TEST(SliderRulesTest, EachKindSetsItselfUpForTheTypesItKnows) {
    using K = KorvaneEditSlider::SliderKind;
    using T = KorvaneEditSlider::SliderType;
    using B = KorvaneEditBoxEnums::EditBoxTypeEnum;
    struct Case {
        K kind;
        // The type asked for and the type the slider really uses; they differ where the kind does
        // not support the request.
        T given, taken;
        std::optional<B> box;
        bool snaps, editingDisabled;
        int minWidth;
    };
    // A kind falls back to DoubleValue for a type it does not know, and the rest of the row then
    // follows the fallback: an over-range slider asked for months gets a number box that neither
    // snaps nor blocks editing. The plain edit slider keeps FStopValue but has no box type for it,
    // hence the nullopt.
    const Case cases[] = {
        {K::Edit, T::IntValue, T::IntValue, B::IntVal, true, false, 30},
        {K::Edit, T::CustomDoubleValue, T::CustomDoubleValue, B::DoubleVal, false, false, 30},
        {K::Edit, T::MonthValue, T::MonthValue, B::StringVal, true, true, 65},
        {K::Edit, T::ShortMonthValue, T::ShortMonthValue, B::StringVal, true, true, 30},
        {K::Edit, T::TimeValue, T::TimeValue, B::TimeVal, false, false, 30},
        {K::Edit, T::LogValue, T::LogValue, B::DoubleVal, false, false, 30},
        {K::Edit, T::FStopValue, T::FStopValue, std::nullopt, false, false, 30},
        {K::OverRange, T::MonthValue, T::DoubleValue, B::DoubleVal, false, false, 30},
        {K::OverRange, T::LogValue, T::LogValue, B::DoubleVal, false, false, 30},
        {K::Temperature, T::TimeValue, T::DoubleValue, B::DoubleVal, false, false, 30},
        {K::Temperature, T::IntValue, T::IntValue, B::IntVal, true, false, 30},
        {K::FStop, T::FStopValue, T::FStopValue, B::StringVal, true, true, 50},
        {K::FStop, T::LogValue, T::DoubleValue, B::DoubleVal, false, false, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << "/" << int(c.given));
        const EditSliderRules::TypeSetup s = EditSliderRules::SetupFor(c.kind, c.given);
        EXPECT_EQ(s.type, c.taken);
        EXPECT_EQ(s.boxType, c.box);
        EXPECT_EQ(s.snaps, c.snaps);
        EXPECT_EQ(s.editingDisabled, c.editingDisabled);
        EXPECT_EQ(s.minBoxWidth, c.minWidth);
    }
    const EditSliderRules::TypeSetup months = EditSliderRules::SetupFor(K::Edit, T::MonthValue);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(months.trackLimits, (std::pair{1.0, 12.0}));
    EXPECT_EQ(months.ticks, (std::pair{1, 12}));
    // Times run as fractional hours on a track that ends just short of 24.
    EXPECT_EQ(EditSliderRules::SetupFor(K::Edit, T::TimeValue).trackLimits, (std::pair{0.0, 23.99}));
    // One tick for each position of the aperture table, matching the range that FStopAt accepts.
    EXPECT_EQ(EditSliderRules::SetupFor(K::FStop, T::FStopValue).ticks, (std::pair{1, 32}));
}

} // namespace
