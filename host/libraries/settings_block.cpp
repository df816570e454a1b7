#include "include/tevkor/document_core.h"
#include "include/tevkor/resource_store.h"

#include <array>
#include <atomic>

namespace {

// The host's own block, current until a document's block replaces it.
std::array<double, ArrayData::kSettingsCount> g_hostBlock{};
std::atomic<double*> g_current{g_hostBlock.data()};

} // namespace

double* getGlobal_STW() {
    return g_current.load();
}

double* setGlobal_STW(double* block) {
    return g_current.exchange(block);
}
