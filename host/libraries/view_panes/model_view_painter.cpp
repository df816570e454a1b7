#include "include/tevkor/model_view_state.h"
#include "include/tevkor/render_parameters.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace ViewPanes {

namespace {

constexpr int Grid = 191;
constexpr int Hatching = 139;
constexpr int Openings = 77;
constexpr int Dimensions = 158;
constexpr int Sections = 53;
constexpr int ClipBox = 39;
// The sample building, in metres: outer walls of a small house with two rooms.
constexpr double Width = 12.0;
constexpr double Depth = 8.0;
constexpr double Height = 3.0;
constexpr double Wall = 0.3;
constexpr double Inner = 7.0; // x of the inner wall

bool On(const ModelViewState& s, int event) {
    const auto it = s.toggles.find(event);
    return it != s.toggles.end() && it->second;
}

QColor Shade(QColor base, double exposure, double factor) {
    const double light = std::clamp(factor * std::pow(2.0, exposure / 4.0), 0.2, 1.6);
    return QColor::fromRgbF(std::min(1.0, base.redF() * light), std::min(1.0, base.greenF() * light),
                            std::min(1.0, base.blueF() * light));
}

// A point of the building seen from one of the fixed directions.
QPointF Project(int projection, double x, double y, double z) {
    constexpr double Cos30 = 0.8660254;
    switch (projection) {
    case 2:
        return {x, -z}; // front
    case 5:
        return {Width - x, -z}; // back
    case 3:
        return {y, -z}; // right
    case 6:
        return {Depth - y, -z}; // left
    case 7:
        return {(x - y) * Cos30, (x + y) * 0.5 - z};
    case 8:
        return {(x + y) * Cos30, (Width - x + y) * 0.5 - z};
    case -2:
        return {(x - 0.6 * y) * Cos30, (x * 0.3 + y) * 0.5 - z * 1.1};
    default:
        return {x, y}; // plan and from below
    }
}

void PaintPlan(QPainter& p, const ModelViewState& s) {
    QPainterPath walls;
    walls.addRect(QRectF(0, 0, Width, Depth));
    walls.addRect(QRectF(Wall, Wall, Inner - 1.5 * Wall, Depth - 2 * Wall));
    walls.addRect(QRectF(Inner + Wall / 2, Wall, Width - Inner - 1.5 * Wall, Depth - 2 * Wall));
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(On(s, Hatching) ? QBrush(QColor(120, 120, 120), Qt::BDiagPattern)
                               : QBrush(QColor(200, 200, 200)));
    p.drawPath(walls);
    if (On(s, Openings)) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.0, 0, 1.2, Wall));
        p.drawRect(QRectF(9.0, Depth - Wall, 1.0, Wall));
        p.drawRect(QRectF(Inner - Wall / 2, 3.0, Wall, 0.9));
    }
}

struct Point3 {
    double x, y, z;
};

// How near a point is to the viewer of a projection: faces are drawn far to near.
double Nearness(int projection, const Point3& c) {
    switch (projection) {
    case 2:
        return -c.y;
    case 5:
        return c.y;
    case 3:
        return c.x;
    case 6:
        return -c.x;
    case 7:
        return c.x + c.y + c.z;
    case 8:
        return Width - c.x + c.y + c.z;
    case -2:
        return 0.3 * c.x + c.y + c.z;
    default:
        return c.z;
    }
}

struct Face {
    std::vector<Point3> corners;
    QColor colour;
    double light;
};

// The house as faces: four walls, the floor and a gable roof.
std::vector<Face> HouseFaces() {
    const QColor wall(214, 160, 110);
    const QColor roof(170, 70, 60);
    const double top = Height;
    const double ridge = Height + 2.0;
    const double mid = Depth / 2;
    return {
        {{{0, 0, 0}, {Width, 0, 0}, {Width, Depth, 0}, {0, Depth, 0}}, wall, 0.4},
        {{{0, 0, 0}, {Width, 0, 0}, {Width, 0, top}, {0, 0, top}}, wall, 0.9},
        {{{Width, 0, 0}, {Width, Depth, 0}, {Width, Depth, top}, {Width, mid, ridge}, {Width, 0, top}},
         wall,
         0.7},
        {{{0, Depth, 0}, {Width, Depth, 0}, {Width, Depth, top}, {0, Depth, top}}, wall, 0.6},
        {{{0, 0, 0}, {0, Depth, 0}, {0, Depth, top}, {0, mid, ridge}, {0, 0, top}}, wall, 0.8},
        {{{0, 0, top}, {Width, 0, top}, {Width, mid, ridge}, {0, mid, ridge}}, roof, 1.0},
        {{{0, Depth, top}, {Width, Depth, top}, {Width, mid, ridge}, {0, mid, ridge}}, roof, 0.75},
    };
}

