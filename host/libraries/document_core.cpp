#include "include/tevkor/document_core.h"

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

// The host has no document lock of its own, so the guards have nothing to release.
ArrayWriteUnlockGuardLockShared::ArrayWriteUnlockGuardLockShared(int /*kind*/) {}

ArrayReadWriteAndMenuBarUnlockGuard::ArrayReadWriteAndMenuBarUnlockGuard() = default;
