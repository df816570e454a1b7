/*
 * Shared helpers for the unit tests: a scope guard for the current culture and a builder that
 * turns a few arguments into complete DimensionSettings.
 */
#pragma once

#include "include/tevkor/dimension_settings.h"
#include "include/tevkor/string_formatter.h"
#include "platform/runtime/culture.h"

#include <QLocale>

namespace formloom::test {

// Makes a culture current for the thread while it lives.
class ScopedCulture {
public:
    // The old culture is saved in the initialiser, before the body replaces it.
    explicit ScopedCulture(QLocale::Language language) : m_saved(runtime::Culture::Current()) {
        runtime::Culture::SetCurrent(QLocale(language));
    }
    ~ScopedCulture() { runtime::Culture::SetCurrent(m_saved); }
    // A copy would restore the saved culture a second time, at the end of its own life.
    ScopedCulture(const ScopedCulture&) = delete;
    ScopedCulture& operator=(const ScopedCulture&) = delete;

private:
    QLocale m_saved;
};

// Formatter settings of one kind and unit with fixed decimals and the unit written out.
inline Korvane::Formatter::DimensionSettings Settings(int resultType, int unit, int places, bool fixed = true,
                                                      int fraction = Korvane::Formatter::FP_None,
                                                      bool suffix = true) {
    using namespace Korvane::Formatter;
    DimensionSettings settings;
    settings.SetResultType(resultType);
    // Each kind keeps its unit in a field of its own, so the same int has to go to the setter that
    // matches the result type.
    switch (resultType) {
    case RT_Angle:
        settings.SetAngleUnits(unit);
        break;
    case RT_Weight:
        settings.SetWeightUnits(unit);
        break;
    case RT_LengthArea:
        settings.SetLengthAreatUnits(unit);
        break;
    case RT_Load:
        settings.SetLoadUnits(unit);
        break;
    case RT_Density:
        settings.SetDensityUnits(unit);
        break;
    case RT_CountPerLength:
        settings.SetCountPerLengthUnits(unit);
        break;
    // Lengths, areas and volumes share the length unit. Plain numbers land here too, with unit 0.
    default:
        settings.SetLengthUnits(unit);
        break;
    }
    // With fixed set to false, trailing zeros are dropped: 12000 mm at three places reads "12 m".
    settings.SetDecimalPrecision(DecimalPlaces2DecimalPrecision(places, fixed));
    settings.SetFractionPrecision(fraction);
    settings.SetUnitSuffix(suffix ? US_FromUnits : US_None);
    return settings;
}

} // namespace formloom::test