Point3 Centre(const Face& f) {
    Point3 c{0, 0, 0};
    for (const Point3& p : f.corners) {
        c.x += p.x;
        c.y += p.y;
        c.z += p.z;
    }
    const double n = double(f.corners.size());
    return {c.x / n, c.y / n, c.z / n};
}

QRectF BoxExtent(int projection) {
    QRectF extent;
    for (const Face& f : HouseFaces())
        for (const Point3& c : f.corners) {
            const QPointF q = Project(projection, c.x, c.y, c.z);
            extent = extent.isNull() ? QRectF(q, QSizeF(0.001, 0.001))
                                     : extent.united(QRectF(q, QSizeF(0.001, 0.001)));
        }
    return extent.adjusted(-1, -1, 1, 1);
}

void PaintBox(QPainter& p, const ModelViewState& s) {
    const RenderParameters parameters = RenderParametersAccessor::GetRenderParameters(s.renderType, false);
    std::vector<Face> faces = HouseFaces();
    const int projection = s.place.projection;
    std::sort(faces.begin(), faces.end(), [projection](const Face& a, const Face& b) {
        return Nearness(projection, Centre(a)) < Nearness(projection, Centre(b));
    });
    const bool filled = parameters.kind != RenderKind::WireFrame;
    for (const Face& f : faces) {
        QPolygonF polygon;
        for (const Point3& c : f.corners)
            polygon << Project(projection, c.x, c.y, c.z);
        const QColor fill = parameters.kind == RenderKind::HiddenLines ? QColor(Qt::white)
                                                                       : Shade(f.colour, s.exposure, f.light);
        p.setBrush(filled ? QBrush(fill) : Qt::NoBrush);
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
    if (On(s, Grid)) {
        p.setPen(QColor(225, 228, 232));
        for (int x = 0; x < widget.width(); x += 16)
            p.drawLine(x, 0, x, widget.height());
        for (int y = 0; y < widget.height(); y += 16)
            p.drawLine(0, y, widget.width(), y);
    }
    // Fit the building into the area, then apply the zoom around the centre.
    const bool plan = s.place.projection == 1 || s.place.projection == -3;
    const QRectF extent = plan ? QRectF(-1, -1, Width + 2, Depth + 2) : BoxExtent(s.place.projection);
    const double fit = std::min(area.width() / extent.width(), area.height() / extent.height()) * 0.9;
    const double scale = fit * std::max(1.0, s.place.zoom);
    p.save();
    p.translate(area.center());
    p.scale(scale, s.place.projection == -3 ? -scale : scale);
    p.translate(-extent.center());
    if (plan)
        PaintPlan(p, s);
    else
        PaintBox(p, s);
    if (On(s, Sections) && s.sectionId > 0 && plan) {
        p.setPen(QPen(QColor(218, 68, 83), 0.08, Qt::DashDotLine));
        const double y = 1.5 + 2.0 * (s.sectionId % 3);
        p.drawLine(QPointF(-0.5, y), QPointF(Width + 0.5, y));
    }
    if (On(s, ClipBox)) {
        p.setPen(QPen(QColor(61, 174, 233), 0.06, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(-0.5, -0.5, Width + 1, Depth + 1));
    }
    p.restore();
    p.setPen(Qt::black);
    QString caption = QStringLiteral("1:%1").arg(s.displayScale);
    if (On(s, Dimensions) && plan)
        caption += QStringLiteral("   12.00 m \u00d7 8.00 m");
    if (s.exposure != 0.0)
        caption += QStringLiteral("   EV %1").arg(s.exposure, 0, 'f', 1);
    p.drawText(widget.rect().adjusted(6, 0, -6, -4), Qt::AlignLeft | Qt::AlignBottom, caption);
    if (toolbarFocus) {
        p.setPen(QPen(QColor(61, 174, 233), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(widget.rect()).adjusted(1, 1, -1, -1));
    }
}

} // namespace ViewPanes
