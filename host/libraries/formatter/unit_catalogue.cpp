/*
 * Keeps the fixed unit tables and answers from them which words may follow a number, how large the
 * shown unit is and which suffix goes with it. A factor is the size of one unit in the base unit
 * of its kind, so reading a text multiplies by it and showing a value divides by it. WordsOf needs
 * just the result type, while DisplayFactor and Suffix choose by the settings and have to agree
 * case by case, or a number would carry the wrong unit. The tables are constexpr and nothing here
 * changes state, so returned spans and views stay valid for the whole run.
 */
#include "host/libraries/formatter/unit_catalogue.h"

#include "include/tevkor/string_formatter.h"

#include <array>
#include <numbers>

namespace Korvane::Formatter {

namespace {

constexpr double Inch = 25.4;
constexpr double Foot = 304.8;
constexpr double Pound = 0.45359237;
// The short ton of 2000 pounds, 907.18474 kg. The word "ton" means this one, while "t" is the
// metric 1000 kg.
constexpr double UsTon = 2000.0 * Pound;
constexpr double StandardGravity = 9.80665;
// A square inch is 6.4516 cm² and a foot 0.3048 m, so 1 in²/ft is about 21.17 cm²/m.
constexpr double SquareInchPerFoot = 6.4516 / 0.3048;                                            // in cm²/m
// Mass times gravity gives newtons, the division by the square foot in m² gives N/m² and the last
// 1000 turns that into kN: 1 lb/ft² is about 0.0479 kN/m².
constexpr double PoundForcePerSquareFoot = Pound * StandardGravity / (0.3048 * 0.3048) / 1000.0; // kN/m²
constexpr double PoundPerCubicFoot = Pound / (0.3048 * 0.3048 * 0.3048);                         // kg/m³
// A count per foot grows when told per metre: 1 piece a foot is about 3.28 pieces a metre.
constexpr double PerFoot = 1000.0 / Foot;                                                        // per metre
constexpr double Degree = std::numbers::pi / 180.0;
constexpr double Gon = std::numbers::pi / 200.0;

// Lengths; the marks ' and " stand for feet and inches.
#define KORVANE_LENGTH_WORDS                                                                                 \
    {L"inch", Inch}, {L"feet", Foot}, {L"foot", Foot}, {L"mm", 1.0}, {L"cm", 10.0}, {L"dm", 100.0},          \
        {L"Dm", 10000.0}, {L"hm", 100000.0}, {L"km", 1000000.0}, {L"in", Inch}, {L"ft", Foot},               \
        {L"m", 1000.0}, {L"\"", Inch}, {L"\u2033", Inch}, {L"'", Foot}, {                                    \
        L"\u2032", Foot                                                                                      \
    }

// The list ends without a comma so that another list can follow it in an initializer. Each power
// is spelled both ways, with the same factor for "m2" and "m²".
#define KORVANE_AREA_WORDS                                                                                   \
    {L"mm\u00b2", 1.0}, {L"cm\u00b2", 100.0}, {L"dm\u00b2", 1e4}, {L"m\u00b2", 1e6}, {L"km\u00b2", 1e12},    \
        {L"in\u00b2", Inch * Inch}, {L"ft\u00b2", Foot * Foot}, {L"mm2", 1.0}, {L"cm2", 100.0},              \
        {L"dm2", 1e4}, {L"km2", 1e12}, {L"in2", Inch * Inch}, {L"ft2", Foot * Foot}, {                       \
        L"m2", 1e6                                                                                           \
    }

// The sizes of these arrays are written out by hand. A word added without raising the size does
// not compile; a size raised too far compiles and leaves entries with an empty text and factor 0.
constexpr std::array<UnitWord, 16> LengthWords{{KORVANE_LENGTH_WORDS}};
// Area words come before length words because "m" is a prefix of "m2": a reader that takes the
// first match would stop at "m" and leave the 2 behind. The length words keep their millimetre
// factors here, "m" being 1000 beside "m²" at 1e6, and an entry does not tell which kind it is.
constexpr std::array<UnitWord, 30> AreaWords{{KORVANE_AREA_WORDS, KORVANE_LENGTH_WORDS}};
constexpr std::array<UnitWord, 44> VolumeWords{{{L"mm\u00b3", 1.0},
                                                {L"cm\u00b3", 1e3},
                                                {L"dm\u00b3", 1e6},
                                                {L"m\u00b3", 1e9},
                                                {L"km\u00b3", 1e18},
                                                {L"in\u00b3", Inch* Inch* Inch},
                                                {L"ft\u00b3", Foot* Foot* Foot},
                                                {L"mm3", 1.0},
                                                {L"cm3", 1e3},
                                                {L"dm3", 1e6},
                                                {L"km3", 1e18},
                                                {L"in3", Inch* Inch* Inch},
                                                {L"ft3", Foot* Foot* Foot},
                                                {L"m3", 1e9},
                                                KORVANE_AREA_WORDS,
                                                KORVANE_LENGTH_WORDS}};
// Angles; after degrees the marks ' and " are minutes and seconds of arc.
constexpr std::array<UnitWord, 9> AngleWords{{{L"\u00b0", Degree},
                                              {L"deg", Degree},
                                              {L"rad", 1.0},
                                              {L"gon", Gon},
                                              {L"'", Degree / 60.0},
                                              {L"\u2032", Degree / 60.0},
                                              {L"\"", Degree / 3600.0},
                                              {L"\u2033", Degree / 3600.0},
                                              {L"grad", Gon}}};
// "ton" has to stay before "t" and "lbs" before "lb", for the same prefix reason.
constexpr std::array<UnitWord, 6> WeightWords{
    {{L"kg", 1.0}, {L"ton", UsTon}, {L"lbs", Pound}, {L"lb", Pound}, {L"t", 1000.0}, {L"#", Pound}}};
constexpr std::array<UnitWord, 4> LengthAreaWords{{{L"cm\u00b2/m", 1.0},
                                                   {L"cm2/m", 1.0},
                                                   {L"in\u00b2/ft", SquareInchPerFoot},
                                                   {L"in2/ft", SquareInchPerFoot}}};
constexpr std::array<UnitWord, 5> LoadWords{{{L"kN/m\u00b2", 1.0},
                                             {L"kN/m2", 1.0},
                                             {L"lb/ft\u00b2", PoundForcePerSquareFoot},
                                             {L"lb/ft2", PoundForcePerSquareFoot},
                                             {L"psf", PoundForcePerSquareFoot}}};
constexpr std::array<UnitWord, 5> DensityWords{{{L"kg/m\u00b3", 1.0},
                                                {L"kg/m3", 1.0},
                                                {L"lb/ft\u00b3", PoundPerCubicFoot},
                                                {L"lb/ft3", PoundPerCubicFoot},
                                                {L"pcf", PoundPerCubicFoot}}};
// The pieces may go unnamed: "/ft" has the same factor as "pcs/ft".
constexpr std::array<UnitWord, 4> CountPerLengthWords{
    {{L"pcs/m", 1.0}, {L"pcs/ft", PerFoot}, {L"/m", 1.0}, {L"/ft", PerFoot}}};

#undef KORVANE_LENGTH_WORDS
#undef KORVANE_AREA_WORDS

// Indexed directly by m_LengthUnits, like the area and volume tables below, so the order of all
// three has to follow the metric unit numbers from 0.
constexpr std::array<std::wstring_view, 5> MetricLengthSuffixes{L"mm", L"cm", L"dm", L"m", L"km"};
constexpr std::array<std::wstring_view, 5> MetricAreaSuffixes{L"mm\u00b2", L"cm\u00b2", L"dm\u00b2",
                                                              L"m\u00b2", L"km\u00b2"};
constexpr std::array<std::wstring_view, 5> MetricVolumeSuffixes{L"mm\u00b3", L"cm\u00b3", L"dm\u00b3",
                                                                L"m\u00b3", L"km\u00b3"};
constexpr std::array<std::wstring_view, 3> AngleSuffixes{L"rad", L"\u00b0", L"gon"};
constexpr std::array<std::wstring_view, 4> WeightSuffixes{L"kg", L"t", L"ton", L"lb"};
constexpr std::array<double, 4> WeightFactors{1.0, 1000.0, UsTon, Pound};

// Inch forms count in inches, the plain feet form in feet; feet-and-inches numbers without a mark are
// inches, as the inch part of such a text is.
bool IsInchForm(int units) {
    // DisplayFactor and Suffix both ask this, which keeps square inches paired with in² and square
    // feet with ft².
    return units == LU_InchDecimal || units == LU_Inch || units == LU_InchExact;
}

// An index outside the table gives an empty view, so an unknown unit number shows no suffix. The
// sign is tested before the cast, which would turn a negative index into a huge one.
template <std::size_t N> std::wstring_view Pick(const std::array<std::wstring_view, N>& table, int index) {
    return index >= 0 && index < int(N) ? table[std::size_t(index)] : std::wstring_view();
}

} // namespace

std::span<const UnitWord> UnitCatalogue::WordsOf(int resultType) {
    switch (resultType) {
    case RT_Length:
        return LengthWords;
    case RT_Area:
        return AreaWords;
    case RT_Volume:
        return VolumeWords;
    case RT_Angle:
        return AngleWords;
    case RT_Weight:
        return WeightWords;
    case RT_LengthArea:
        return LengthAreaWords;
    case RT_Load:
        return LoadWords;
    case RT_Density:
        return DensityWords;
    case RT_CountPerLength:
        return CountPerLengthWords;
    default:
        return {};
    }
}

double UnitCatalogue::DisplayFactor(const DimensionSettings& settings) {
    const int units = settings.m_LengthUnits;
    // Of the imperial units only LU_Feet counts in feet here, the rest in inches: a plain 3 means
    // 914.4 mm with LU_Feet and 76.2 mm with an inch form.
    const double length =
        IsImperialUnit(units) ? (units == LU_Feet ? Foot : Inch) : LengthUnitInMillimeters(units);
    // Imperial areas and volumes show square and cubic feet unless the unit is an inch form.
    const double surface = IsImperialUnit(units) && !IsInchForm(units) ? Foot : length;
    switch (settings.m_ResultType) {
    case RT_Length:
        return length;
    case RT_Area:
        // For a feet-and-inches unit length is 25.4 but surface 304.8, so one shown area unit is
        // 92903.04 mm², matching the ft² that Suffix returns.
        return surface * surface;
    case RT_Volume:
        return surface * surface * surface;
    case RT_Angle:
        return AngleUnitInRadians(settings.m_AngleUnits);
    case RT_Weight:
        // The unit number is an array index, hence the range check; outside it the factor is that
        // of kilograms and Suffix returns an empty view.
        return settings.m_WeightUnits >= 0 && settings.m_WeightUnits < int(WeightFactors.size())
                   ? WeightFactors[std::size_t(settings.m_WeightUnits)]
                   : 1.0;
    case RT_LengthArea:
        return settings.m_LengthAreatUnits == LAU_SquareInchPerFoot ? SquareInchPerFoot : 1.0;
    case RT_Load:
        return settings.m_LoadUnits == LDU_PoundPerSquareFoot ? PoundForcePerSquareFoot : 1.0;
    case RT_Density:
        return settings.m_DensityUnits == DU_PoundPerCubicFoot ? PoundPerCubicFoot : 1.0;
    case RT_CountPerLength:
        return settings.m_CountPerLengthUnits == CPL_PerFoot ? PerFoot : 1.0;
    default:
        return 1.0;
    }
}

std::wstring_view UnitCatalogue::Suffix(const DimensionSettings& settings) {
    const int units = settings.m_LengthUnits;
    const bool imperial = IsImperialUnit(units);
    switch (settings.m_ResultType) {
    case RT_Length:
        // Imperial units are handled before Pick, whose tables hold metric names only. The test
        // for feet is the one DisplayFactor makes.
        if (imperial)
            return units == LU_Feet ? L"'" : L"\"";
        return Pick(MetricLengthSuffixes, units);
    case RT_Area:
        if (imperial)
            return IsInchForm(units) ? L"in\u00b2" : L"ft\u00b2";
        return Pick(MetricAreaSuffixes, units);
    case RT_Volume:
        if (imperial)
            return IsInchForm(units) ? L"in\u00b3" : L"ft\u00b3";
        return Pick(MetricVolumeSuffixes, units);
    case RT_Angle:
        return Pick(AngleSuffixes, settings.m_AngleUnits);
    case RT_Weight:
        return Pick(WeightSuffixes, settings.m_WeightUnits);
    case RT_LengthArea:
        // Any number other than the imperial one counts as metric, here and in DisplayFactor, so
        // factor and suffix still match for an unknown unit number.
        return settings.m_LengthAreatUnits == LAU_SquareInchPerFoot ? L"in\u00b2/ft" : L"cm\u00b2/m";
    case RT_Load:
        return settings.m_LoadUnits == LDU_PoundPerSquareFoot ? L"lb/ft\u00b2" : L"kN/m\u00b2";
    case RT_Density:
        return settings.m_DensityUnits == DU_PoundPerCubicFoot ? L"lb/ft\u00b3" : L"kg/m\u00b3";
    case RT_CountPerLength:
        return settings.m_CountPerLengthUnits == CPL_PerFoot ? L"pcs/ft" : L"pcs/m";
    default:
        return {};
    }
}

bool UnitCatalogue::IsMarkSuffix(std::wstring_view suffix) {
    // These are the marks Suffix can return. The prime characters of the word tables are accepted
    // as input but not written by Suffix, so they give false.
    return suffix == L"'" || suffix == L"\"" || suffix == L"\u00b0";
}

} // namespace Korvane::Formatter
