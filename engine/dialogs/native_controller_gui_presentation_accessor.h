#pragma once

#include "include/formloom/formloom_export.h"

class IKorvaneWpfDialogNativeController;
class QObject;

// For managed callers: the object that presents the dialog of a native controller.
class NativeControllerGuiPresentationAccessor {
public:
    // The presentation of a framework controller; null for null or for another implementation.
    static QObject* GetGuiObjectPresentation(IKorvaneWpfDialogNativeController* controller);
};
