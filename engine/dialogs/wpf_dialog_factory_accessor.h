#pragma once

#include "include/formloom/formloom_export.h"
#include "include/formloom/wpf_dialog_factory.h"

// The dialog factory published under OBJID_WpfDialogFactory. It has no state: every operation forwards to
// the dialog manager singleton, so any number of accessors reach the one manager.
class CWpfDialogFactoryAccessor final : public ITevWpfDialogFactory {
public:
    bool RegisterWpfDialog(const GUID& dialog, const wchar_t* assembly, const wchar_t* className) override;
    IKorvaneWpfDialogNativeController* CreateWpfDialog(const wchar_t* assembly,
                                                       const wchar_t* className) override;
    IKorvaneWpfDialogNativeController* CreateWpfDialog(const GUID& dialog) override;
    IKorvaneWpfDialogNativeController* CreateWpfPalette(const wchar_t* assembly,
                                                        const wchar_t* className) override;
    IKorvaneWpfDialogNativeController* CreateWpfPalette(const GUID& palette) override;
    IKorvaneWpfDialogNativeController* GetWeakControllerForTopDialog() override;
    bool IsAnyWpfDialogActive() const override;
    bool IsAnyWpfDialogCreated() const override;
    bool IsWpfInModalState() const override;
    bool GetActiveDialogWantsKeyboardMsg(unsigned int virtualKey) override;
    bool AnyWpfControlWantsKeyMsgs() const override;
    bool IsMFCConversionToWPFTurnedOn() const override;
    bool IsWinFormsConversionToWPFTurnedOn() const override;
    CommonControlsInitInfoNative*
    CreateInitInfoFromRUXDocument(const CRUX_DocumentWrapper& document) const override;
    void DoOldDialogCallbackInWorkerThread(void (*handler)(const wchar_t*),
                                           IKorvaneWpfDialogNativeController* controller,
                                           bool lockDocumentArrays) override;
    void DoOldDialogCallbackInWorkerThread(boost::function<void(std::wstring)> handler,
                                           IKorvaneWpfDialogNativeController* controller,
                                           bool lockDocumentArrays) override;
    void DoCallbackInGuiThread(void (*callback)(void*), void* data) override;
    bool IsKorvaneCloseAllowedByDFW() const override;
    void PerfCounter_Start(const wchar_t* section, bool distributed) const override;
    void PerfCounter_Stop(const wchar_t* section, bool distributed) const override;
    HWND GetMainAppHwnd() const override;
};
