/*
 * Turns the text of a vector path or of a point list into Qt geometry. Both parsers pull their
 * numbers through one Scanner, and a missing or bad number ends the parse with nullopt, so no
 * half-read shape gets out. The path parser works segment by segment and carries the current
 * point, the start of the subpath, the last control point and the previous command from one to the
 * next. Elliptical arcs are solved separately and appended to the same path as curves.
 */
#include "controls/pictures/path_geometry_parser.h"

#include <QPolygonF>

#include <cmath>
#include <numbers>
#include <vector>

namespace KorvaneWpfControls {

namespace {

// Walks the text: commands, numbers and separators.
class Scanner {
public:
    // Keeps a reference, so the text must outlive the scanner.
    explicit Scanner(const QString& text) : m_text(text) {}

    void SkipSeparators() {
        while (m_pos < m_text.size() && (m_text[m_pos].isSpace() || m_text[m_pos] == QLatin1Char(',')))
            ++m_pos;
    }
    bool AtEnd() {
        SkipSeparators();
        return m_pos >= m_text.size();
    }
    // The next command letter, or a null character when a number follows instead.
    QChar PeekCommand() {
        SkipSeparators();
        if (m_pos < m_text.size() && m_text[m_pos].isLetter())
            return m_text[m_pos];
        return {};
    }
    // Steps on without a bounds check, so call it only after PeekCommand has returned a letter.
    void Take() { ++m_pos; }
    bool NumberFollows() {
        SkipSeparators();
        if (m_pos >= m_text.size())
            return false;
        const QChar c = m_text[m_pos];
        return c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('.');
    }
    // Takes the longest run that reads as one number and stops right behind it. No separator is
    // needed where a sign or a second point begins the next number: 10-5 gives 10 and -5, and
    // 1.5.5 gives 1.5 and .5. A run without digits or a value beyond the range of double gives
    // nullopt.
    std::optional<double> Number() {
        SkipSeparators();
        const qsizetype start = m_pos;
        auto digits = [&] {
            while (m_pos < m_text.size() && m_text[m_pos].isDigit())
                ++m_pos;
        };
        if (m_pos < m_text.size() && (m_text[m_pos] == QLatin1Char('-') || m_text[m_pos] == QLatin1Char('+')))
            ++m_pos;
        digits();
        if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('.')) {
            ++m_pos;
            digits();
        }
        if (m_pos < m_text.size() &&
            (m_text[m_pos] == QLatin1Char('e') || m_text[m_pos] == QLatin1Char('E'))) {
            // An e belongs to the number only when a digit follows, with or without a sign.
            // Otherwise the position goes back to the e and leaves it for the next read.
            const qsizetype mark = m_pos++;
            if (m_pos < m_text.size() &&
                (m_text[m_pos] == QLatin1Char('-') || m_text[m_pos] == QLatin1Char('+')))
                ++m_pos;
            if (m_pos < m_text.size() && m_text[m_pos].isDigit())
                digits();
            else
                m_pos = mark;
        }
        bool ok = false;
        const double value = QStringView(m_text).mid(start, m_pos - start).toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return std::nullopt;
        return value;
    }

private:
    const QString& m_text;
    qsizetype m_pos = 0;
};

// An elliptical arc in endpoint form, as cubic pieces through QPainterPath's arcTo on the centre form.
void AddArc(QPainterPath& path, QPointF from, double rx, double ry, double rotationDeg, bool large,
            bool sweep, QPointF to) {
    rx = std::abs(rx);
    ry = std::abs(ry);
    // Without a radius or a distance there is no ellipse to solve and the divisions below would
    // have a zero divisor, so the arc becomes a straight line.
    if (rx == 0 || ry == 0 || from == to) {
        path.lineTo(to);
        return;
    }
    const double phi = rotationDeg * std::numbers::pi / 180.0;
    const double c = std::cos(phi), s = std::sin(phi);
    // Half the chord, turned into the ellipse's own axes. A lambda above 1 means the radii are too
    // short to span the chord, so both grow by its root: from 0,0 to 10,0 with radii 1, x1 is -5,
    // lambda is 25 and the radii become 5.
    const double dx = (from.x() - to.x()) / 2, dy = (from.y() - to.y()) / 2;
    const double x1 = c * dx + s * dy, y1 = -s * dx + c * dy;
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // Two ellipses can pass through both points, and the sign of factor picks one centre from the
    // two flags. After the radii have grown, rounding can leave num slightly below zero, hence the
    // max before the root.
    double factor = den == 0 ? 0 : std::sqrt(std::max(0.0, num / den));
    if (large == sweep)
        factor = -factor;
    const double cx1 = factor * rx * y1 / ry, cy1 = -factor * ry * x1 / rx;
    const double cx = c * cx1 - s * cy1 + (from.x() + to.x()) / 2;
    const double cy = s * cx1 + c * cy1 + (from.y() + to.y()) / 2;
    // The signed angle from u to v, between -pi and pi.
    auto angle = [](double ux, double uy, double vx, double vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    const double start = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
    double extent = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
    // The angle found is the shorter way round. When its direction goes against the sweep flag, a
    // full turn corrects it: -90 degrees with sweep set becomes 270.
    if (!sweep && extent > 0)
        extent -= 2 * std::numbers::pi;
    else if (sweep && extent < 0)
        extent += 2 * std::numbers::pi;
    // Unrotated ellipse drawn in a rotated frame about the centre.
    QPainterPath arc;
    const QRectF box(-rx, -ry, 2 * rx, 2 * ry);
    // The angles so far grow clockwise on screen because y points down, while QPainterPath counts
    // them counter-clockwise, so both change sign.
    const double startDeg = -start * 180.0 / std::numbers::pi;
    const double extentDeg = -extent * 180.0 / std::numbers::pi;
    arc.arcMoveTo(box, startDeg);
    arc.arcTo(box, startDeg, extentDeg);
    // The last call acts on the points first: the arc is rotated about the origin and then moved
    // to its centre.
    QTransform t;
    t.translate(cx, cy);
    t.rotate(rotationDeg);
    const QPainterPath placed = t.map(arc);
    // Element 0 is the arc's own move and is skipped, so the arc joins the open subpath. A curve
    // fills three elements, two control points and the end, hence the extra step of 2.
    for (int i = 1; i < placed.elementCount(); ++i) {
        const QPainterPath::Element e = placed.elementAt(i);
        if (e.type == QPainterPath::CurveToElement && i + 2 < placed.elementCount()) {
            path.cubicTo(e, placed.elementAt(i + 1), placed.elementAt(i + 2));
            i += 2;
        } else {
            path.lineTo(e);
        }
    }
    // Ends exactly on the given point, whatever rounding the angles brought in.
    path.lineTo(to);
}

} // namespace

// Blank text is valid and gives an empty path, not nullopt.
std::optional<QPainterPath> ParsePathGeometry(const QString& data) {
    Scanner scan(data);
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    QPointF current, start, lastControl;
    QChar previous;
    if (scan.PeekCommand() == QLatin1Char('F')) {
        scan.Take();
        const auto rule = scan.Number();
        if (!rule || (*rule != 0 && *rule != 1))
            return std::nullopt;
        path.setFillRule(*rule == 1 ? Qt::WindingFill : Qt::OddEvenFill);
    }
    // Kept between rounds so that numbers without a letter repeat the last command: L 1,1 2,2
    // draws two lines.
    QChar command;
    while (!scan.AtEnd()) {
        const QChar next = scan.PeekCommand();
        if (!next.isNull()) {
            command = next;
            scan.Take();
        } else if (command.isNull()) {
            return std::nullopt;
        }
        const bool relative = command.isLower();
        const char op = char(command.toUpper().toLatin1());
        // Every point of a relative segment counts from where the segment begins, control points
        // included. At 10,10 the text l 5,0 ends at 15,10.
        const QPointF base = relative ? current : QPointF();
        auto number = [&] { return scan.Number(); };
        auto point = [&]() -> std::optional<QPointF> {
            const auto x = number();
            if (!x)
                return std::nullopt;
            const auto y = number();
            if (!y)
                return std::nullopt;
            return base + QPointF(*x, *y);
        };
        switch (op) {
        case 'M': {
            const auto p = point();
            if (!p)
                return std::nullopt;
            path.moveTo(*p);
            current = start = *p;
            // Further pairs after a move are lines.
            command = relative ? QLatin1Char('l') : QLatin1Char('L');
            break;
        }
        case 'L': {
            const auto p = point();
            if (!p)
                return std::nullopt;
            path.lineTo(*p);
            current = *p;
            break;
        }
        case 'H': {
            const auto x = number();
            if (!x)
                return std::nullopt;
            current.setX(relative ? current.x() + *x : *x);
            path.lineTo(current);
            break;
        }
        case 'V': {
            const auto y = number();
            if (!y)
                return std::nullopt;
            current.setY(relative ? current.y() + *y : *y);
            path.lineTo(current);
            break;
        }
        case 'C': {
            // Each declarator is finished before the next one starts, so the points are read in
            // text order.
            const auto c1 = point(), c2 = point(), p = point();
            if (!c1 || !c2 || !p)
                return std::nullopt;
            path.cubicTo(*c1, *c2, *p);
            lastControl = *c2;
            current = *p;
            break;
        }
        case 'S': {
            const auto c2 = point(), p = point();
            if (!c2 || !p)
                return std::nullopt;
            // Only after another cubic is its control point mirrored through the current point:
            // current 10,0 and control 8,4 give 12,-4. After other commands lastControl is left
            // over from an earlier curve and must not be used.
            const bool smooth = previous == QLatin1Char('C') || previous == QLatin1Char('S');
            const QPointF c1 = smooth ? 2 * current - lastControl : current;
            path.cubicTo(c1, *c2, *p);
            lastControl = *c2;
            current = *p;
            break;
        }
        case 'Q': {
            const auto c = point(), p = point();
            if (!c || !p)
                return std::nullopt;
            path.quadTo(*c, *p);
            lastControl = *c;
            current = *p;
            break;
        }
        case 'T': {
            const auto p = point();
            if (!p)
                return std::nullopt;
            const bool smooth = previous == QLatin1Char('Q') || previous == QLatin1Char('T');
            const QPointF c = smooth ? 2 * current - lastControl : current;
            path.quadTo(c, *p);
            // The mirrored point is stored, so a chain of T commands keeps mirroring from it.
            lastControl = c;
            current = *p;
            break;
        }
        case 'A': {
            const auto rx = number(), ry = number(), rotation = number(), large = number(), sweep = number();
            const auto p = point();
            if (!rx || !ry || !rotation || !large || !sweep || !p)
                return std::nullopt;
            AddArc(path, current, *rx, *ry, *rotation, *large != 0, *sweep != 0, *p);
            current = *p;
            break;
        }
        case 'Z':
            path.closeSubpath();
            // A segment that follows without a new move starts from here.
            current = start;
            break;
        default:
            return std::nullopt;
        }
        previous = QChar(QLatin1Char(op));
        // Z takes no numbers; a number right after it has no command.
        if (op == 'Z' && scan.NumberFollows())
            return std::nullopt;
    }
    return path;
}

// Commas and blanks count the same, so 1,2 3,4 and 1 2 3 4 give the same two points. Blank text
// gives an empty polygon.
std::optional<QPolygonF> ParsePointList(const QString& points) {
    Scanner scan(points);
    QPolygonF polygon;
    while (!scan.AtEnd()) {
        const auto x = scan.Number();
        if (!x)
            return std::nullopt;
        const auto y = scan.Number();
        if (!y)
            return std::nullopt;
        polygon << QPointF(*x, *y);
    }
    return polygon;
}

} // namespace KorvaneWpfControls
