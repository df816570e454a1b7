#pragma once

#include "include/formloom/formloom_export.h"
#include "include/formloom/nullable.h"
#include "include/tevkor/window_handle.h"

class QObject;
class WpfDialogNativeControllerOptions;

namespace ui {
class Window;
}
namespace KorvaneWpfControls {
class IKorvaneWpfDialog;
}

// What the native controller does with the dialog as a whole; one implementation per kind of presentation
// (a window, a palette page). All operations run on the GUI thread.
class FORMLOOM_EXPORT IDialogNativeControllerStrategy {
public:
    virtual ~IDialogNativeControllerStrategy();
    // Takes the dialog's functionality and presentation; called before every showing.
    virtual void Init(KorvaneWpfControls::IKorvaneWpfDialog* functionality, QObject* presentation) = 0;
    // The handle of the dialog's window, or null.
    virtual HWND GetHWND() = 0;
    // The dialog's window, or null.
    virtual ui::Window* GetDialogWindow() = 0;
    // Shows modal; the dialog result, or no value when there is none.
    virtual VQ_Nullable<bool> ShowModal(HWND owner) = 0;
    // Shows modeless; false when it could not be shown.
    virtual bool Show(HWND owner, WpfDialogNativeControllerOptions* options) = 0;
    virtual bool Hide() = 0;
    // Whether the dialog may be closed now.
    virtual bool CanBeClosed();
    virtual bool Close() = 0;
    // Stores the dialog's state now.
    virtual bool UpdatePersistencyOnDemand() = 0;
    virtual void Enable(bool enable) = 0;
    virtual bool IsFocusInside() = 0;
    virtual void SetFocus() = 0;
};
