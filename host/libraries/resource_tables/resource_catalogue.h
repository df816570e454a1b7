#pragma once

#include "platform/win/types.h"

#include <QString>

#include <vector>

// The sample document's resource tables: what each id is and how it looks. Pure data and rules; the draw
// functions of resource_drawing.h paint from them.
namespace ResourceCatalogue {

struct PenEntry {
    int id;
    double thickness; // millimetres
};
struct LineTypeEntry {
    int id;
    const char* name;
    std::vector<int> dashes; // drawn, gap, drawn, gap ... in pixels; empty for a solid line
};
struct HatchingEntry {
    int id;
    const char* name;
    double angle; // degrees
    int spacing;  // pixels between lines
    bool crossed; // a second set of lines at right angles
};
enum class Motif {
    Bricks,
    Squares,
    Dots,
    Diamonds,
    Circles,
    Zigzag,
    Waves,
    Triangles,
    Hexagons,
    Checkers,
    Crosses,
    Stripes,
    Grid
};
struct PatternEntry {
    int id;
    const char* name;
    Motif motif;
};

const std::vector<PenEntry>& Pens();
const std::vector<LineTypeEntry>& LineTypes();
const std::vector<HatchingEntry>& Hatchings();
const std::vector<PatternEntry>& Patterns();

const PenEntry* FindPen(int id);
const LineTypeEntry* FindLineType(int id);
const HatchingEntry* FindHatching(int id);
const PatternEntry* FindPattern(int id);

// The colour of a colour number (see ColorTable_GetColor).
win::COLORREF ColorOf(int id, int maxColors);
// The pixel width a pen is drawn with at scale 1: eight pixels a millimetre, at least one.
int PenPixelWidth(double thickness);
// The drawn stretches [start, end) of a dashed line `length` pixels long.
std::vector<std::pair<int, int>> DashStretches(const std::vector<int>& dashes, int length);
// A pen's text: its thickness with two decimals in the host language's form and the unit ("0,25 mm").
QString PenText(double thickness);

} // namespace ResourceCatalogue
