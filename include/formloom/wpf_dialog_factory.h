#pragma once

#include "include/tevkor/guid.h"
#include "include/tevkor/window_handle.h"

#include <boost/function.hpp>

#include <string>

class IKorvaneWpfDialogNativeController;
class CRUX_DocumentWrapper;
class CommonControlsInitInfoNative;

// The framework's dialog factory: what native modules obtain under OBJID_WpfDialogFactory. Wide texts are
// zero-terminated; a returned controller belongs to the caller. The slot order is part of the interface.
class ITevWpfDialogFactory {
public:
    virtual ~ITevWpfDialogFactory() = default;

    // Registers (or replaces) the assembly and full class name created for `dialog`; always true.
    virtual bool RegisterWpfDialog(const GUID& dialog, const wchar_t* assembly, const wchar_t* className) = 0;
    // Creates a dialog by assembly and full class name; null when it cannot be created.
    virtual IKorvaneWpfDialogNativeController* CreateWpfDialog(const wchar_t* assembly,
                                                               const wchar_t* className) = 0;
    // Creates a dialog by its GUID (well-known or registered); null when unknown.
    virtual IKorvaneWpfDialogNativeController* CreateWpfDialog(const GUID& dialog) = 0;
    // Creates a palette content by names; the same as the dialog creation.
    virtual IKorvaneWpfDialogNativeController* CreateWpfPalette(const wchar_t* assembly,
                                                                const wchar_t* className) = 0;
    // Creates a palette content by GUID; the same as the dialog creation.
    virtual IKorvaneWpfDialogNativeController* CreateWpfPalette(const GUID& palette) = 0;
    // A controller of the top framework window that never closes it; null when there is none.
    virtual IKorvaneWpfDialogNativeController* GetWeakControllerForTopDialog() = 0;
    // True while a framework dialog is active.
    virtual bool IsAnyWpfDialogActive() const = 0;
    // True while a framework dialog exists.
    virtual bool IsAnyWpfDialogCreated() const = 0;
    // True while a framework dialog runs modally.
    virtual bool IsWpfInModalState() const = 0;
    // True when the active framework dialog wants this key while modeless (also when none is active).
    virtual bool GetActiveDialogWantsKeyboardMsg(unsigned int virtualKey) = 0;
    // True when a framework control with keyboard focus wants key messages.
    virtual bool AnyWpfControlWantsKeyMsgs() const = 0;
    // The setting "MFCConvertedToWPF", read on every call.
    virtual bool IsMFCConversionToWPFTurnedOn() const = 0;
    // The setting "WinFormsConvertedToWPF", read on every call.
    virtual bool IsWinFormsConversionToWPFTurnedOn() const = 0;
    // A new document initialisation record for the document; the caller owns it.
    virtual CommonControlsInitInfoNative*
    CreateInitInfoFromRUXDocument(const CRUX_DocumentWrapper& document) const = 0;
    // Runs a legacy dialog callback on a worker thread while the caller's window is disabled.
    virtual void DoOldDialogCallbackInWorkerThread(void (*handler)(const wchar_t*),
                                                   IKorvaneWpfDialogNativeController* controller,
                                                   bool lockDocumentArrays) = 0;
    // The same with a function object.
    virtual void DoOldDialogCallbackInWorkerThread(boost::function<void(std::wstring)> handler,
                                                   IKorvaneWpfDialogNativeController* controller,
                                                   bool lockDocumentArrays) = 0;
    // Runs `callback(data)` on the GUI thread and returns after it has run; nothing runs without a main
    // window.
    virtual void DoCallbackInGuiThread(void (*callback)(void*), void* data) = 0;
    // False while a DoCallbackInGuiThread call is in progress: the host must not close then.
    virtual bool IsKorvaneCloseAllowedByDFW() const = 0;
    // Starts the named timing section, accumulating when `distributed`.
    virtual void PerfCounter_Start(const wchar_t* section, bool distributed) const = 0;
    // Stops the named timing section.
    virtual void PerfCounter_Stop(const wchar_t* section, bool distributed) const = 0;
    // The host main window stored at start-up; null before it.
    virtual HWND GetMainAppHwnd() const = 0;
};
