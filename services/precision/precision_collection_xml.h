#pragma once

#include "include/formloom/formloom_export.h"
#include "services/precision/precision_collection.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace PrecisionCollectionHandler {

// The file form of the precision collection as the host's serializer writes it: the root element
// `PrecisionCollectionForMeasurementUnits`, an element `VersionNumber` and the array element
// `PrecisionCollectionItemList` with one `PrecisionPrescription UnitId="name" UnitPrecision="n"` per unit.
class FORMLOOM_EXPORT PrecisionCollectionXml {
public:
    // What the reader met that the form does not know and skipped: an element (with its text) or an
    // attribute (with its value).
    enum class UnknownKind { Node, Attribute };
    using UnknownContentHandler =
        std::function<void(UnknownKind kind, const QString& name, const QString& text)>;

    // Reads a file's bytes. Unknown elements and attributes are reported to `unknown` and skipped, as the
    // serializer does. Returns none, with the reason in `error`, for malformed XML, a document type
    // declaration, another root element, an unknown unit name or a precision that is no 32-bit integer.
    static std::optional<PrecisionCollection>
    Read(const QByteArray& bytes, const UnknownContentHandler& unknown, QString* error = nullptr);

    // Writes the collection as UTF-8 with the serializer's namespace declarations and indentation.
    static QByteArray Write(const PrecisionCollection& collection);
};

} // namespace PrecisionCollectionHandler
