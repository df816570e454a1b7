#pragma once

#include "include/formloom/formloom_export.h"
#include "include/tevkor/window_handle.h"

class QWidget;

namespace KorvaneWpfControls {

// The dialog manager's operations that the base dialog calls. The manager lives in a higher room and
// installs its implementation at start-up; until then the defaults below serve.
class FORMLOOM_EXPORT IKorvaneDialogManagerHooks {
public:
    virtual ~IKorvaneDialogManagerHooks();
    // Makes `window` the target of host messages; the previous target is kept for Pop.
    virtual void PushKorvaneMessagesTarget(HWND window);
    // Restores the previous target of host messages.
    virtual void PopKorvaneMessagesTarget();
    // Gives `element` the keyboard focus now; when that did not take and its window is active and the
    // element visible, enabled and focusable, tries again when the event loop is idle, until it takes.
    virtual void SetKeyboardFocusWithRetry(QWidget* element);
    // Brackets a distributed timing block around window start-up work.
    virtual void BeginTimingBlock(const wchar_t* section);
    virtual void EndTimingBlock(const wchar_t* section);

    // The installed hooks, or the defaults. The caller keeps ownership of `hooks`; null restores the
    // defaults.
    static IKorvaneDialogManagerHooks& Current();
    static void Install(IKorvaneDialogManagerHooks* hooks);
};

} // namespace KorvaneWpfControls
