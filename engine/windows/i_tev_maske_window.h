#pragma once

#include "include/formloom/formloom_export.h"

class QEvent;
class QObject;

namespace KorvaneWpfControls {

class KorvaneDialog;

// What the window stack and the base dialog need of a legacy mask window. The mask window lives in its
// own room and implements this.
class FORMLOOM_EXPORT ITevMaskeWindow {
public:
    virtual ~ITevMaskeWindow();
    virtual KorvaneDialog& Dialog() = 0;
    virtual int TevMaskenTb() const = 0;
    virtual int TevMaskenFolge() const = 0;
    // The native thread the mask reports its actions to; fixed for the window's life.
    virtual unsigned ControllingThreadId() const = 0;
    // Whether focus repair on activation may run for this mask.
    virtual bool SetKeyboardFocusAsyncOn() const = 0;
    // A user action of a control inside the mask; `action` -1 means the control's default action.
    virtual void ClickEvent(QObject* sender, QEvent* args, int action = -1) = 0;
};

} // namespace KorvaneWpfControls
