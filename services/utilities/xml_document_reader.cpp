#include "services/utilities/xml_document_reader.h"

namespace WpfGuiHelpers {

void ThrowOnXmlError(const QXmlStreamReader& xml) {
    if (xml.hasError())
        throw XmlReadFailure{QStringLiteral("line %1, column %2: %3")
                                 .arg(xml.lineNumber())
                                 .arg(xml.columnNumber())
                                 .arg(xml.errorString())};
}

} // namespace WpfGuiHelpers
