#include "engine/dialogs/wpf_dialog_factory_accessor.h"

#include "engine/manager/c_wpf_dialogs_manager.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/object_ids.h"

namespace {
// Publishes the accessor with the host's interface manager while Formloom is loaded.
VQ_InterfaceManager::CObjFactory<CWpfDialogFactoryAccessor, OBJID_WpfDialogFactory>
    CWpfDialogFactoryAccessor_Factory;

CWPFDialogsManager& Manager() {
    return *CWPFDialogsManager::instance();
}
} // namespace

bool CWpfDialogFactoryAccessor::RegisterWpfDialog(const GUID& dialog, const wchar_t* assembly,
                                                  const wchar_t* className) {
    return Manager().RegisterWpfDialog(dialog, assembly, className);
}

IKorvaneWpfDialogNativeController* CWpfDialogFactoryAccessor::CreateWpfDialog(const wchar_t* assembly,
                                                                              const wchar_t* className) {
    return Manager().CreateWpfDialog(assembly, className);
}

IKorvaneWpfDialogNativeController* CWpfDialogFactoryAccessor::CreateWpfDialog(const GUID& dialog) {
    return Manager().CreateWpfDialog(dialog);
}

IKorvaneWpfDialogNativeController* CWpfDialogFactoryAccessor::CreateWpfPalette(const wchar_t* assembly,
                                                                               const wchar_t* className) {
    return Manager().CreateWpfPalette(assembly, className);
}

IKorvaneWpfDialogNativeController* CWpfDialogFactoryAccessor::CreateWpfPalette(const GUID& palette) {
    return Manager().CreateWpfPalette(palette);
}

IKorvaneWpfDialogNativeController* CWpfDialogFactoryAccessor::GetWeakControllerForTopDialog() {
    return Manager().GetWeakControllerForTopDialog();
}

bool CWpfDialogFactoryAccessor::IsAnyWpfDialogActive() const {
    return Manager().IsAnyWpfDialogActive();
}

bool CWpfDialogFactoryAccessor::IsAnyWpfDialogCreated() const {
    return Manager().IsAnyWpfDialogCreated();
}

bool CWpfDialogFactoryAccessor::IsWpfInModalState() const {
    return Manager().IsWpfInModalState();
}

bool CWpfDialogFactoryAccessor::GetActiveDialogWantsKeyboardMsg(unsigned int virtualKey) {
    return Manager().GetActiveDialogWantsKeyboardMsg(virtualKey);
}

bool CWpfDialogFactoryAccessor::AnyWpfControlWantsKeyMsgs() const {
    return Manager().AnyWpfControlWantsKeyMsgs();
}

bool CWpfDialogFactoryAccessor::IsMFCConversionToWPFTurnedOn() const {
    return Manager().IsMFCConversionToWPFTurnedOn();
}

bool CWpfDialogFactoryAccessor::IsWinFormsConversionToWPFTurnedOn() const {
    return Manager().IsWinFormsConversionToWPFTurnedOn();
}

CommonControlsInitInfoNative*
CWpfDialogFactoryAccessor::CreateInitInfoFromRUXDocument(const CRUX_DocumentWrapper& document) const {
    return Manager().CreateInitInfoFromRUXDocument(document);
}

void CWpfDialogFactoryAccessor::DoOldDialogCallbackInWorkerThread(
    void (*handler)(const wchar_t*), IKorvaneWpfDialogNativeController* controller, bool lockDocumentArrays) {
    Manager().DoOldDialogCallbackInWorkerThread(handler, controller, lockDocumentArrays);
}

void CWpfDialogFactoryAccessor::DoOldDialogCallbackInWorkerThread(
    boost::function<void(std::wstring)> handler, IKorvaneWpfDialogNativeController* controller,
    bool lockDocumentArrays) {
    Manager().DoOldDialogCallbackInWorkerThread(std::move(handler), controller, lockDocumentArrays);
}

void CWpfDialogFactoryAccessor::DoCallbackInGuiThread(void (*callback)(void*), void* data) {
    Manager().DoCallbackInGuiThread(callback, data);
}

bool CWpfDialogFactoryAccessor::IsKorvaneCloseAllowedByDFW() const {
    return Manager().IsKorvaneCloseAllowedByDFW();
}

void CWpfDialogFactoryAccessor::PerfCounter_Start(const wchar_t* section, bool distributed) const {
    Manager().PerfCounter_Start(section, distributed);
}

void CWpfDialogFactoryAccessor::PerfCounter_Stop(const wchar_t* section, bool distributed) const {
    Manager().PerfCounter_Stop(section, distributed);
}

HWND CWpfDialogFactoryAccessor::GetMainAppHwnd() const {
    return Manager().GetMainAppHwnd();
}
