/*
 * Builds a small fixed house of nine elements and supplies the vector helpers that turn a viewing
 * direction into picture axes. The x axis runs east, y north and z up, with the slab's top at 0.
 * The list is built once, and its order gives the elements the numbers used for drawing.
 * EyeDirection finds the direction for a projection, and BasisLookingAlong makes the right, up and
 * towards-eye vectors from it.
 */
#include "host/libraries/views/sample_building.h"

#include <cmath>

namespace SampleBuilding {

namespace {

// Outer dimensions in millimetres.
constexpr double Length = 8000;
constexpr double Depth = 6000;
constexpr double WallHeight = 2800;
constexpr double WallThickness = 300;
constexpr double SlabThickness = 250;
constexpr double RidgeHeight = 4800;

ModelPoint P(double x, double y, double z) {
    return {x, y, z};
}

Element Box(const char* name, double x0, double y0, double z0, double x1, double y1, double z1) {
    // Corners 0 to 3 go round the bottom and 4 to 7 lie above them in the same order. The edges
    // and faces below depend on this numbering.
    const std::array<ModelPoint, 8> c{P(x0, y0, z0), P(x1, y0, z0), P(x1, y1, z0), P(x0, y1, z0),
                                      P(x0, y0, z1), P(x1, y0, z1), P(x1, y1, z1), P(x0, y1, z1)};
    Element e{name, {}, {}};
    // Each turn adds a bottom edge, the top edge above it and an upright, 12 edges in all. The
    // remainder closes the ring: for 3 the next corner is 0, and on top 7 joins 4.
    for (int i = 0; i < 4; ++i) {
        e.edges.push_back({c[i], c[(i + 1) % 4]});
        e.edges.push_back({c[i + 4], c[(i + 1) % 4 + 4]});
        e.edges.push_back({c[i], c[i + 4]});
    }
    // Bottom and top, then the sides in the order south, east, north, west.
    e.faces = {{{c[0], c[1], c[2], c[3]}}, {{c[4], c[5], c[6], c[7]}}, {{c[0], c[1], c[5], c[4]}},
               {{c[1], c[2], c[6], c[5]}}, {{c[2], c[3], c[7], c[6]}}, {{c[3], c[0], c[4], c[7]}}};
    return e;
}

// A rectangular opening in a wall face: its outline and one face, standing slightly proud of the wall.
Element Opening(const char* name, const ModelPoint& a, const ModelPoint& b, const ModelPoint& c,
                const ModelPoint& d) {
    // The corners must be given in order round the outline, because each edge joins neighbours; a
    // swapped pair would make the outline cross itself.
    Element e{name, {{a, b}, {b, c}, {c, d}, {d, a}}, {{{a, b, c, d}}}, true};
    return e;
}

Element Roof() {
    const ModelPoint sw = P(0, 0, WallHeight), se = P(Length, 0, WallHeight),
                     ne = P(Length, Depth, WallHeight), nw = P(0, Depth, WallHeight);
    // The ridge runs from west to east at half the depth, 2000 above the wall tops.
    const ModelPoint rw = P(0, Depth / 2, RidgeHeight), re = P(Length, Depth / 2, RidgeHeight);
    // The two slopes have four corners, the two gable ends only three.
    Element e{"roof",
              {{sw, se}, {se, ne}, {ne, nw}, {nw, sw}, {rw, re}, {sw, rw}, {nw, rw}, {se, re}, {ne, re}},
              {{{sw, se, re, rw}}, {{nw, ne, re, rw}}, {{sw, nw, rw}}, {{se, ne, re}}}};
    return e;
}

std::vector<Element> Build() {
    constexpr double Proud = 1; // openings stand a millimetre in front of their wall
    std::vector<Element> elements;
    // The slab reaches down from 0, so the walls can start at height 0.
    elements.push_back(Box("slab", 0, 0, -SlabThickness, Length, Depth, 0));
    elements.push_back(Box("south wall", 0, 0, 0, Length, WallThickness, WallHeight));
    // The walls overlap at the corners, since each runs the full length of its side.
    elements.push_back(Box("east wall", Length - WallThickness, 0, 0, Length, Depth, WallHeight));
    elements.push_back(Box("north wall", 0, Depth - WallThickness, 0, Length, Depth, WallHeight));
    elements.push_back(Box("west wall", 0, 0, 0, WallThickness, Depth, WallHeight));
    elements.push_back(Roof());
    // The south wall's outer face lies at y = 0, so the door is put at -1. In the same plane,
    // neither face would be clearly in front.
    elements.push_back(Opening("door", P(1000, -Proud, 0), P(2000, -Proud, 0), P(2000, -Proud, 2100),
                               P(1000, -Proud, 2100)));
    elements.push_back(Opening("south window", P(4000, -Proud, 900), P(6000, -Proud, 900),
                               P(6000, -Proud, 2100), P(4000, -Proud, 2100)));
    elements.push_back(Opening("east window", P(Length + Proud, 2000, 900), P(Length + Proud, 4000, 900),
                               P(Length + Proud, 4000, 2100), P(Length + Proud, 2000, 2100)));
    return elements;
}

ModelPoint Cross(const ModelPoint& a, const ModelPoint& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A zero vector comes back as zero and is not divided; BasisLookingAlong uses that to recognise a
// vertical view.
ModelPoint Normalized(const ModelPoint& a) {
    const double length = std::sqrt(Dot(a, a));
    return length > 0 ? ModelPoint{a.x / length, a.y / length, a.z / length} : ModelPoint{};
}

struct Direction {
    int projection;
    ModelPoint towardsEye;
};

// Where each projection looks from; any other number is the south-west isometric view.
const std::array<Direction, 9> kDirections{{
    {HostProjection::Plan, {0, 0, 1}},
    {HostProjection::Front, {0, -1, 0}},
    {HostProjection::Right, {1, 0, 0}},
    {HostProjection::Back, {0, 1, 0}},
    {HostProjection::Left, {-1, 0, 0}},
    {HostProjection::IsoSouthWest, {-1, -1, 1}},
    {HostProjection::IsoSouthEast, {1, -1, 1}},
    {HostProjection::IsoNorthEast, {1, 1, 1}},
    {HostProjection::IsoNorthWest, {-1, 1, 1}},
}};

} // namespace

const std::vector<Element>& Elements() {
    // Built on the first call and unchanged afterwards, so references into it stay valid for
    // callers.
    static const std::vector<Element> elements = Build();
    return elements;
}

double Dot(const ModelPoint& a, const ModelPoint& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The isometric directions are not of unit length; BasisLookingAlong normalises what it gets.
ModelPoint EyeDirection(int projection) {
    for (const Direction& d : kDirections)
        if (d.projection == projection)
            return d.towardsEye;
    return {-1, -1, 1};
}

Basis BasisLookingAlong(const ModelPoint& towardsEye) {
    const ModelPoint back = Normalized(towardsEye);
    const ModelPoint forward{-back.x, -back.y, -back.z};
    // The cross product with the vertical gives a horizontal vector to the right. For the front
    // view, forward is (0, 1, 0), which makes right (1, 0, 0) and up (0, 0, 1).
    ModelPoint right = Normalized(Cross(forward, {0, 0, 1}));
    // A vertical view makes the cross product zero and leaves no direction to derive, so east is
    // chosen. Seen from straight below, the same choice puts south at the top.
    if (Dot(right, right) == 0)
        right = {1, 0, 0}; // looking straight down: north is up in the picture
    const ModelPoint up = Normalized(Cross(right, forward));
    return {right, up, back};
}

} // namespace SampleBuilding
