#include "host/libraries/resource_tables/resource_catalogue.h"

#include "include/tevkor/string_formatter.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace ResourceCatalogue {

namespace {

constexpr int BaseColorCount = 16;
constexpr int HueSteps = 24;
constexpr int FullTable = 256;
constexpr int TwoTimesFifteen = 15;
constexpr double PixelsPerMillimetre = 8.0;

// The first sixteen colours of the table, as users know them from every colour list.
constexpr win::COLORREF kBaseColors[BaseColorCount] = {
    0xFFFFFF, // 0 white
    0x000000, // 1 black
    0x0000FF, // 2 red
    0x00FFFF, // 3 yellow
    0x00FF00, // 4 green
    0xFFFF00, // 5 cyan
    0xFF0000, // 6 blue
    0xFF00FF, // 7 magenta
    0x606060, // 8 dark grey
    0xC0C0C0, // 9 light grey
    0x000080, // 10 dark red
    0x008080, // 11 olive
    0x008000, // 12 dark green
    0x808000, // 13 teal
    0x800000, // 14 navy
    0x800080, // 15 purple
};

win::COLORREF FromQColor(const QColor& c) {
    return win::COLORREF(c.red()) | (win::COLORREF(c.green()) << 8) | (win::COLORREF(c.blue()) << 16);
}

// Colours 16 to 255: 24 hues in 10 bands of saturation and value, so no two are equal.
win::COLORREF GeneratedColor(int id) {
    const int step = id - BaseColorCount;
    // Offset from the pure hues, which the first sixteen colours hold already.
    constexpr int HueOffset = 7;
    const int hue = (step % HueSteps) * (360 / HueSteps) + HueOffset;
    const int band = step / HueSteps; // 0 to 9
    const int saturation = band < 5 ? 255 - band * 40 : 255;
    const int value = band < 5 ? 255 : 225 - (band - 5) * 35;
    return FromQColor(QColor::fromHsv(hue, saturation, value));
}

win::COLORREF Lighter(win::COLORREF color) {
    const auto half = [](win::COLORREF channel) { return (channel + 0xFF) / 2; };
    return half(color & 0xFF) | (half((color >> 8) & 0xFF) << 8) | (half((color >> 16) & 0xFF) << 16);
}

} // namespace

const std::vector<PenEntry>& Pens() {
    static const std::vector<PenEntry> pens{{1, 0.13}, {2, 0.25}, {3, 0.35}, {4, 0.5},
                                            {5, 0.7},  {6, 1.0},  {7, 1.4},  {8, 2.0}};
    return pens;
}

const std::vector<LineTypeEntry>& LineTypes() {
    static const std::vector<LineTypeEntry> lineTypes{
        {1, "Solid", {}},
        {2, "Dashed", {8, 4}},
        {3, "Dotted", {2, 3}},
        {4, "Dash dot", {10, 3, 2, 3}},
        {5, "Long dash", {18, 4}},
        {6, "Dash dot dot", {10, 3, 2, 3, 2, 3}},
        {7, "Short dash", {4, 4}},
        {8, "Centre", {20, 4, 5, 4}},
        {9, "Phantom", {20, 3, 4, 3, 4, 3}},
        {10, "Sparse dots", {2, 8}},
    };
    return lineTypes;
}

const std::vector<HatchingEntry>& Hatchings() {
    static const std::vector<HatchingEntry> hatchings{
        {1, "Diagonal 45°", 45, 6, false},    {2, "Diagonal 135°", 135, 6, false},
        {3, "Horizontal", 0, 4, false},       {4, "Vertical", 90, 4, false},
        {5, "Diagonal cross", 45, 6, true},   {6, "Square cross", 0, 6, true},
        {7, "Diagonal 30°", 30, 8, false},    {8, "Diagonal 60°", 60, 8, false},
        {9, "Dense 45°", 45, 3, false},       {10, "Wide 135°", 135, 11, false},
        {11, "Wide horizontal", 0, 9, false}, {12, "Fine cross", 45, 3, true},
    };
    return hatchings;
}

const std::vector<PatternEntry>& Patterns() {
    static const std::vector<PatternEntry> patterns{
        {1, "Bricks", Motif::Bricks},         {2, "Tiles", Motif::Squares},
        {3, "Gravel", Motif::Dots},           {4, "Diamonds", Motif::Diamonds},
        {5, "Pebbles", Motif::Circles},       {6, "Zigzag", Motif::Zigzag},
        {7, "Waves", Motif::Waves},           {8, "Crosses", Motif::Crosses},
        {9, "Boards", Motif::Stripes},        {10, "Grid", Motif::Grid},
        {300, "Triangles", Motif::Triangles}, {301, "Honeycomb", Motif::Hexagons},
        {511, "Chequer", Motif::Checkers},
    };
    return patterns;
}

namespace {
template <class T> const T* FindIn(const std::vector<T>& table, int id) {
    const auto found = std::find_if(table.begin(), table.end(), [id](const T& e) { return e.id == id; });
    return found == table.end() ? nullptr : &*found;
}
} // namespace

const PenEntry* FindPen(int id) {
    return FindIn(Pens(), id);
}
const LineTypeEntry* FindLineType(int id) {
    return FindIn(LineTypes(), id);
}
const HatchingEntry* FindHatching(int id) {
    return FindIn(Hatchings(), id);
}
const PatternEntry* FindPattern(int id) {
    return FindIn(Patterns(), id);
}

win::COLORREF ColorOf(int id, int maxColors) {
    if (maxColors == 0)
        return win::COLORREF(id) & 0xFFFFFF; // an RGB value itself
    if (maxColors == TwoTimesFifteen && id < 0 && id >= -TwoTimesFifteen)
        return Lighter(kBaseColors[-id]);
    if (id < 0 || id >= FullTable)
        return 0x000000;
    return id < BaseColorCount ? kBaseColors[id] : GeneratedColor(id);
}

int PenPixelWidth(double thickness) {
    if (!std::isfinite(thickness) || thickness <= 0)
        return 0;
    return std::max(1, int(std::lround(std::min(thickness, 100.0) * PixelsPerMillimetre)));
}

std::vector<std::pair<int, int>> DashStretches(const std::vector<int>& dashes, int length) {
    std::vector<std::pair<int, int>> stretches;
    if (length <= 0)
        return stretches;
    int total = 0;
    for (int d : dashes)
        total += std::max(d, 0);
    if (dashes.empty() || total == 0) {
        stretches.emplace_back(0, length);
        return stretches;
    }
    for (int x = 0, i = 0; x < length; i = (i + 1) % int(dashes.size())) {
        const int run = std::max(dashes[std::size_t(i)], 0);
        if (i % 2 == 0 && run > 0)
            stretches.emplace_back(x, std::min(x + run, length));
        x += run;
    }
    return stretches;
}

QString PenText(double thickness) {
    using namespace Korvane::Formatter;
    const DimensionSettings millimetres(RT_Length, LU_Millimeter, AU_Degree, DP_2, FP_None, US_FromUnits,
                                        WU_Kilogram, LAU_SquareCentimeterPerMeter,
                                        LDU_KiloNewtonPerSquareMeter, DU_KilogramPerCubicMeter, CPL_PerMeter);
    return QString::fromStdWString(StringFormatter::ToString(thickness, millimetres));
}

} // namespace ResourceCatalogue
