#pragma once

#include "include/tevkor/window_handle.h"

#include <string>

class IDialogControllerData;
class IEventHandlerHelper;
class IZuvaduVadovezerReturnValue;
class ZuvaduVadovezerFunctionArgs;
class WpfDialogNativeControllerOptions;

// The native handle of a managed dialog or palette content, made by the dialog factory and owned by the
// caller. Any thread may call it: every operation runs on the GUI thread and returns after it has run there.
// Member and method names are zero-terminated wide texts. The slot order is part of the interface.
class IKorvaneWpfDialogNativeController {
public:
    // What ShowModal reports.
    enum ShowModalResult_t : int {
        eShowModalNoResult = 0, // not shown, or closed without a dialog result
        eShowModalTrue = 1,     // closed with the dialog result true
        eShowModalFalse = 2,    // closed with the dialog result false
    };

    // A controller that is not weak closes its dialog; registered event handlers are detached.
    virtual ~IKorvaneWpfDialogNativeController() = default;

    // Writes a record into the member `dataId` through the record's marshaller; the record stays the
    // caller's. False for a null record or when no marshaller converts it.
    virtual bool WriteData(const wchar_t* dataId, const IDialogControllerData* pData) = 0;
    // Writes a pointer value.
    virtual bool WriteData(const wchar_t* dataId, void* pData) = 0;
    // Writes a text.
    virtual bool WriteData(const wchar_t* dataId, const std::wstring& value) = 0;
    // Writes a text; null writes the empty text.
    virtual bool WriteData(const wchar_t* dataId, const wchar_t* value) = 0;
    virtual bool WriteData(const wchar_t* dataId, double value) = 0;
    virtual bool WriteData(const wchar_t* dataId, float value) = 0;
    virtual bool WriteData(const wchar_t* dataId, int value) = 0;
    virtual bool WriteData(const wchar_t* dataId, bool value) = 0;
    // Sets the data context of the presentation to a managed value the caller made; see the implementation
    // for the form of the handle.
    virtual void SetManagedDataContext(void* gcHandle) = 0;
    // Prepares the dialog for showing; false when it has nothing to show.
    virtual bool Init() = 0;
    // The dialog's window handle, or null.
    virtual HWND GetHWND() = 0;
    // Shows the dialog modal, owned by `owner` (null: the host main window), and returns how it ended.
    virtual ShowModalResult_t ShowModal(HWND owner) = 0;
    // Shows the dialog modeless; false when it could not be shown.
    virtual bool Show(HWND owner, WpfDialogNativeControllerOptions* options) = 0;
    virtual bool Hide() = 0;
    // Closes the dialog; false when it cannot be closed or is closing already.
    virtual bool Close() = 0;
    // Stores the dialog's state now.
    virtual bool UpdatePersistencyOnDemand() = 0;
    // Enables or disables input to the dialog.
    virtual void EnableWindow(bool enable) = 0;
    // Runs `handler` whenever the dialog raises the event `eventId`; the controller owns the handler from a
    // successful registration on. A cookie above 0, or 0 when the dialog has no such event (the handler then
    // stays the caller's).
    virtual int RegisterEventHandler(const wchar_t* eventId, IEventHandlerHelper* handler) = 0;
    // Calls `handler` with the event's name whenever the dialog raises the event `eventId`.
    virtual int RegisterEventHandler(const wchar_t* eventId, void (*handler)(const wchar_t*)) = 0;
    // Detaches the handler of a cookie; false for a cookie this controller did not return.
    virtual bool UnregisterEventHandler(int cookie) = 0;
    // Calls the dialog's method `methodName`. The controller owns and deletes `args` and `returnValue`
    // unless the name is null. True also when the dialog has no such method.
    virtual bool CallMethod(const wchar_t* methodName, ZuvaduVadovezerFunctionArgs* args,
                            IZuvaduVadovezerReturnValue* returnValue) = 0;
    // Reads a member into the return value's slot, which must hold the wanted type; the controller deletes
    // `returnValue` before it returns.
    virtual bool ReadData(const wchar_t* dataId, IZuvaduVadovezerReturnValue* returnValue) = 0;
    // Reads a member; each form leaves the output untouched and returns false when the member is missing,
    // null or of another type.
    virtual bool ReadData(const wchar_t* dataId, void*& pData) = 0;
    virtual bool ReadData(const wchar_t* dataId, std::wstring& value) = 0;
    virtual bool ReadData(const wchar_t* dataId, double& value) = 0;
    virtual bool ReadData(const wchar_t* dataId, float& value) = 0;
    virtual bool ReadData(const wchar_t* dataId, int& value) = 0;
    virtual bool ReadData(const wchar_t* dataId, bool& value) = 0;
    // Refills the caller's record from the member's holder. False, with the record unchanged, when the
    // member is missing or null, names no marshaller, or is of another class than the record.
    virtual bool ReadDataWithUpdate(const wchar_t* dataId, IDialogControllerData* pNativeData) = 0;
    // Whether the keyboard focus is inside the dialog.
    virtual bool IsFocusInDialog() = 0;
    // Gives the dialog the keyboard focus.
    virtual void SetFocus() = 0;
};
