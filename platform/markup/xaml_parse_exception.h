#pragma once

#include "platform/export.h"
#include "platform/runtime/exceptions.h"

#include <QString>

namespace markup {

// Every failure of the XAML reader: malformed XML, an unknown type or member, a value that does not
// convert, a refused construct. The message already names the position ("... (line 3, column 7)").
class PLATFORM_EXPORT XamlParseException : public runtime::Exception {
public:
    // `baseUri` names the document (file or resource) when the loader knows it.
    XamlParseException(const QString& message, qint64 line, qint64 column, const QString& baseUri = {});

    // The message without the position.
    const QString& Reason() const { return m_reason; }
    // One-based position of the offending construct; zero when unknown.
    qint64 Line() const { return m_line; }
    qint64 Column() const { return m_column; }
    // The document the failure is in; empty for text loaded without a name.
    const QString& BaseUri() const { return m_baseUri; }

private:
    QString m_reason;
    qint64 m_line;
    qint64 m_column;
    QString m_baseUri;
};

} // namespace markup
