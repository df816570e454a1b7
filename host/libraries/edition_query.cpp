#include "include/tevkor/registry_access.h"

#include <atomic>

namespace {

std::atomic<int> g_reducedEdition{0};

} // namespace

int IsPellandorVersion() {
    return g_reducedEdition.load();
}

void SetPellandorVersion(int reducedEdition) {
    g_reducedEdition = reducedEdition;
}
