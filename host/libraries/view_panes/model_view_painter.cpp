/*
 * Paints the building of a model view as a plan or as a projected picture, and composes the
 * caption below it. PaintModelView fits the building's extent into the widget, sets a painter
 * transform in metres and hands over to PaintPlan or PaintBox. The picture is drawn from the
 * farthest face to the nearest, so nearer faces cover those behind. The toggles of the view state
 * choose the optional layers. Nothing is kept between calls: each paint works everything out again
 * from the state and the building.
 */
#include "host/libraries/views/sample_building.h"
#include "include/tevkor/language_texts.h"
#include "include/tevkor/model_view_state.h"
#include "include/tevkor/render_parameters.h"
#include "include/tevkor/string_formatter.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace ViewPanes {

namespace {

using SampleBuilding::Dot;
using SampleBuilding::Element;

// These event numbers are the keys under which the view state holds its toggles.
constexpr int Grid = 191;
constexpr int Hatching = 139;
constexpr int Openings = 77;
constexpr int Dimensions = 158;
constexpr int Sections = 53;
constexpr int ClipBox = 39;
// The pane draws in metres; the document's building is in millimetres.
constexpr double MillimetresPerMetre = 1000.0;
// A free view looks from the south-west, lower and more from the south than the isometric one.
constexpr ModelPoint FreeViewTowardsEye{-0.6, -1.0, 0.8};
// BasisOf gives the free view its own direction, and the view from below is drawn as a plan.
constexpr int FreeView = -2;
constexpr int ViewFromBelow = -3;
// The caption's exposure ("EV %1") in the host's text table.
constexpr unsigned ExposureCaptionText = 72000833;

// The caption's numbers go through the host's formatter, so they take the host language's decimal mark
// like every other number the host shows.
QString Formatted(double value, int resultType, int lengthUnits, int precision) {
    using namespace Korvane::Formatter;
    DimensionSettings settings;
    settings.SetResultType(resultType);
    settings.SetLengthUnits(lengthUnits);
    settings.SetDecimalPrecision(precision);
    settings.SetUnitSuffix(resultType == RT_Length ? US_FromUnits : US_None);
    return QString::fromStdWString(StringFormatter::ToString(value, settings));
}

// A toggle that was never set counts as off; the lookup does not add it to the state.
bool On(const ModelViewState& s, int event) {
    const auto it = s.toggles.find(event);
    return it != s.toggles.end() && it->second;
}

QColor Shade(QColor base, double exposure, double factor) {
    // Four steps of exposure double the light: a factor of 0.5 at exposure 4 gives 1.0. The clamp
    // keeps a dark face visible and limits a bright one, and each channel is then held to 1.0, the
    // top of the colour range.
    const auto light = float(std::clamp(factor * std::pow(2.0, exposure / 4.0), 0.2, 1.6));
    return QColor::fromRgbF(std::min(1.0F, base.redF() * light), std::min(1.0F, base.greenF() * light),
                            std::min(1.0F, base.blueF() * light));
}

bool IsWall(const Element& e) {
    // Walls are known by the end of their name alone, so renaming an element can change how it is
    // drawn and whether its openings are found.
    return std::string_view(e.name).ends_with("wall");
}

// The footprint of an element in plan, in metres.
QRectF Footprint(const Element& e) {
    // The box starts inside out, so the first point replaces all four limits. The element needs at
    // least one edge point for a usable result.
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const auto& edge : e.edges)
        for (const ModelPoint& p : edge) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    return QRectF(QPointF(x0, y0) / MillimetresPerMetre, QPointF(x1, y1) / MillimetresPerMetre);
}

// The building's extent in plan, in metres.
QRectF PlanBounds() {
    QRectF bounds;
    // Openings do not count towards the extent; the first other element starts it and the rest
    // widen it.
    for (const Element& e : SampleBuilding::Elements())
        if (!e.opening)
            bounds = bounds.isNull() ? Footprint(e) : bounds.united(Footprint(e));
    return bounds;
}

