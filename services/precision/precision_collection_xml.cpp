/*
 * Converts between the XML of the precision file and a PrecisionCollection. Reading walks root,
 * list and items with one stream reader; names it does not know go to the caller's handler and
 * parsing continues, whereas malformed XML, an unknown unit or a non-integer precision throws a
 * Failure that Read turns into an empty result. The collection is built locally, so a failed read
 * hands out nothing partial. Writing produces the same structure, with units stored by name.
 */
#include "services/precision/precision_collection_xml.h"
#include "services/utilities/xml_document_reader.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace PrecisionCollectionHandler {

namespace {

const QString RootName = QStringLiteral("PrecisionCollectionForMeasurementUnits");
const QString VersionName = QStringLiteral("VersionNumber");
const QString ListName = QStringLiteral("PrecisionCollectionItemList");
const QString ItemName = QStringLiteral("PrecisionPrescription");
const QString UnitIdName = QStringLiteral("UnitId");
const QString PrecisionName = QStringLiteral("UnitPrecision");
const QString XsiNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString XsdNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema");
constexpr int IndentWidth = 2;

using Failure = WpfGuiHelpers::XmlReadFailure;

class Reader {
public:
    Reader(const QByteArray& bytes, const PrecisionCollectionXml::UnknownContentHandler& unknown)
        : m_xml(bytes), m_unknown(unknown) {}

    PrecisionCollection ReadDocument() {
        return WpfGuiHelpers::ReadXmlDocument(m_xml, RootName, [this] { return ReadRoot(); });
    }

private:
    void Check() { WpfGuiHelpers::ThrowOnXmlError(m_xml); }

    // Attributes of the schema-instance namespace belong to the serializer, not to the content.
    void ReportUnknownAttributes(const QXmlStreamAttributes& attributes, const QStringList& known = {}) {
        for (const QXmlStreamAttribute& a : attributes) {
            // A known name counts only without a namespace: UnitId is accepted, while the same
            // name with a prefix bound to some other namespace is reported.
            if (a.namespaceUri() == XsiNamespace || (a.namespaceUri().isEmpty() && known.contains(a.name())))
                continue;
            Unknown(PrecisionCollectionXml::UnknownKind::Attribute, a.qualifiedName().toString(),
                    a.value().toString());
        }
    }

    void Unknown(PrecisionCollectionXml::UnknownKind kind, const QString& name, const QString& text) {
        if (m_unknown)
            m_unknown(kind, name, text);
    }

    void SkipUnknownElement() {
        // The name is copied first, since reading the text moves the stream on. The text includes
        // that of nested elements: an element holding "a" and a child holding "b" is reported as
        // "ab".
        const QString name = m_xml.qualifiedName().toString();
        const QString text = m_xml.readElementText(QXmlStreamReader::IncludeChildElements);
        // Checked before reporting, so a truncated element is thrown as an error and not shown as
        // unknown content.
        Check();
        Unknown(PrecisionCollectionXml::UnknownKind::Node, name, text);
    }

    template <typename F> void ForEachChild(F&& onChild) {
        // onChild must consume its element, or the next step would descend into it. The loop also
        // ends on a stream error, which Check then throws.
        while (m_xml.readNextStartElement())
            onChild();
        Check();
    }

    bool Is(const QString& name) const { return m_xml.name() == name && m_xml.namespaceUri().isEmpty(); }

    PrecisionCollection ReadRoot() {
        PrecisionCollection collection;
        ReportUnknownAttributes(m_xml.attributes());
        ForEachChild([&] {
            if (Is(VersionName)) {
                ReportUnknownAttributes(m_xml.attributes());
                // Child elements are an error here, which Check throws.
                collection.VersionNumber = m_xml.readElementText();
                Check();
            } else if (Is(ListName)) {
                ReportUnknownAttributes(m_xml.attributes());
                // Items are appended in file order and duplicates are kept; a second list element
                // continues the same vector.
                ForEachChild([&] {
                    if (Is(ItemName))
                        collection.PrecisionCollectionItemList.push_back(ReadItem());
                    else
                        SkipUnknownElement();
                });
            } else {
                SkipUnknownElement();
            }
        });
        return collection;
    }

    PrecisionPrescription ReadItem() {
        PrecisionPrescription item;
        const QXmlStreamAttributes attributes = m_xml.attributes();
        ReportUnknownAttributes(attributes, {UnitIdName, PrecisionName});
        // A missing attribute leaves the member as PrecisionPrescription initialises it, while a
        // present one that cannot be interpreted rejects the whole file.
        if (attributes.hasAttribute(UnitIdName)) {
            const QString name = attributes.value(UnitIdName).toString().trimmed();
            const auto unit = PrecisionPrescription::UnitFromName(name);
            if (!unit)
                throw Failure{QStringLiteral("unknown unit %1").arg(name)};
            item.UnitId = *unit;
        }
        if (attributes.hasAttribute(PrecisionName)) {
            bool ok = false;
            const int precision = attributes.value(PrecisionName).trimmed().toInt(&ok);
            if (!ok)
                throw Failure{
                    QStringLiteral("precision is no integer: %1").arg(attributes.value(PrecisionName))};
            item.UnitPrecision = precision;
        }
        // This loop also moves the stream to the item's end tag, which the list's loop needs
        // before it can look for the next item.
        ForEachChild([&] { SkipUnknownElement(); });
        return item;
    }

    QXmlStreamReader m_xml;
    // Held by reference, so the handler has to outlive the Reader; in Read it is a parameter and
    // does.
    const PrecisionCollectionXml::UnknownContentHandler& m_unknown;
};

} // namespace

std::optional<PrecisionCollection>
PrecisionCollectionXml::Read(const QByteArray& bytes, const UnknownContentHandler& unknown, QString* error) {
    try {
        Reader reader(bytes, unknown);
        return reader.ReadDocument();
    } catch (const Failure& failure) {
        if (error)
            *error = failure.message;
        return std::nullopt;
    }
}

QByteArray PrecisionCollectionXml::Write(const PrecisionCollection& collection) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(IndentWidth);
    xml.writeStartDocument();
    xml.writeStartElement(RootName);
    xml.writeNamespace(XsdNamespace, QStringLiteral("xsd"));
    xml.writeNamespace(XsiNamespace, QStringLiteral("xsi"));
    // A null version leaves the element out, so a file without one is written back without one.
    if (!collection.VersionNumber.isNull())
        xml.writeTextElement(VersionName, collection.VersionNumber);
    xml.writeStartElement(ListName);
    for (const PrecisionPrescription& item : collection.PrecisionCollectionItemList) {
        // An empty element takes no writeEndElement, and its attributes must follow directly. The
        // two end calls after the loop close the list and the root.
        xml.writeEmptyElement(ItemName);
        xml.writeAttribute(UnitIdName, PrecisionPrescription::UnitName(item.UnitId));
        xml.writeAttribute(PrecisionName, QString::number(item.UnitPrecision));
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

} // namespace PrecisionCollectionHandler
