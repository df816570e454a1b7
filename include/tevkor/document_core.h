#pragma once

#include "include/tevkor/tevkor_export.h"

#include <array>

// The host's document core as the framework sees it: a document's arrays with their settings block, the
// wrapper native modules hold a document by, and the guards that let the GUI thread use the document while
// a module's thread waits for it.

// A document's arrays. The framework only passes the object on and reads its settings block.
class TEVKOR_EXPORT ArrayData {
public:
    // The number of values in the settings block.
    static constexpr int kSettingsCount = 64;

    ArrayData();
    // The document's settings block ("STW"): kSettingsCount doubles that live as long as the arrays.
    double* holeArraySetting_STW();

private:
    std::array<double, kSettingsCount> m_settings;
};

// A native module's handle of an open document.
class TEVKOR_EXPORT CRUX_DocumentWrapper {
public:
    CRUX_DocumentWrapper(ArrayData* arrayData, int documentId);
    // The document's arrays; null for no document.
    ArrayData* pGetArrayData() const;
    // The document's id.
    int GetDocumentID() const;

private:
    ArrayData* m_arrayData;
    int m_documentId;
};

// Unlocks the document for writers on other threads while held; the argument names the kind of unlock
// (4: shared, for a creation on the GUI thread).
class TEVKOR_EXPORT ArrayWriteUnlockGuardLockShared {
public:
    explicit ArrayWriteUnlockGuardLockShared(int kind);
    ~ArrayWriteUnlockGuardLockShared() = default;
    ArrayWriteUnlockGuardLockShared(const ArrayWriteUnlockGuardLockShared&) = delete;
    ArrayWriteUnlockGuardLockShared& operator=(const ArrayWriteUnlockGuardLockShared&) = delete;
};

// Unlocks the document and the menu bar for the GUI thread while held, around a modal dialog that a
// module's thread waits for.
class TEVKOR_EXPORT ArrayReadWriteAndMenuBarUnlockGuard {
public:
    ArrayReadWriteAndMenuBarUnlockGuard();
    ~ArrayReadWriteAndMenuBarUnlockGuard() = default;
    ArrayReadWriteAndMenuBarUnlockGuard(const ArrayReadWriteAndMenuBarUnlockGuard&) = delete;
    ArrayReadWriteAndMenuBarUnlockGuard& operator=(const ArrayReadWriteAndMenuBarUnlockGuard&) = delete;
};
