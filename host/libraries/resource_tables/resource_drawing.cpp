#include "include/tevkor/resource_drawing.h"

#include "host/libraries/resource_tables/dc_painting.h"
#include "host/libraries/resource_tables/resource_catalogue.h"

#include "include/tevkor/resource_store.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using namespace ResourceCatalogue;

constexpr int FillingTableSize = 256;
constexpr QColor FrameColor(0x40, 0x40, 0x40);

double Scale(bool dpi) {
    const double scale = dpi ? GetDpiScale(false) : 1.0;
    return std::isfinite(scale) && scale > 0 ? scale : 1.0;
}

template <class T> std::vector<int> IdsOf(const std::vector<T>& table) {
    std::vector<int> ids;
    ids.reserve(table.size());
    for (const T& entry : table)
        ids.push_back(entry.id);
    return ids;
}

void FillBackground(QPainter& painter, const QRect& area, int backgroundColorId) {
    if (backgroundColorId >= 0)
        painter.fillRect(area, ColorOf(ResourceCatalogue::ColorOf(backgroundColorId, FillingTableSize)));
}

// Parallel lines at `angle` degrees `spacing` pixels apart, covering the area.
void HatchLines(QPainter& painter, const QRect& area, double angle, double spacing) {
    const double radians = angle * M_PI / 180.0;
    const QPointF direction(std::cos(radians), -std::sin(radians));
    const QPointF normal(-direction.y(), direction.x());
    const QPointF centre = QRectF(area).center();
    const double reach = std::hypot(area.width(), area.height());
    for (double offset = -reach; offset <= reach; offset += spacing) {
        const QPointF base = centre + normal * offset;
        painter.drawLine(base - direction * reach, base + direction * reach);
    }
}

void DrawMotif(QPainter& painter, const QRect& area, Motif motif, double s) {
    painter.setPen(QPen(Qt::black, std::max(1.0, s)));
    painter.setBrush(Qt::NoBrush);
    const double cell = 8 * s;
    const int columns = int(area.width() / cell) + 2;
    const int rows = int(area.height() / cell) + 2;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QPointF o(area.left() + c * cell, area.top() + r * cell);
            const QRectF box(o, QSizeF(cell, cell));
            switch (motif) {
            case Motif::Bricks:
                painter.drawRect(QRectF(o.x() + (r % 2 ? cell / 2 : 0), o.y(), cell, cell / 2));
                break;
            case Motif::Squares:
                painter.drawRect(box.adjusted(1, 1, -1, -1));
                break;
            case Motif::Dots:
                painter.drawPoint(box.center() + QPointF((r * 3 + c) % 3 - 1, (c * 5 + r) % 3 - 1));
                break;
            case Motif::Diamonds: {
                const QPointF m = box.center();
                painter.drawPolygon(QPolygonF(
                    {{m.x(), box.top()}, {box.right(), m.y()}, {m.x(), box.bottom()}, {box.left(), m.y()}}));
                break;
            }
            case Motif::Circles:
                painter.drawEllipse(box.center(), cell / 3, cell / 3);
                break;
            case Motif::Zigzag:
                painter.drawLine(QPointF(box.left(), box.bottom()), QPointF(box.center().x(), box.top()));
                painter.drawLine(QPointF(box.center().x(), box.top()), QPointF(box.right(), box.bottom()));
                break;
            case Motif::Waves: {
                QPainterPath wave(QPointF(box.left(), box.center().y()));
                wave.quadTo(QPointF(box.left() + cell / 4, box.top()),
                            QPointF(box.center().x(), box.center().y()));
                wave.quadTo(QPointF(box.right() - cell / 4, box.bottom()),
                            QPointF(box.right(), box.center().y()));
                painter.drawPath(wave);
                break;
            }
            case Motif::Triangles:
                painter.drawPolygon(QPolygonF({{box.left(), box.bottom()},
                                               {box.center().x(), box.top()},
                                               {box.right(), box.bottom()}}));
                break;
            case Motif::Hexagons: {
                const QPointF m = box.center() + QPointF(r % 2 ? cell / 2 : 0, 0);
                QPolygonF hexagon;
                for (int k = 0; k < 6; ++k)
                    hexagon << m + QPointF(std::cos(k * M_PI / 3), std::sin(k * M_PI / 3)) * (cell / 2.2);
                painter.drawPolygon(hexagon);
                break;
            }
            case Motif::Checkers:
                if ((r + c) % 2 == 0)
                    painter.fillRect(box, Qt::black);
                break;
            case Motif::Crosses: {
                const QPointF m = box.center();
                painter.drawLine(m - QPointF(cell / 4, 0), m + QPointF(cell / 4, 0));
                painter.drawLine(m - QPointF(0, cell / 4), m + QPointF(0, cell / 4));
                break;
            }
            case Motif::Stripes:
                if (c % 2 == 0)
                    painter.drawLine(box.topLeft(), box.bottomLeft());
                painter.drawLine(QPointF(box.left(), box.top() + (c % 3) * cell / 3),
                                 QPointF(box.left() + cell / 2, box.top() + (c % 3) * cell / 3));
                break;
            case Motif::Grid:
                painter.drawLine(box.topLeft(), box.topRight());
                painter.drawLine(box.topLeft(), box.bottomLeft());
                break;
            }
        }
    }
}

