#pragma once

#include "engine/dialogs/i_dialog_native_controller_strategy.h"
#include "include/formloom/formloom_export.h"
#include "include/formloom/korvane_wpf_dialog_native_controller.h"

#include <memory>

class QObject;

// The framework's native controller of a managed dialog. Every operation runs on the GUI thread through the
// host's GUI dispatcher service, so any thread may call it; members are read, written and called by name on
// the dialog's functionality object (else on its presentation). Window-wide operations go to the strategy.
class FORMLOOM_EXPORT DialogNativeController final : public IKorvaneWpfDialogNativeController {
public:
    // `functionality` and `presentation` may be the same object; either may be null. A weak controller never
    // closes its dialog.
    DialogNativeController(KorvaneWpfControls::IKorvaneWpfDialog* functionality, QObject* presentation,
                           std::unique_ptr<IDialogNativeControllerStrategy> strategy, bool weak);
    // Detaches every registered handler; a controller that is not weak closes its dialog and deletes the
    // dialog it adopted.
    ~DialogNativeController() override;
    DialogNativeController(const DialogNativeController&) = delete;
    DialogNativeController& operator=(const DialogNativeController&) = delete;

    // Makes the controller the owner of the created dialog object (GUI thread).
    void AdoptObject(std::unique_ptr<QObject> object);

    // The presentation of a framework controller; null for null or for any other implementation.
    static QObject* GetGuiObjectPresentation(IKorvaneWpfDialogNativeController* controller);

    bool WriteData(const wchar_t* dataId, const IDialogControllerData* pData) override;
    // The pointer arrives as a boxed pointer value.
    bool WriteData(const wchar_t* dataId, void* pData) override;
    bool WriteData(const wchar_t* dataId, const std::wstring& value) override;
    bool WriteData(const wchar_t* dataId, const wchar_t* value) override;
    bool WriteData(const wchar_t* dataId, double value) override;
    bool WriteData(const wchar_t* dataId, float value) override;
    bool WriteData(const wchar_t* dataId, int value) override;
    bool WriteData(const wchar_t* dataId, bool value) override;
    // `gcHandle` is a `QVariant*` made with new by a managed caller. An element's data context receives its
    // value and the handle is deleted; any other presentation throws InvalidOperationException on the GUI
    // thread and leaves the handle to the caller.
    void SetManagedDataContext(void* gcHandle) override;
    bool Init() override;
    HWND GetHWND() override;
    // From another thread than the GUI thread the document stays unlocked for the GUI thread meanwhile. The
    // framework dialog that was current is disabled while this one runs and is active again afterwards.
    ShowModalResult_t ShowModal(HWND owner) override;
    bool Show(HWND owner, WpfDialogNativeControllerOptions* options) override;
    bool Hide() override;
    bool Close() override;
    bool UpdatePersistencyOnDemand() override;
    void EnableWindow(bool enable) override;
    int RegisterEventHandler(const wchar_t* eventId, IEventHandlerHelper* handler) override;
    int RegisterEventHandler(const wchar_t* eventId, void (*handler)(const wchar_t*)) override;
    bool UnregisterEventHandler(int cookie) override;
    bool CallMethod(const wchar_t* methodName, ZuvaduVadovezerFunctionArgs* args,
                    IZuvaduVadovezerReturnValue* returnValue) override;
    bool ReadData(const wchar_t* dataId, IZuvaduVadovezerReturnValue* returnValue) override;
    bool ReadData(const wchar_t* dataId, void*& pData) override;
    bool ReadData(const wchar_t* dataId, std::wstring& value) override;
    bool ReadData(const wchar_t* dataId, double& value) override;
    bool ReadData(const wchar_t* dataId, float& value) override;
    bool ReadData(const wchar_t* dataId, int& value) override;
    bool ReadData(const wchar_t* dataId, bool& value) override;
    bool ReadDataWithUpdate(const wchar_t* dataId, IDialogControllerData* pNativeData) override;
    bool IsFocusInDialog() override;
    void SetFocus() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
