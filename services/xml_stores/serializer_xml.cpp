/*
 * Converts between a small fixed XML shape and plain name and value pairs, knowing nothing of what
 * the fields mean. Read makes one forward pass and hands each text element and item to the
 * caller's handlers as it meets them, so handlers may already have run when an error is returned;
 * callers collect into a temporary and keep it only on an empty result. Write produces the same
 * shape from a Document, and ParseInt serves handlers that need numbers.
 */
#include "services/xml_stores/serializer_xml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace WpfGuiHelpers {

namespace {

const QString XsdNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString XsiNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// The position is where the reader stands when the error is noticed, which can lie past the start
// of the offending element.
QString ErrorAt(const QXmlStreamReader& reader, const QString& reason) {
    return QStringLiteral("There is an error in XML document (%1, %2): %3")
        .arg(reader.lineNumber())
        .arg(reader.columnNumber())
        .arg(reason);
}

// Skips the element the reader stands on, reporting it with its text.
void SkipUnknown(QXmlStreamReader& reader, const SerializerXml::Handlers& handlers) {
    // The name is copied first because reading the text moves the reader on to the element's end,
    // where child elements would already have replaced the current token.
    const QString name = reader.name().toString();
    const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
    if (handlers.unknownNode)
        handlers.unknownNode(name, text);
}

} // namespace

bool SerializerXml::ParseInt(const QString& text, int& value) {
    bool ok = false;
    // " 42 " gives 42, while an empty text, "4.5" and "3000000000", which exceeds 32 bits, fail.
    // `value` is then left untouched, so a field keeps its default.
    const int parsed = text.trimmed().toInt(&ok, 10);
    if (ok)
        value = parsed;
    return ok;
}

QString SerializerXml::Read(const QByteArray& xml, const QString& rootName, const QString& arrayName,
                            const QString& itemName, const Handlers& handlers) {
    QXmlStreamReader reader(xml);
    // Nothing of a document type declaration is read: such a store is refused.
    while (!reader.atEnd() && !reader.isStartElement()) {
        reader.readNext();
        // The test runs on every token before the root, so the declaration is refused before any
        // handler is called.
        if (reader.isDTD())
            return ErrorAt(reader, QStringLiteral("a document type declaration is not allowed"));
    }
    if (reader.hasError())
        return ErrorAt(reader, reader.errorString());
    // Only the local name is compared; a namespace on the root does not matter here.
    if (!reader.isStartElement() || reader.name() != rootName)
        return ErrorAt(reader, QStringLiteral("<%1> was not expected.").arg(reader.name().toString()));
    for (const QXmlStreamAttribute& a : reader.attributes()) {
        // Attributes of the schema-instance namespace, such as xsi:schemaLocation, pass silently;
        // something like version="2" on the root is reported.
        if (a.prefix() != u"xmlns" && a.namespaceUri() != XsiNamespace && handlers.unknownNode)
            handlers.unknownNode(a.name().toString(), a.value().toString());
    }
    // readNextStartElement returns false at the end of the enclosing element. Each branch must
    // therefore consume its element to the end, or the loop would mistake nested elements for
    // siblings.
    while (reader.readNextStartElement()) {
        const QString name = reader.name().toString();
        if (name == arrayName) {
            while (reader.readNextStartElement()) {
                if (reader.name() != itemName) {
                    SkipUnknown(reader, handlers);
                    continue;
                }
                Attributes attributes;
                for (const QXmlStreamAttribute& a : reader.attributes())
                    attributes.push_back({a.name().toString(), a.value().toString()});
                if (handlers.item)
                    handlers.item(attributes);
                // An item's data is in its attributes, so nested content is skipped without a
                // report.
                reader.skipCurrentElement();
            }
            continue;
        }
        const QString text = reader.readElementText(QXmlStreamReader::SkipChildElements);
        // After an error the text may be cut short, so it is not handed to the handlers.
        if (reader.hasError())
            break;
        if (!handlers.text || !handlers.text(name, text)) {
            if (handlers.unknownNode)
                handlers.unknownNode(name, text);
        }
    }
    // The loops end in the same way on malformed XML as at the root's end; only this check tells
    // the two apart.
    if (reader.hasError())
        return ErrorAt(reader, reader.errorString());
    return {};
}

QByteArray SerializerXml::Write(const Document& document) {
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument();
    writer.writeStartElement(document.rootName);
    writer.writeNamespace(XsdNamespace, QStringLiteral("xsd"));
    writer.writeNamespace(XsiNamespace, QStringLiteral("xsi"));
    for (const auto& [name, text] : document.texts) {
        // A null text is left out, so a later read keeps the default; an empty one is written and
        // read back as empty.
        if (!text.isNull())
            writer.writeTextElement(name, text);
    }
    // The array element is written even when there are no items.
    writer.writeStartElement(document.arrayName);
    for (const Attributes& item : document.items) {
        // The attributes have to follow directly, while the item's start tag is still open in the
        // writer.
        writer.writeEmptyElement(document.itemName);
        for (const Attribute& a : item) {
            if (!a.value.isNull())
                writer.writeAttribute(a.name, a.value);
        }
    }
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return bytes;
}

} // namespace WpfGuiHelpers
