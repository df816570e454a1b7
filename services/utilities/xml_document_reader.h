#pragma once

#include <QString>
#include <QXmlStreamReader>

namespace WpfGuiHelpers {

// Why a stored XML file could not be read.
struct XmlReadFailure {
    QString message;
};

// Throws XmlReadFailure with the line, column and text of the reader's error, if it has one.
void ThrowOnXmlError(const QXmlStreamReader& xml);

// Reads the document of `xml`: its root element must be `rootName` in no namespace, and `readRoot`, called
// at the root's start, reads it and returns what the document holds. Whatever follows the root must still
// be well formed. A document type declaration anywhere, another root, a file without an element or any XML
// error throws XmlReadFailure.
template <class ReadRoot>
auto ReadXmlDocument(QXmlStreamReader& xml, const QString& rootName, ReadRoot&& readRoot) {
    const auto refuseDeclaration = [](QXmlStreamReader::TokenType token) {
        if (token == QXmlStreamReader::DTD)
            throw XmlReadFailure{QStringLiteral("document type declarations are not accepted")};
    };
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        refuseDeclaration(token);
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() != rootName || !xml.namespaceUri().isEmpty())
                throw XmlReadFailure{QStringLiteral("the root element is not %1").arg(rootName)};
            auto content = readRoot();
            while (!xml.atEnd())
                refuseDeclaration(xml.readNext());
            ThrowOnXmlError(xml);
            return content;
        }
    }
    ThrowOnXmlError(xml);
    throw XmlReadFailure{QStringLiteral("the file holds no element")};
}

} // namespace WpfGuiHelpers
