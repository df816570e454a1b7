#pragma once

#include "include/formloom/formloom_export.h"

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class QPainter;

namespace KorvaneWpfControls {

// A vector picture read from XAML: shapes with solid fills and strokes in the drawing's own coordinates.
// A drawing whose root is a Viewbox scales to the area it is painted into; any other keeps its size.
class FORMLOOM_EXPORT VectorDrawing {
public:
    enum class Stretch { None, Fill, Uniform, UniformToFill };

    struct Shape {
        QPainterPath path; // already placed: canvas offsets and inner viewboxes applied
        QBrush fill;       // Qt::NoBrush when none
        QPen stroke;       // Qt::NoPen when none
    };

    // Reads a Canvas, Viewbox, Path, Line, Rectangle, Ellipse, Polyline or Polygon tree with solid
    // colour brushes. Null, with `error` set, for anything else: other elements, bad values, a document
    // type declaration, or nesting deeper than the reader allows.
    static std::shared_ptr<const VectorDrawing> Read(const QString& xaml, QString* error = nullptr);

    const std::vector<Shape>& Shapes() const { return m_shapes; }
    // The drawing's own size (the root's Width and Height, else the extent of its shapes).
    QSizeF NaturalSize() const { return m_size; }
    bool ScalesToFit() const { return m_scalesToFit; }
    Stretch StretchMode() const { return m_stretch; }
    // The XAML it was read from, for writing it out again.
    const QString& SourceText() const { return m_source; }

    // Where the drawing's own rectangle lands when painted into `area`.
    QTransform Placement(const QRectF& area) const;
    // Paints the drawing into `area`, antialiased unless told otherwise.
    void Paint(QPainter& painter, const QRectF& area, bool antialiased = true) const;

private:
    friend class VectorDrawingReader;
    std::vector<Shape> m_shapes;
    QSizeF m_size;
    bool m_scalesToFit = false;
    Stretch m_stretch = Stretch::Uniform;
    QString m_source;
};

// Where a box of `content` size lands inside `area` for `stretch`, centred.
QTransform StretchTransform(const QSizeF& content, const QRectF& area, VectorDrawing::Stretch stretch);

} // namespace KorvaneWpfControls