// An opening in plan: the part of its wall's footprint along the opening.
std::optional<QRectF> OpeningInPlan(const Element& opening) {
    const QRectF own = Footprint(opening);
    for (const Element& e : SampleBuilding::Elements()) {
        if (!IsWall(e))
            continue;
        const QRectF wall = Footprint(e);
        // The margin of one centimetre also accepts an opening whose centre lies just outside the
        // wall's face. The first wall that fits is taken.
        if (!wall.adjusted(-0.01, -0.01, 0.01, 0.01).contains(own.center()))
            continue;
        // Along the wall's long side the opening keeps its own extent; across it, the wall's thickness.
        if (wall.width() >= wall.height())
            return QRectF(own.left(), wall.top(), own.width(), wall.height());
        // For a wall 0.3 wide and 8 long in y, an opening from y = 2 to 3 gives a piece 0.3 by 1.
        return QRectF(wall.left(), own.top(), wall.width(), own.height());
    }
    // An opening without a wall is left out of the plan.
    return std::nullopt;
}

void PaintPlan(QPainter& p, const ModelViewState& s) {
    // Width 0 makes a cosmetic pen, one pixel at every zoom. The painter is scaled to metres, so a
    // width of 1 would be a metre thick.
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(On(s, Hatching) ? QBrush(QColor(120, 120, 120), Qt::BDiagPattern)
                               : QBrush(QColor(200, 200, 200)));
    QPainterPath walls;
    walls.setFillRule(Qt::WindingFill); // the walls overlap at the corners
    for (const Element& e : SampleBuilding::Elements())
        if (IsWall(e))
            walls.addRect(Footprint(e));
    // Simplifying merges the walls into one outline, so no lines cross the corners where they
    // overlap.
    p.drawPath(walls.simplified());
    if (On(s, Openings)) {
        // The openings are painted white over the walls and must therefore come after them.
        p.setBrush(Qt::white);
        for (const Element& e : SampleBuilding::Elements())
            if (e.opening)
                if (const auto rect = OpeningInPlan(e))
                    p.drawRect(*rect);
    }
}

SampleBuilding::Basis BasisOf(int projection) {
    return SampleBuilding::BasisLookingAlong(
        projection == FreeView ? FreeViewTowardsEye : SampleBuilding::EyeDirection(projection));
}

// A point of the building in the picture, in metres, y down.
QPointF Project(const SampleBuilding::Basis& basis, const ModelPoint& p) {
    // Painter coordinates grow downwards, so the up part is negated: 3000 to the right and 2000 up
    // become (3, -2).
    return {Dot(p, basis.right) / MillimetresPerMetre, -Dot(p, basis.up) / MillimetresPerMetre};
}

// A face ready to paint, with its colour and light worked out. The corners are borrowed from the
// building's elements, which must outlive the list; nearness grows towards the eye.
struct Face {
    const SampleBuilding::Face* face;
    QColor colour;
    double light;
    double nearness;
};

QColor ColourOf(const Element& e) {
    if (e.opening)
        return QColor(80, 100, 120);
    if (std::string_view(e.name) == "roof")
        return QColor(170, 70, 60);
    if (IsWall(e))
        return QColor(214, 160, 110);
    return QColor(180, 180, 175);
}

// How much light a face gets: the sun stands in the south-west, high up.
double LightOf(const SampleBuilding::Face& face) {
    // Fewer than three corners span no plane, so such a face gets full light.
    if (face.corners.size() < 3)
        return 1.0;
    const ModelPoint& a = face.corners[0];
    const ModelPoint& b = face.corners[1];
    const ModelPoint& c = face.corners[2];
    const ModelPoint u{b.x - a.x, b.y - a.y, b.z - a.z};
    const ModelPoint v{c.x - a.x, c.y - a.y, c.z - a.z};
    // The cross product of two edges is the face's normal. Only the first three corners count; if
    // they lie on one line its length is 0, which the test below keeps out of the division.
    const ModelPoint n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    const double length = std::sqrt(Dot(n, n));
    if (length == 0)
        return 1.0;
    const ModelPoint sun{-0.4, -0.6, 0.7};
    const double sunLength = std::sqrt(Dot(sun, sun));
    // The absolute value makes the order of the corners irrelevant, as the normal may point either
    // way. The result lies between 0.45 and 1.0: a level face has 0.7 / 1.005 of the sun's
    // direction and gets about 0.83.
    return 0.45 + 0.55 * std::abs(Dot(n, sun)) / (length * sunLength);
}

