#pragma once

#include "platform/export.h"
#include "platform/runtime/exceptions.h"

#include <QString>

namespace markup {

// Every failure of the XAML reader: malformed XML, an unknown type or member, a value that does not
// convert, a refused construct. The message already names the position ("... (line 3, column 7)").
class PLATFORM_EXPORT XamlParseException : public runtime::Exception {
public:
    XamlParseException(const QString& message, qint64 line, qint64 column);

    // The message without the position.
    const QString& Reason() const { return m_reason; }
    // One-based position of the offending construct; zero when unknown.
    qint64 Line() const { return m_line; }
    qint64 Column() const { return m_column; }

private:
    QString m_reason;
    qint64 m_line;
    qint64 m_column;
};

} // namespace markup
