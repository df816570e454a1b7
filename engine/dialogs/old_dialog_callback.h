#pragma once

#include "include/formloom/formloom_export.h"

#include <boost/function.hpp>

#include <string>

class IKorvaneWpfDialogNativeController;

// Legacy callbacks on a worker thread: a native modal dialog that runs its own message loop and wants the
// document lock on its own thread cannot run inside a GUI event handler. The callback runs on a new thread
// while the GUI thread keeps the caller's window disabled and goes on dispatching messages, so the windows
// repaint and a host dialog the callback starts can show itself through the GUI thread.
namespace OldDialogCallback {

// The text every callback receives as its only argument.
FORMLOOM_EXPORT const wchar_t* HintText();

// Runs `handler(HintText())` on a worker thread and returns when it has finished. The window to disable
// is the controller's dialog window when it has one, else the host main window. With `lockDocumentArrays`
// the worker holds the document write lock during the callback. An exception of the callback is reported;
// the lock is released and the windows enabled as after a normal end. A quit message that arrives while
// waiting is posted again afterwards.
FORMLOOM_EXPORT void Run(void (*handler)(const wchar_t*), IKorvaneWpfDialogNativeController* controller,
                         bool lockDocumentArrays);
// The same with a function object.
FORMLOOM_EXPORT void Run(boost::function<void(std::wstring)> handler,
                         IKorvaneWpfDialogNativeController* controller, bool lockDocumentArrays);

} // namespace OldDialogCallback
