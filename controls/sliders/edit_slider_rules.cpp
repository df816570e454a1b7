/*
 * Turns a slider kind and a requested type into the TypeSetup that KorvaneEditSlider applies to
 * its thumb, box and track. SetupFor decides which types a kind knows and passes each to a small
 * builder, which starts from the defaults of TypeSetup and changes what differs. Nothing is stored
 * between calls, so a setup can be asked for at any time. The type in the result is the one to
 * work with and may differ from the one requested.
 */
#include "controls/sliders/edit_slider_rules.h"

#include "controls/sliders/slider_rules.h"

namespace KorvaneWpfControls::EditSliderRules {

namespace {

TypeSetup Int() {
    TypeSetup s;
    s.type = SliderType::IntValue;
    s.boxType = BoxType::IntVal;
    s.snaps = true;
    return s;
}

// Leaves boxType at its default DoubleVal; the parameter lets CustomDoubleValue and FStopValue
// share this setup and still keep their own type.
TypeSetup Double(SliderType type = SliderType::DoubleValue) {
    TypeSetup s;
    s.type = type;
    return s;
}

TypeSetup Log() {
    TypeSetup s;
    s.type = SliderType::LogValue;
    s.unitShown = true;
    s.logLimits = true;
    return s;
}

TypeSetup Months(SliderType type) {
    TypeSetup s;
    s.type = type;
    s.boxType = BoxType::StringVal;
    s.snaps = true;
    s.editingDisabled = true;
    s.plain = true;
    // The same two bounds serve twice: as whole numbers for the ticks and as doubles for the
    // track. With snapping they hold the value on a month.
    s.ticks = std::pair{SliderRules::FirstMonth, SliderRules::LastMonth};
    s.trackLimits = std::pair{double(SliderRules::FirstMonth), double(SliderRules::LastMonth)};
    s.minBoxWidth = type == SliderType::MonthValue ? MonthBoxWidth : DefaultBoxWidth;
    return s;
}

TypeSetup Time() {
    TypeSetup s;
    s.type = SliderType::TimeValue;
    s.boxType = BoxType::TimeVal;
    s.plain = true;
    s.trackLimits = std::pair{SliderRules::FirstHour, SliderRules::LastHour};
    return s;
}

TypeSetup FStops() {
    TypeSetup s;
    s.type = SliderType::FStopValue;
    s.boxType = BoxType::StringVal;
    s.snaps = true;
    s.editingDisabled = true;
    s.plain = true;
    s.ticks = std::pair{SliderRules::FStopFirstPosition, SliderRules::FStopLastPosition};
    s.trackLimits =
        std::pair{double(SliderRules::FStopFirstPosition), double(SliderRules::FStopLastPosition)};
    s.minBoxWidth = FStopBoxWidth;
    return s;
}

TypeSetup EditSetup(SliderType type) {
    switch (type) {
    case SliderType::IntValue:
        return Int();
    case SliderType::DoubleValue:
    case SliderType::CustomDoubleValue:
        return Double(type);
    case SliderType::MonthValue:
    case SliderType::ShortMonthValue:
        return Months(type);
    case SliderType::TimeValue:
        return Time();
    case SliderType::LogValue:
        return Log();
    case SliderType::FStopValue: {
        // Only the f-stop slider knows apertures; the plain edit slider leaves its box as it is.
        TypeSetup s = Double(SliderType::FStopValue);
        s.boxType = std::nullopt;
        return s;
    }
    }
    return Double();
}

} // namespace

TypeSetup SetupFor(SliderKind kind, SliderType type) {
    switch (kind) {
    case SliderKind::Edit:
        return EditSetup(type);
    case SliderKind::OverRange:
        if (type == SliderType::IntValue)
            return Int();
        // A type outside this kind's list ends in Double(): MonthValue, for example, comes back as
        // DoubleValue.
        return type == SliderType::LogValue ? Log() : Double();
    case SliderKind::Temperature:
        return type == SliderType::IntValue ? Int() : Double();
    case SliderKind::FStop:
        if (type == SliderType::IntValue)
            return Int();
        return type == SliderType::FStopValue ? FStops() : Double();
    }
    return Double();
}

} // namespace KorvaneWpfControls::EditSliderRules
