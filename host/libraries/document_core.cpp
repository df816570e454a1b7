#include "include/tevkor/document_core.h"

#include <atomic>

namespace {
// The host has no lock of its own to release; the guards keep count so that the holding is observable.
std::atomic<int> g_unlocksHeld{0};
} // namespace

ArrayData::ArrayData() {
    m_settings.fill(0.0);
}

double* ArrayData::holeArraySetting_STW() {
    return m_settings.data();
}

CRUX_DocumentWrapper::CRUX_DocumentWrapper(ArrayData* arrayData, int documentId)
    : m_arrayData(arrayData), m_documentId(documentId) {}

ArrayData* CRUX_DocumentWrapper::pGetArrayData() const {
    return m_arrayData;
}

int CRUX_DocumentWrapper::GetDocumentID() const {
    return m_documentId;
}

ArrayWriteUnlockGuardLockShared::ArrayWriteUnlockGuardLockShared(int /*kind*/) {
    ++g_unlocksHeld;
}

ArrayWriteUnlockGuardLockShared::~ArrayWriteUnlockGuardLockShared() {
    --g_unlocksHeld;
}

ArrayReadWriteAndMenuBarUnlockGuard::ArrayReadWriteAndMenuBarUnlockGuard() {
    ++g_unlocksHeld;
}

ArrayReadWriteAndMenuBarUnlockGuard::~ArrayReadWriteAndMenuBarUnlockGuard() {
    --g_unlocksHeld;
}

int DocumentUnlockGuardsHeld() {
    return g_unlocksHeld.load();
}
