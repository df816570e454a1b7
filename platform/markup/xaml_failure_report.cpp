#include "platform/markup/xaml_failure_report.h"

#include <QMutex>
#include <QtGlobal>

namespace markup {

namespace {
struct State {
    QMutex mutex;
    XamlFailureReport::Hook hook;
};
State& Hooks() {
    static State state;
    return state;
}
} // namespace

void XamlFailureReport::SetHook(Hook hook) {
    QMutexLocker lock(&Hooks().mutex);
    Hooks().hook = std::move(hook);
}

void XamlFailureReport::Report(const QString& source, const QString& message) {
    const QString text = source.isEmpty() ? QStringLiteral("XAML: %1").arg(message)
                                          : QStringLiteral("XAML %1: %2").arg(source, message);
    Hook hook;
    {
        QMutexLocker lock(&Hooks().mutex);
        hook = Hooks().hook;
    }
    if (hook)
        hook(text);
    else
        qWarning("%s", qUtf8Printable(text));
}

} // namespace markup
