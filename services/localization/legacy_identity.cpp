/*
 * Keeps one process-wide reader behind a mutex and calls a copy of it after the lock is released,
 * so a reader may itself use this class without a deadlock.
 */
#include "services/localization/legacy_identity.h"

#include <QMutex>
#include <QMutexLocker>

namespace WpfGuiHelpers {

namespace {

QMutex g_mutex;
LegacyIdentity::Reader g_reader;

} // namespace

void LegacyIdentity::SetReader(Reader reader) {
    QMutexLocker lock(&g_mutex);
    g_reader = std::move(reader);
}

std::pair<int, int> LegacyIdentity::Of(const ui::DependencyObject& object) {
    Reader reader;
    {
        QMutexLocker lock(&g_mutex);
        reader = g_reader;
    }
    return reader ? reader(object) : std::pair<int, int>{0, 0};
}

} // namespace WpfGuiHelpers
