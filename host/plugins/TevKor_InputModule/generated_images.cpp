/*
 * Supplies two fixed SVG pictures by id and finds out the size that an XML document states for
 * itself. The size check looks no further than the root element. Both functions return false
 * without touching their outputs when they have no answer.
 */
#include "generated_images.h"

#include <QXmlStreamReader>

namespace GeneratedImages {

namespace {
// These sizes repeat the width and height written in the SVG texts below and must change with
// them.
constexpr double ArrowSide = 48.0;
constexpr double BarWidth = 120.0;
constexpr double BarHeight = 24.0;
} // namespace

bool Generate(int imageId, QByteArray& svg, QSizeF& size) {
    switch (imageId) {
    case NorthArrow:
        svg = QByteArrayLiteral(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\" viewBox=\"0 0 48 48\">"
            "<polygon points=\"24,2 36,44 24,34 12,44\" fill=\"#202020\"/>"
            "<text x=\"24\" y=\"30\" font-size=\"10\" text-anchor=\"middle\" "
            "fill=\"#ffffff\">N</text></svg>");
        size = QSizeF(ArrowSide, ArrowSide);
        return true;
    case ScaleBar:
        svg = QByteArrayLiteral(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"24\" viewBox=\"0 0 120 24\">"
            "<rect x=\"0\" y=\"8\" width=\"60\" height=\"8\" fill=\"#202020\"/>"
            "<rect x=\"60\" y=\"8\" width=\"60\" height=\"8\" fill=\"#ffffff\" stroke=\"#202020\"/></svg>");
        size = QSizeF(BarWidth, BarHeight);
        return true;
    default:
        return false;
    }
}

bool DeclaredSize(const QByteArray& document, QSizeF& size) {
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        // The document type comes before the root, so any document that has one is refused, even
        // if it defines no entities.
        if (reader.readNext() == QXmlStreamReader::DTD)
            return false; // no entity expansion from foreign files
        if (reader.isStartElement()) {
            const auto attributes = reader.attributes();
            bool okWidth = false;
            bool okHeight = false;
            const double width = attributes.value(QLatin1String("width")).toDouble(&okWidth);
            const double height = attributes.value(QLatin1String("height")).toDouble(&okHeight);
            // The whole attribute must be a number: "48" passes, while "48px", "100%" or a missing
            // attribute fails. Written as !(width > 0), the test rejects NaN as well.
            if (!okWidth || !okHeight || !(width > 0) || !(height > 0))
                return false;
            size = QSizeF(width, height);
            return true;
        }
    }
    // Reached when the text ends or breaks off with an XML error before any element starts.
    return false;
}

} // namespace GeneratedImages
