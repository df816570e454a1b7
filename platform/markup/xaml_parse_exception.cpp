/*
 * Appends the position to the message for the base class, while the bare message, line, column and
 * document name are kept apart for callers that want them separately.
 */
#include "platform/markup/xaml_parse_exception.h"

namespace markup {

namespace {
QString WithPosition(const QString& message, qint64 line, qint64 column) {
    return QStringLiteral("%1 (line %2, column %3)").arg(message).arg(line).arg(column);
}
} // namespace

XamlParseException::XamlParseException(const QString& message, qint64 line, qint64 column,
                                       const QString& baseUri)
    : runtime::Exception(WithPosition(message, line, column)), m_reason(message), m_line(line),
      m_column(column), m_baseUri(baseUri) {}

} // namespace markup