void DrawText(QPainter& painter, const QRect& area, const QString& text) {
    painter.setPen(Qt::black);
    painter.drawText(area, Qt::AlignVCenter | Qt::AlignRight, text);
}

} // namespace

std::vector<int> KorvnDocumentResources_GetListOfResources(int kind, int documentId) {
    if (documentId < 0)
        return {};
    switch (kind) {
    case DocumentResourceKind::LineType:
        return IdsOf(LineTypes());
    case DocumentResourceKind::Hatching:
        return IdsOf(Hatchings());
    case DocumentResourceKind::Pen:
        return IdsOf(Pens());
    case DocumentResourceKind::Pattern:
        return IdsOf(Patterns());
    default:
        return {};
    }
}

bool KorvnDocumentResources_IsDefined(int kind, int documentId, int id) {
    const std::vector<int> ids = KorvnDocumentResources_GetListOfResources(kind, documentId);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

win::COLORREF ColorTable_GetColor(int id, int maxColors) {
    return ResourceCatalogue::ColorOf(id, maxColors);
}

void DrawColorRect(win::HDC dc, int id, const win::RECT& rect, int, int maxColors, win::POINT, bool, bool,
                   bool dpi, bool frameOnly) {
    const QColor color = ColorOf(ResourceCatalogue::ColorOf(id, maxColors));
    PaintIntoDC(dc, rect, [&](QPainter& painter, const QRect& area) {
        const int inset = int(std::lround(2 * Scale(dpi)));
        const QRect swatch = area.adjusted(inset, inset, -inset - 1, -inset - 1);
        if (!frameOnly)
            painter.fillRect(swatch, color);
        painter.setPen(FrameColor);
        painter.drawRect(swatch);
    });
}

void DrawMusterRect(win::HDC dc, int id, const win::RECT& rect, int, int documentId, bool dpi,
                    int backgroundColorId) {
    const PatternEntry* pattern =
        KorvnDocumentResources_IsDefined(DocumentResourceKind::Pattern, documentId, id) ? FindPattern(id)
                                                                                        : nullptr;
    PaintIntoDC(dc, rect, [&](QPainter& painter, const QRect& area) {
        const QRect swatch = area.adjusted(1, 1, -2, -2);
        FillBackground(painter, swatch, backgroundColorId);
        if (pattern) {
            painter.save();
            painter.setClipRect(swatch);
            DrawMotif(painter, swatch, pattern->motif, Scale(dpi));
            painter.restore();
        }
        painter.setPen(FrameColor);
        painter.drawRect(swatch);
    });
}

void DrawSchraffurRect(win::HDC dc, int id, const win::RECT& rect, int, int documentId, bool withName,
                       bool dpi, int backgroundColorId) {
    const HatchingEntry* hatching =
        KorvnDocumentResources_IsDefined(DocumentResourceKind::Hatching, documentId, id) ? FindHatching(id)
                                                                                         : nullptr;
    PaintIntoDC(dc, rect, [&](QPainter& painter, const QRect& area) {
        const QRect swatch = area.adjusted(1, 1, -2, -2);
        FillBackground(painter, swatch, backgroundColorId);
        if (hatching) {
            const double s = Scale(dpi);
            painter.save();
            painter.setClipRect(swatch);
            painter.setPen(QPen(Qt::black, 1));
            HatchLines(painter, swatch, hatching->angle, hatching->spacing * s);
            if (hatching->crossed)
                HatchLines(painter, swatch, hatching->angle + 90, hatching->spacing * s);
            painter.restore();
            if (withName)
                DrawText(painter, swatch, QString::fromUtf8(hatching->name));
        }
        painter.setPen(FrameColor);
        painter.drawRect(swatch);
    });
}

void DrawLineTypeRect(win::HDC dc, int id, const win::RECT& rect, int, int documentId, bool dpi,
                      bool withName) {
    const LineTypeEntry* lineType =
        KorvnDocumentResources_IsDefined(DocumentResourceKind::LineType, documentId, id) ? FindLineType(id)
                                                                                         : nullptr;
    if (!lineType)
        return;
    PaintIntoDC(dc, rect, [&](QPainter& painter, const QRect& area) {
        const double s = Scale(dpi);
        std::vector<int> dashes;
        dashes.reserve(lineType->dashes.size());
        for (int d : lineType->dashes)
            dashes.push_back(int(std::lround(d * s)));
        const int y = area.center().y();
        const int thickness = std::max(1, int(std::lround(2 * s)));
        for (const auto& [from, to] : DashStretches(dashes, area.width() - 4))
            painter.fillRect(QRect(area.left() + 2 + from, y - thickness / 2, to - from, thickness),
                             Qt::black);
        if (withName)
            DrawText(painter, area, QString::fromUtf8(lineType->name));
    });
}

void DrawLineWidthRect(win::HDC dc, int id, const win::RECT& rect, int, int documentId, bool dpi,
                       bool withName) {
    const PenEntry* pen =
        KorvnDocumentResources_IsDefined(DocumentResourceKind::Pen, documentId, id) ? FindPen(id) : nullptr;
    if (!pen)
        return;
    PaintIntoDC(dc, rect, [&](QPainter& painter, const QRect& area) {
        const int width =
            std::min(PenPixelWidth(pen->thickness * Scale(dpi)), std::max(1, area.height() - 2));
        const int top = area.center().y() - (width - 1) / 2;
        painter.fillRect(QRect(area.left() + 2, top, area.width() - 4, width), Qt::black);
        if (withName)
            DrawText(painter, area, PenText(pen->thickness));
    });
}

void DrawFillingRect(win::HDC dc, int id, const win::RECT& rect, int, bool dpi) {
    if (id < 0 || id >= FillingTableSize)
        return;
    PaintIntoDC(dc, rect, [&](QPainter& painter, const QRect& area) {
        const int inset = int(std::lround(2 * Scale(dpi)));
        const QRect swatch = area.adjusted(inset, inset, -inset - 1, -inset - 1);
        if (id == 0) {
            // No filling: an empty frame crossed out.
            painter.setPen(FrameColor);
            painter.drawLine(swatch.topLeft(), swatch.bottomRight());
        } else {
            painter.fillRect(swatch, ColorOf(ResourceCatalogue::ColorOf(id, FillingTableSize)));
        }
        painter.setPen(FrameColor);
        painter.drawRect(swatch);
    });
}

void DrawGradientFillingRect(win::HDC dc, unsigned color1, unsigned color2, int colorMode, int style,
                             int variant, double angle, const win::RECT& rect, int, bool dpi) {
    constexpr int FadeToWhite = 1;
    constexpr int Radial = 1;
    QColor from = ColorOf(win::COLORREF(color1));
    QColor to = colorMode == FadeToWhite ? QColor(Qt::white) : ColorOf(win::COLORREF(color2));
    if (variant % 2 != 0)
        std::swap(from, to);
    PaintIntoDC(dc, rect, [&](QPainter& painter, const QRect& area) {
        const int inset = int(std::lround(2 * Scale(dpi)));
        const QRect swatch = area.adjusted(inset, inset, -inset - 1, -inset - 1);
        if (swatch.isEmpty())
            return;
        const QPointF centre = QRectF(swatch).center();
        QBrush brush;
        if (style == Radial) {
            QRadialGradient gradient(centre, std::max(swatch.width(), swatch.height()) / 2.0);
            gradient.setColorAt(0, from);
            gradient.setColorAt(1, to);
            brush = QBrush(gradient);
        } else {
            // Along the angle, reaching from one side of the swatch to the other.
            const double radians = std::isfinite(angle) ? angle * M_PI / 180.0 : 0.0;
            const QPointF along(std::cos(radians), -std::sin(radians));
            const double reach =
                std::abs(along.x()) * swatch.width() / 2.0 + std::abs(along.y()) * swatch.height() / 2.0;
            QLinearGradient gradient(centre - along * reach, centre + along * reach);
            gradient.setColorAt(0, from);
            gradient.setColorAt(1, to);
            brush = QBrush(gradient);
        }
        painter.fillRect(swatch, brush);
        painter.setPen(FrameColor);
        painter.drawRect(swatch);
    });
}

void GetMusterItemText(int id, std::wstring& text, int documentId) {
    const PatternEntry* pattern =
        KorvnDocumentResources_IsDefined(DocumentResourceKind::Pattern, documentId, id) ? FindPattern(id)
                                                                                        : nullptr;
    text = pattern ? QString::fromUtf8(pattern->name).toStdWString() : std::wstring();
}

void GetSchraffurItemText(int id, std::wstring& text, int documentId) {
    const HatchingEntry* hatching =
        KorvnDocumentResources_IsDefined(DocumentResourceKind::Hatching, documentId, id) ? FindHatching(id)
                                                                                         : nullptr;
    text = hatching ? QString::fromUtf8(hatching->name).toStdWString() : std::wstring();
}

void GetLineWidthItemText(int id, std::wstring& text, int documentId) {
    const PenEntry* pen =
        KorvnDocumentResources_IsDefined(DocumentResourceKind::Pen, documentId, id) ? FindPen(id) : nullptr;
    text = pen ? PenText(pen->thickness).toStdWString() : std::wstring();
}

void GetLineTypeItemText(int id, std::wstring& text, int documentId) {
    const LineTypeEntry* lineType =
        KorvnDocumentResources_IsDefined(DocumentResourceKind::LineType, documentId, id) ? FindLineType(id)
                                                                                         : nullptr;
    text = lineType ? QString::fromUtf8(lineType->name).toStdWString() : std::wstring();
}
