/*
 * Keeps one projection number for the whole process behind two C functions; it starts at 1, and a
 * value outside 1 to 4 leaves it unchanged.
 */
#include "include/tevkor/basis_module.h"

#include <atomic>

namespace {
constexpr int PlanProjection = 1;
constexpr int LastProjection = 4;
std::atomic<int> g_projection{PlanProjection};
} // namespace

extern "C" TEVKOR_EXPORT int getSelectedMOKProjektionNr() {
    return g_projection.load();
}

extern "C" TEVKOR_EXPORT void setSelectedMOKProjektionNr(int projection) {
    if (projection >= PlanProjection && projection <= LastProjection)
        g_projection.store(projection);
}
