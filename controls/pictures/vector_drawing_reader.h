#pragma once

#include "controls/pictures/vector_drawing.h"

#include <QString>

#include <memory>

class QXmlStreamReader;

namespace KorvaneWpfControls {

// Builds a VectorDrawing from XAML; see VectorDrawing::Read for what it accepts.
class VectorDrawingReader {
public:
    // Deepest nesting of elements a picture may have.
    static constexpr int MaxDepth = 64;

    static std::shared_ptr<const VectorDrawing> Read(const QString& xaml, QString* error);

private:
    struct Node;
    static bool ReadElement(QXmlStreamReader& xml, int depth, Node& node, QString& error);
    static bool ReadShape(QXmlStreamReader& xml, Node& node, QString& error);
    static bool ReadBrushElement(QXmlStreamReader& xml, QBrush& brush, QString& error);
};

} // namespace KorvaneWpfControls
