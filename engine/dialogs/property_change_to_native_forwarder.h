#pragma once

#include "include/formloom/formloom_export.h"

#include <memory>

class QObject;

// Tells a native callback the name of every property of a managed object that changes: a property with a
// notify signal, or any name the object's PropertyChanged(QString) event gives. The callback runs on the
// thread that raises the change.
class FORMLOOM_EXPORT PropertyChangeToNativeForwarder {
public:
    // `nativeCallback` points to a std::function<void(const wchar_t*)>, copied here; a null object is
    // observed as nothing.
    PropertyChangeToNativeForwarder(QObject* observed, void* nativeCallback);
    // Disposes.
    ~PropertyChangeToNativeForwarder();
    PropertyChangeToNativeForwarder(const PropertyChangeToNativeForwarder&) = delete;
    PropertyChangeToNativeForwarder& operator=(const PropertyChangeToNativeForwarder&) = delete;

    // Drops the callback and stops observing; no call is made after it.
    void Dispose();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
