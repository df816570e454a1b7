/*
 * Reads a XAML picture in one forward pass and flattens its element tree into a single list of
 * shapes. ReadElement calls itself for the children of a Canvas or Viewbox and hands leaf elements
 * to ReadShape; each level moves or scales its children's shapes into its own coordinates before
 * passing them up. On success every reading method leaves the stream at the end tag of its own
 * element, which lets the parent's loop go on with the next sibling. The first failure stops the
 * whole read, and no partial drawing is returned.
 */
#include "controls/pictures/vector_drawing_reader.h"

#include "controls/pictures/path_geometry_parser.h"

#include <QColor>
#include <QPainterPath>
#include <QXmlStreamReader>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>

namespace KorvaneWpfControls {

namespace {

// Marks an attribute that was not given. NaN compares unequal even to itself, so test for it with
// std::isnan and not with ==.
constexpr double Unset = std::numeric_limits<double>::quiet_NaN();
constexpr double DefaultStrokeThickness = 1.0;
const QString PresentationNamespace =
    QStringLiteral("http://schemas.microsoft.com/winfx/2006/xaml/presentation");

enum class Kind { Canvas, Viewbox, Path, Line, Rectangle, Ellipse, Polyline, Polygon };

struct KindName {
    const char* name;
    Kind kind;
};
// The only elements a picture may hold. A new kind needs a row here and, if it is a shape, a case
// in ReadGeometry.
constexpr KindName Kinds[] = {{"Canvas", Kind::Canvas},       {"Viewbox", Kind::Viewbox},
                              {"Path", Kind::Path},           {"Line", Kind::Line},
                              {"Rectangle", Kind::Rectangle}, {"Ellipse", Kind::Ellipse},
                              {"Polyline", Kind::Polyline},   {"Polygon", Kind::Polygon}};

// Matches the whole name and its case; nullopt makes the caller reject the element.
std::optional<Kind> KindOf(QStringView name) {
    for (const KindName& k : Kinds)
        if (name == QLatin1String(k.name))
            return k.kind;
    return std::nullopt;
}

// Gives the reader's present position, so call it before reading any further.
QString Where(const QXmlStreamReader& xml) {
    return QStringLiteral(" (line %1, column %2)").arg(xml.lineNumber()).arg(xml.columnNumber());
}

// A number attribute; Unset when absent, nullopt when present but not a finite number.
std::optional<double> NumberAttribute(const QXmlStreamAttributes& attributes, const char* name) {
    const QStringView text = attributes.value(QLatin1String(name));
    if (text.isNull())
        return Unset;
    if (text.trimmed() == QLatin1String("Auto"))
        return Unset;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Blank text and Transparent in any case mean no brush, which is valid; nullopt is kept for text
// that is no colour. QColor reads eight hex digits with alpha first, as XAML writes them, so
// #80FF0000 is red at about half strength.
std::optional<QBrush> BrushFromText(QStringView text) {
    const QString t = text.trimmed().toString();
    if (t.compare(QLatin1String("Transparent"), Qt::CaseInsensitive) == 0 || t.isEmpty())
        return QBrush(Qt::NoBrush);
    const QColor colour = QColor::fromString(t);
    if (!colour.isValid())
        return std::nullopt;
    return QBrush(colour);
}

// A missing attribute arrives as a null view and means Uniform; an unknown word gives nullopt.
std::optional<VectorDrawing::Stretch> StretchFromText(QStringView text) {
    if (text.isNull() || text == QLatin1String("Uniform"))
        return VectorDrawing::Stretch::Uniform;
    if (text == QLatin1String("None"))
        return VectorDrawing::Stretch::None;
    if (text == QLatin1String("Fill"))
        return VectorDrawing::Stretch::Fill;
    if (text == QLatin1String("UniformToFill"))
        return VectorDrawing::Stretch::UniformToFill;
    return std::nullopt;
}

// A brush attribute; no brush when absent, nullopt when present but not a colour.
std::optional<QBrush> BrushAttribute(const QXmlStreamAttributes& attributes, const char* name) {
    if (!attributes.hasAttribute(QLatin1String(name)))
        return QBrush(Qt::NoBrush);
    return BrushFromText(attributes.value(QLatin1String(name)));
}

double ValueOr0(double v) {
    return std::isnan(v) ? 0.0 : v;
}

// The shape's outline from its attributes; false when a coordinate, the path data or the points are not
// valid.
bool ReadGeometry(Kind kind, const QXmlStreamAttributes& a, QPainterPath& path) {
    // Filled in the order of the names passed to the lambda, with 0 for an absent number. It has
    // four places, so a list must not hold more than four names.
    double n[4] = {};
    auto numbers = [&](std::initializer_list<const char*> names) {
        int i = 0;
        for (const char* name : names) {
            const auto value = NumberAttribute(a, name);
            if (!value)
                return false;
            n[i++] = ValueOr0(*value);
        }
        return true;
    };
    switch (kind) {
    case Kind::Path: {
        // A missing Data attribute reads as empty text and so gives an empty outline, not an
        // error.
        const auto parsed = ParsePathGeometry(a.value(QLatin1String("Data")).toString());
        if (!parsed)
            return false;
        path = *parsed;
        return true;
    }
    case Kind::Line:
        if (!numbers({"X1", "Y1", "X2", "Y2"}))
            return false;
        path.moveTo(n[0], n[1]);
        path.lineTo(n[2], n[3]);
        return true;
    case Kind::Rectangle:
    case Kind::Ellipse: {
        // The radii are read for an ellipse too, so a bad radius rejects it although its outline
        // does not use them.
        if (!numbers({"Width", "Height", "RadiusX", "RadiusY"}))
            return false;
        const QRectF box(0, 0, n[0], n[1]);
        if (kind == Kind::Ellipse)
            path.addEllipse(box);
        else if (n[2] > 0 || n[3] > 0)
            path.addRoundedRect(box, n[2], n[3]);
        else
            path.addRect(box);
        return true;
    }
    case Kind::Polyline:
    case Kind::Polygon: {
        const auto points = ParsePointList(a.value(QLatin1String("Points")).toString());
        if (!points)
            return false;
        // An empty point list leaves the path empty and is still valid.
        if (!points->isEmpty()) {
            path.addPolygon(*points);
            if (kind == Kind::Polygon)
                path.closeSubpath();
        }
        if (a.value(QLatin1String("FillRule")) == QLatin1String("Nonzero"))
            path.setFillRule(Qt::WindingFill);
        return true;
    }
    case Kind::Canvas:
    case Kind::Viewbox:
        break;
    }
    // Containers have no outline of their own; ReadElement deals with them before it gets here.
    return false;
}

// Elements without a namespace are accepted as well, so a picture need not declare one.
bool IsOurNamespace(QStringView uri) {
    return uri.isEmpty() || uri == PresentationNamespace;
}

// Each side that was not given falls back to the far edge of the shapes, measured from the origin
// and not from their left or top edge: a shape from x 10 to 30 gives width 30. Stroke widths do
// not count, and the result is never negative for a missing side.
QSizeF SizeOr(double width, double height, const std::vector<VectorDrawing::Shape>& shapes) {
    QRectF bounds;
    for (const VectorDrawing::Shape& s : shapes)
        bounds |= s.path.boundingRect();
    return {std::isnan(width) ? std::max(0.0, bounds.right()) : width,
            std::isnan(height) ? std::max(0.0, bounds.bottom()) : height};
}

// The determinant is the factor by which areas grow, so its root is the mean scale of lengths.
// Scaling by 4 across and 1 down gives 4 and thus strokes twice as wide; a pure move gives 1 and
// leaves them alone.
void MapShapes(std::vector<VectorDrawing::Shape>& shapes, const QTransform& t) {
    for (VectorDrawing::Shape& s : shapes) {
        s.path = t.map(s.path);
        // Strokes scale with the geometry, as they do inside a Viewbox.
        const double scale = std::sqrt(std::abs(t.determinant()));
        if (s.stroke.style() != Qt::NoPen)
            s.stroke.setWidthF(s.stroke.widthF() * scale);
    }
}

} // namespace

// What one element hands to its parent. Shapes and size are in the element's own coordinates; left
// and top are not applied yet, which is the parent's job.
struct VectorDrawingReader::Node {
    std::vector<VectorDrawing::Shape> shapes;
    QSizeF size;
    double left = 0;
    double top = 0;
    Kind kind = Kind::Canvas;
    VectorDrawing::Stretch stretch = VectorDrawing::Stretch::Uniform;
    // True only when both Width and Height are numbers; a Viewbox scales its child only then.
    bool sizeGiven = false;
};

std::shared_ptr<const VectorDrawing> VectorDrawingReader::Read(const QString& xaml, QString* error) {
    QString failure;
    QXmlStreamReader xml(xaml);
    Node root;
    bool haveRoot = false;
    while (!xml.atEnd() && failure.isEmpty()) {
        switch (xml.readNext()) {
        // Refused as soon as it is met, before any element that could use entities declared in it.
        case QXmlStreamReader::DTD:
            failure = QStringLiteral("Document type declarations are not allowed") + Where(xml);
            break;
        case QXmlStreamReader::StartElement:
            if (haveRoot) {
                failure = QStringLiteral("A picture has one root element") + Where(xml);
                break;
            }
            haveRoot = true;
            // The returned bool is not needed: a failure shows either as text in failure, which
            // ends the loop, or as an error held by the XML reader, picked up after the loop.
            ReadElement(xml, 1, root, failure);
            break;
        default:
            break;
        }
    }
    if (failure.isEmpty() && xml.hasError())
        failure = xml.errorString() + Where(xml);
    if (failure.isEmpty() && !haveRoot)
        failure = QStringLiteral("The picture is empty");
    if (!failure.isEmpty()) {
        if (error)
            *error = failure;
        return nullptr;
    }
    auto drawing = std::make_shared<VectorDrawing>();
    drawing->m_shapes = std::move(root.shapes);
    drawing->m_size = root.size;
    drawing->m_scalesToFit = root.kind == Kind::Viewbox;
    drawing->m_stretch = root.stretch;
    drawing->m_source = xaml;
    // A nested element is moved by its parent. The root has none, so its own offset is applied
    // here; the drawing's size stays as it was.
    if (root.left != 0 || root.top != 0) {
        QTransform t;
        t.translate(root.left, root.top);
        MapShapes(drawing->m_shapes, t);
    }
    return drawing;
}

// Fills node from the element the reader stands on, with depth 1 for the root. A false result may
// come with an empty error text when the XML itself is broken; Read then takes the message from
// the XML reader.
bool VectorDrawingReader::ReadElement(QXmlStreamReader& xml, int depth, Node& node, QString& error) {
    // Each level of nesting is one more recursive call, so this limit also bounds the stack.
    if (depth > MaxDepth) {
        error = QStringLiteral("The picture nests too deeply") + Where(xml);
        return false;
    }
    const std::optional<Kind> known = IsOurNamespace(xml.namespaceUri()) ? KindOf(xml.name()) : std::nullopt;
    if (!known) {
        error = QStringLiteral("'%1' is not allowed in a picture").arg(xml.qualifiedName()) + Where(xml);
        return false;
    }
    const Kind kind = *known;
    // Must be set before ReadShape, which takes the kind from the node.
    node.kind = kind;
    // A copy is needed because the reader's own attributes change as soon as the next start tag is
    // read.
    const QXmlStreamAttributes attributes = xml.attributes();
    double position[4] = {};
    const char* const positionNames[] = {"Canvas.Left", "Canvas.Top", "Width", "Height"};
    for (int i = 0; i < 4; ++i) {
        const auto value = NumberAttribute(attributes, positionNames[i]);
        if (!value) {
            error = QStringLiteral("A position or size is not a number") + Where(xml);
            return false;
        }
        // Width and Height may stay Unset here, so that SizeOr can tell a missing side from one
        // given as 0.
        position[i] = *value;
    }
    const double width = position[2];
    const double height = position[3];
    node.left = ValueOr0(position[0]);
    node.top = ValueOr0(position[1]);
    node.sizeGiven = !std::isnan(width) && !std::isnan(height);

    if (kind != Kind::Canvas && kind != Kind::Viewbox) {
        if (!ReadShape(xml, node, error))
            return false;
        node.size = SizeOr(width, height, node.shapes);
        return true;
    }

    QBrush background(Qt::NoBrush);
    if (kind == Kind::Canvas) {
        const auto given = BrushAttribute(attributes, "Background");
        if (!given) {
            error = QStringLiteral("The background is no solid colour") + Where(xml);
            return false;
        }
        background = *given;
    }
    if (kind == Kind::Viewbox) {
        const auto stretch = StretchFromText(attributes.value(QLatin1String("Stretch")));
        if (!stretch) {
            error = QStringLiteral("Unknown stretch") + Where(xml);
            return false;
        }
        node.stretch = *stretch;
    }

    std::vector<VectorDrawing::Shape> children;
    int childCount = 0;
    QSizeF childSize;
    while (xml.readNextStartElement()) {
        // A dot marks a property element, such as Canvas.Background, rather than a child.
        if (xml.name().contains(QLatin1Char('.'))) {
            const QString member = xml.name().toString().section(QLatin1Char('.'), 1);
            if (kind == Kind::Canvas && member == QLatin1String("Background")) {
                QBrush brush;
                if (!ReadBrushElement(xml, brush, error))
                    return false;
                // Replaces a colour given as an attribute, since the element is read later.
                background = brush;
                continue;
            }
            error = QStringLiteral("'%1' is not allowed in a picture").arg(xml.qualifiedName()) + Where(xml);
            return false;
        }
        Node child;
        if (!ReadElement(xml, depth + 1, child, error))
            return false;
        if (kind == Kind::Viewbox && ++childCount > 1) {
            error = QStringLiteral("A Viewbox holds one element") + Where(xml);
            return false;
        }
        QTransform offset;
        // Brings the child's shapes into this element's coordinates, so grandchildren have by now
        // been moved once per level.
        offset.translate(child.left, child.top);
        MapShapes(child.shapes, offset);
        // Used only by a Viewbox, which has a single child.
        childSize = child.size;
        for (VectorDrawing::Shape& s : child.shapes)
            children.push_back(std::move(s));
    }
    // The loop above also ends on broken XML, so without this test a cut-off element would pass as
    // complete.
    if (xml.hasError())
        return false;

    if (kind == Kind::Viewbox) {
        if (node.sizeGiven) {
            // The child is fitted here once, into the Viewbox's own size: a 10 x 10 child in 40 x
            // 20 with Uniform grows by 2 and moves right by 10, and its strokes double in width.
            MapShapes(children, StretchTransform(childSize, QRectF(0, 0, width, height), node.stretch));
            node.size = QSizeF(width, height);
        } else {
            node.size = childSize;
        }
        node.shapes = std::move(children);
        return true;
    }
    node.size = SizeOr(width, height, children);
    // Added before the children so that it is painted beneath them. It covers the final size,
    // which is why that is worked out first.
    if (background.style() != Qt::NoBrush) {
        VectorDrawing::Shape fill;
        fill.path.addRect(QRectF(QPointF(), node.size));
        fill.fill = background;
        // A default QPen is solid black, so leaving this out would frame the background.
        fill.stroke = Qt::NoPen;
        node.shapes.push_back(std::move(fill));
    }
    for (VectorDrawing::Shape& s : children)
        node.shapes.push_back(std::move(s));
    return true;
}

// Reads one leaf element into a single shape. Attributes come first and property elements after
// them, so an element such as Path.Fill wins over a Fill attribute.
bool VectorDrawingReader::ReadShape(QXmlStreamReader& xml, Node& node, QString& error) {
    const QXmlStreamAttributes a = xml.attributes();
    const auto fillAttribute = BrushAttribute(a, "Fill");
    const auto strokeAttribute = BrushAttribute(a, "Stroke");
    const auto thicknessAttribute = NumberAttribute(a, "StrokeThickness");
    if (!fillAttribute || !strokeAttribute || !thicknessAttribute) {
        error = QStringLiteral("A brush or stroke thickness is not valid") + Where(xml);
        return false;
    }
    QBrush fill = *fillAttribute;
    QBrush stroke = *strokeAttribute;
    const double thickness = *thicknessAttribute;

    VectorDrawing::Shape shape;
    if (!ReadGeometry(node.kind, a, shape.path)) {
        error = QStringLiteral("The geometry of '%1' is not valid").arg(xml.name()) + Where(xml);
        return false;
    }

    // Brushes as property elements: <Path.Fill><SolidColorBrush Color="..."/></Path.Fill>.
    while (xml.readNextStartElement()) {
        const QString member = xml.name().toString().section(QLatin1Char('.'), 1);
        if (!xml.name().contains(QLatin1Char('.')) ||
            (member != QLatin1String("Fill") && member != QLatin1String("Stroke"))) {
            error = QStringLiteral("'%1' is not allowed in a picture").arg(xml.qualifiedName()) + Where(xml);
            return false;
        }
        QBrush brush;
        if (!ReadBrushElement(xml, brush, error))
            return false;
        (member == QLatin1String("Fill") ? fill : stroke) = brush;
    }
    if (xml.hasError())
        return false;

    // Lines never fill.
    shape.fill = node.kind == Kind::Line || node.kind == Kind::Polyline ? QBrush(Qt::NoBrush) : fill;
    shape.stroke = Qt::NoPen;
    if (stroke.style() != Qt::NoBrush) {
        // No thickness means 1, while zero or a negative one means no stroke. A QPen of width 0
        // would still paint a thin line, so that case needs NoPen.
        const double width = std::isnan(thickness) ? DefaultStrokeThickness : std::max(0.0, thickness);
        shape.stroke =
            width > 0 ? QPen(stroke, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin) : QPen(Qt::NoPen);
    }
    node.shapes.push_back(std::move(shape));
    return true;
}

// Reads the content of a property element. A second brush is an error, while an element with
// nothing inside succeeds and leaves brush as the caller passed it.
bool VectorDrawingReader::ReadBrushElement(QXmlStreamReader& xml, QBrush& brush, QString& error) {
    bool found = false;
    while (xml.readNextStartElement()) {
        if (found || xml.name() != QLatin1String("SolidColorBrush") || !IsOurNamespace(xml.namespaceUri())) {
            error = QStringLiteral("Only one solid colour brush is allowed here") + Where(xml);
            return false;
        }
        const auto parsed = BrushFromText(xml.attributes().value(QLatin1String("Color")));
        if (!parsed) {
            error = QStringLiteral("The brush colour is not valid") + Where(xml);
            return false;
        }
        brush = *parsed;
        found = true;
        // Moves to the brush's own end tag; without it the loop would step into the brush's
        // children and take its end for the end of the property element.
        xml.skipCurrentElement();
    }
    return !xml.hasError();
}

std::shared_ptr<const VectorDrawing> VectorDrawing::Read(const QString& xaml, QString* error) {
    return VectorDrawingReader::Read(xaml, error);
}

} // namespace KorvaneWpfControls
