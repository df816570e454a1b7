#include "include/tevkor/control_kit.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex g_mutex;
std::shared_ptr<IZuvaduVadovezerServices> g_services;

} // namespace

std::shared_ptr<IZuvaduVadovezerServices>
ControlKit_SetServices(std::shared_ptr<IZuvaduVadovezerServices> services) {
    QMutexLocker lock(&g_mutex);
    std::swap(g_services, services);
    return services;
}

std::shared_ptr<IZuvaduVadovezerServices> ControlKit_Services() {
    QMutexLocker lock(&g_mutex);
    return g_services;
}