std::vector<Face> FacesSeenAlong(const SampleBuilding::Basis& basis, bool withOpenings) {
    std::vector<Face> faces;
    for (const Element& e : SampleBuilding::Elements()) {
        if (e.opening && !withOpenings)
            continue;
        for (const SampleBuilding::Face& f : e.faces) {
            ModelPoint centre;
            for (const ModelPoint& c : f.corners) {
                // This is only the sum of the corners; the division by their number follows with
                // the depth, so each face needs at least one corner.
                centre.x += c.x;
                centre.y += c.y;
                centre.z += c.z;
            }
            // Openings stand proud of their wall, so they are drawn after it.
            faces.push_back(
                {&f, ColourOf(e), LightOf(f), Dot(centre, basis.towardsEye) / double(f.corners.size())});
        }
    }
    // Far faces come first, because PaintBox relies on later polygons covering earlier ones. The
    // order goes by the mean depth of the corners, and the stable sort keeps faces of equal depth
    // in the building's order.
    std::stable_sort(faces.begin(), faces.end(),
                     [](const Face& a, const Face& b) { return a.nearness < b.nearness; });
    return faces;
}

// Openings count here whether shown or not, so switching them on or off does not change the scale
// of the picture. One metre is added on each side.
QRectF BoxExtent(int projection) {
    const SampleBuilding::Basis basis = BasisOf(projection);
    QRectF extent;
    for (const Element& e : SampleBuilding::Elements())
        for (const auto& edge : e.edges)
            for (const ModelPoint& c : edge) {
                // A point gets a tiny size because a rectangle without width and height is null,
                // and uniting with a null rectangle ignores it.
                const QRectF at(Project(basis, c), QSizeF(0.001, 0.001));
                extent = extent.isNull() ? at : extent.united(at);
            }
    return extent.adjusted(-1, -1, 1, 1);
}

void PaintBox(QPainter& p, const ModelViewState& s) {
    const RenderParameters parameters = RenderParametersAccessor::GetRenderParameters(s.renderType, false);
    const SampleBuilding::Basis basis = BasisOf(s.place.projection);
    // A wire frame has no fill, so edges behind stay visible. Hidden lines fill with white to
    // cover them, and the other kinds use the shaded colour.
    const bool filled = parameters.kind != RenderKind::WireFrame;
    for (const Face& f : FacesSeenAlong(basis, On(s, Openings))) {
        QPolygonF polygon;
        for (const ModelPoint& c : f.face->corners)
            polygon << Project(basis, c);
        const QColor fill = parameters.kind == RenderKind::HiddenLines ? QColor(Qt::white)
                                                                       : Shade(f.colour, s.exposure, f.light);
        p.setBrush(filled ? QBrush(fill) : Qt::NoBrush);
        // The pen width is in metres, so edges grow with the zoom: an edge width of 1 is two
        // centimetres of the building.
        p.setPen(QPen(Qt::black, 0.02 * parameters.edgeWidth));
        p.drawPolygon(polygon);
    }
}

} // namespace

