#pragma once

#include "include/formloom/formloom_export.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace WpfGuiHelpers {

// The shape in which the host's XML serializer writes a small store: a root element holding text elements
// and one array element of item elements whose fields are attributes. Reading is tolerant as that
// serializer is: unknown elements and attributes are reported and skipped, missing ones keep their
// defaults; a wrong root, malformed XML or a number that does not parse fails the whole read.
struct SerializerXml {
    struct Attribute {
        QString name;
        QString value;
    };
    using Attributes = std::vector<Attribute>;

    // What a read delivers, in document order.
    struct Handlers {
        // A text element of the root; false when the name is unknown.
        std::function<bool(const QString& name, const QString& text)> text;
        // One item of the array element; unknown attributes are the handler's to report.
        std::function<void(const Attributes& attributes)> item;
        // An element or attribute nobody knows: (name, text or value).
        std::function<void(const QString& name, const QString& text)> unknownNode;
    };

    // Reads `xml`, whose root must be `rootName`, with `arrayName` holding `itemName` elements. Returns an
    // empty text on success, else the reason with its line ("There is an error in XML document (3, 7): ...").
    static QString Read(const QByteArray& xml, const QString& rootName, const QString& arrayName,
                        const QString& itemName, const Handlers& handlers);

    // Writes the shape: declaration, root with the serializer's two namespace declarations, the text
    // elements in order (a null text is left out), the array element and its items (null values left out).
    struct Document {
        QString rootName;
        std::vector<std::pair<QString, QString>> texts;
        QString arrayName;
        QString itemName;
        std::vector<Attributes> items;
    };
    static QByteArray Write(const Document& document);

    // A 32-bit integer as the serializer reads it: invariant digits with an optional sign and white space.
    static bool ParseInt(const QString& text, int& value);
};

} // namespace WpfGuiHelpers
