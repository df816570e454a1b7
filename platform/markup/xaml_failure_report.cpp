/*
 * Writes a failure to Qt's warning log, naming the source when given, and passes the text as an
 * argument, not as the format.
 */
#include "platform/markup/xaml_failure_report.h"

#include <QtGlobal>

namespace markup {

void XamlFailureReport::Report(const QString& source, const QString& message) {
    const QString text = source.isEmpty() ? QStringLiteral("XAML: %1").arg(message)
                                          : QStringLiteral("XAML %1: %2").arg(source, message);
    qWarning("%s", qUtf8Printable(text));
}

} // namespace markup
