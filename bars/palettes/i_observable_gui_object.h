#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

namespace WpfGuiHelpers {

// A GUI object whose closing native code hears of: it can be asked to close (CloseRequest) and tells when
// it or a child closed (GuiObjectClosed). The events are signals of the implementing object.
class FORMLOOM_EXPORT IObservableGuiObject {
public:
    virtual ~IObservableGuiObject();
    // The object's name in native code and in stored settings.
    virtual QString GuiObjectCodeName() const = 0;
    // Raises CloseRequest.
    virtual void RaiseCloseRequest() = 0;
    // Raises GuiObjectClosed for the object itself.
    virtual void OnClosed() = 0;
    // Raises GuiObjectClosed for a child that closed.
    virtual void OnChildClosed(const QString& childCodeName) = 0;
};

} // namespace WpfGuiHelpers