void PaintModelView(QWidget& widget, const ModelViewState& s, bool toolbarFocus) {
    QPainter p(&widget);
    p.setRenderHint(QPainter::Antialiasing);
    // Room for a strip at the top or the bottom.
    const QRectF area = QRectF(widget.rect()).adjusted(0, 26, 0, -26);
    p.fillRect(widget.rect(), QColor(250, 250, 247));
    // The grid is drawn before the transform is set, so it stays at 16 pixels whatever the zoom.
    if (On(s, Grid)) {
        p.setPen(QColor(225, 228, 232));
        for (int x = 0; x < widget.width(); x += 16)
            p.drawLine(x, 0, x, widget.height());
        for (int y = 0; y < widget.height(); y += 16)
            p.drawLine(0, y, widget.width(), y);
    }
    // Fit the building into the area, then apply the zoom around the centre.
    const bool plan = s.place.projection == HostProjection::Plan || s.place.projection == ViewFromBelow;
    const QRectF bounds = PlanBounds();
    const QRectF extent = plan ? bounds.adjusted(-1, -1, 1, 1) : BoxExtent(s.place.projection);
    // The tighter direction decides, and a tenth is left free. An area of 800 by 400 pixels and an
    // extent of 12 by 10 metres allow 66.7 and 40, so the fit is 36 pixels per metre.
    const double fit = std::min(area.width() / extent.width(), area.height() / extent.height()) * 0.9;
    // A zoom below 1 counts as 1, so the building is not drawn smaller than the fit.
    const double scale = fit * std::max(1.0, s.place.zoom);
    p.save();
    p.translate(area.center());
    // The plan has north up (the model's y); seen from below it is mirrored. The other views are projected
    // with y down already.
    const bool northUp = s.place.projection == HostProjection::Plan;
    p.scale(scale, northUp ? -scale : scale);
    // The painter applies the last step first: a point is moved by the extent's centre, then
    // scaled, then moved to the middle of the area. Another order would put the building off
    // centre.
    p.translate(-extent.center());
    if (plan)
        PaintPlan(p, s);
    else
        PaintBox(p, s);
    if (On(s, Sections) && s.sectionId > 0 && plan) {
        p.setPen(QPen(QColor(218, 68, 83), 0.08, Qt::DashDotLine));
        // The line's place depends only on the remainder by three: sections 1, 2 and 3 lie 3.5,
        // 5.5 and 1.5 metres from the smallest y, and section 4 falls on section 1 again.
        const double y = bounds.top() + 1.5 + 2.0 * (s.sectionId % 3);
        p.drawLine(QPointF(bounds.left() - 0.5, y), QPointF(bounds.right() + 0.5, y));
    }
    if (On(s, ClipBox)) {
        p.setPen(QPen(QColor(61, 174, 233), 0.06, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(bounds.adjusted(-0.5, -0.5, 0.5, 0.5));
    }
    // The caption and the focus frame are laid out in widget pixels, so the transform must be
    // undone first.
    p.restore();
    p.setPen(Qt::black);
    p.drawText(widget.rect().adjusted(6, 0, -6, -4), Qt::AlignLeft | Qt::AlignBottom, ::ModelViewCaption(s));
    if (toolbarFocus) {
        p.setPen(QPen(QColor(61, 174, 233), 2));
        p.setBrush(Qt::NoBrush);
        // The frame is moved in by one pixel so that its pen, two pixels wide, stays inside the
        // widget.
        p.drawRect(QRectF(widget.rect()).adjusted(1, 1, -1, -1));
    }
}

} // namespace ViewPanes

// The caption holds the scale, then in plan views the building's size if dimensions are on, then
// the exposure if it is not zero.
QString ModelViewCaption(const ModelViewState& s) {
    using namespace Korvane::Formatter;
    using namespace ViewPanes;
    QString caption = QStringLiteral("1:") + Formatted(s.displayScale, RT_Number, LU_Millimeter,
                                                       DecimalPlaces2DecimalPrecision(4, false));
    const bool plan = s.place.projection == HostProjection::Plan || s.place.projection == ViewFromBelow;
    if (On(s, Dimensions) && plan) {
        const QRectF bounds = PlanBounds();
        // The bounds are in metres and go back to millimetres before they are formatted as lengths
        // shown in metres.
        caption += QStringLiteral("   %1 \u00d7 %2")
                       .arg(Formatted(bounds.width() * MillimetresPerMetre, RT_Length, LU_Meter, DP_2),
                            Formatted(bounds.height() * MillimetresPerMetre, RT_Length, LU_Meter, DP_2));
    }
    if (s.exposure != 0.0)
        caption +=
            QStringLiteral("   ") +
            LanguageTextLine(ExposureCaptionText).arg(Formatted(s.exposure, RT_Number, LU_Millimeter, DP_1));
    return caption;
}
