// The dialog manager's operations that this room implements, installed when Formloom is loaded: creation
// by GUID and by names, the weak controller of the top window, the state queries and the document record.

#include "engine/dialogs/dialog_creation.h"
#include "engine/dialogs/dialog_native_controller.h"
#include "engine/dialogs/well_known_dialogs.h"
#include "engine/manager/c_wpf_dialogs_manager.h"
#include "engine/startup/gui_thread_task.h"
#include "engine/windows/cwpf_window_helper.h"
#include "engine/windows/i_tev_maske_window.h"
#include "engine/windows/korvane_dialog.h"
#include "include/formloom/common_controls_init_info_native.h"
#include "include/tevkor/document_core.h"
#include "include/tevkor/gui_dispatch.h"
#include "services/focus/keyboard_focus_tracker.h"

#include <QString>

#include <exception>

using KorvaneWpfControls::KorvaneDialog;

namespace {

// The shared-unlock kind the by-name creation holds while the GUI thread creates the dialog.
constexpr int kUnlockSharedForCreation = 4;

QString Text(const wchar_t* text) {
    return text ? QString::fromWCharArray(text) : QString();
}

// Runs a creation on the GUI thread; an exception there is reported and leaves the result null.
template <class Create> IKorvaneWpfDialogNativeController* Reported(const char* where, Create&& create) {
    try {
        return create().release();
    } catch (...) {
        gui_channel::ReportTaskException(where, std::current_exception());
        return nullptr;
    }
}

// The dialog registered for the GUID, created and wrapped; null when none is registered.
std::unique_ptr<DialogNativeController> checkForRegisteredDlgController(const CWPFDialogsManager& manager,
                                                                        const GUID& id) {
    const auto registered = manager.FindRegisteredDialog(id);
    if (!registered)
        return nullptr;
    return createDialogFromNames(QString::fromStdWString(registered->first),
                                 QString::fromStdWString(registered->second));
}

void CreateByGuidOnGui(CWPFDialogsManager& manager, const ChannelPayload<eCreateWpfDialog>& payload) {
    const GUID& id = payload.get<0>();
    IKorvaneWpfDialogNativeController*& result = payload.get<1>();
    result = Reported("CreateWpfDialog", [&] {
        // A GUID of the host's table is final, whether or not its class can be created.
        if (const std::optional<WellKnownDialogs::Entry> known = WellKnownDialogs::Find(id))
            return createDialogFromNames(known->assembly, known->className);
        return checkForRegisteredDlgController(manager, id);
    });
}

void CreateByNamesOnGui(CWPFDialogsManager&, const ChannelPayload<eCreateWpfDialog_Direct>& payload) {
    const wchar_t* assembly = payload.get<0>();
    const wchar_t* className = payload.get<1>();
    IKorvaneWpfDialogNativeController*& result = payload.get<2>();
    result =
        Reported("CreateWpfDialog", [&] { return createDialogFromNames(Text(assembly), Text(className)); });
}

void WeakControllerForTopOnGui(CWPFDialogsManager&,
                               const ChannelPayload<eGetWeakControllerForTopDialog>& payload) {
    IKorvaneWpfDialogNativeController*& result = payload.get<0>();
    result = Reported("GetWeakControllerForTopDialog", [] {
        KorvaneWpfControls::ITevMaskeWindow* top =
            KorvaneWpfControls::CWPFWindowHelper::instance().GetTopWindow();
        return top ? createDialogNativeController(&top->Dialog(), true)
                   : std::unique_ptr<DialogNativeController>();
    });
}

bool ActiveDialogWantsKey(unsigned int virtualKey) {
    // The active dialog is a GUI-thread object; its answer is asked there.
    bool wants = true;
    const auto ask = [&] {
        if (KorvaneWpfControls::IKorvaneWpfDialog* active = KorvaneDialog::GetActiveInstance())
            wants = active->WantsKeyboardMsgWhenModeless(virtualKey);
    };
    IGuiDispatcherService* service = GetGuiDispatcherService();
    if (!KorvaneDialog::GetActiveInstanceHandle() || !service)
        return true;
    service->InvokeSync(
        ask, boost::source_location("CWPFDialogsManager", __LINE__, "GetActiveDialogWantsKeyboardMsg"));
    return wants;
}

CommonControlsInitInfoNative* InitInfoFromDocument(const CRUX_DocumentWrapper& document) {
    auto* info = new CommonControlsInitInfoNative();
    ArrayData* arrays = document.pGetArrayData();
    info->ptrArrayData = arrays;
    info->DocId = document.GetDocumentID();
    info->Stw = arrays ? arrays->holeArraySetting_STW() : nullptr;
    return info;
}

struct InstallHooks {
    InstallHooks() {
        CWPFDialogsManager::InstallEventHandler<eCreateWpfDialog>(&CreateByGuidOnGui);
        CWPFDialogsManager::InstallEventHandler<eCreateWpfDialog_Direct>(&CreateByNamesOnGui);
        CWPFDialogsManager::InstallEventHandler<eGetWeakControllerForTopDialog>(&WeakControllerForTopOnGui);
        CWPFDialogsManager::FactoryHooks& hooks = CWPFDialogsManager::Hooks();
        hooks.CreateByNames = [](CWPFDialogsManager& manager, const wchar_t* assembly,
                                 const wchar_t* className) {
            // The GUI thread may use the document while this thread waits for the creation.
            ArrayWriteUnlockGuardLockShared unlock(kUnlockSharedForCreation);
            return manager.FireCreateByNames(assembly, className);
        };
        hooks.IsAnyWpfDialogActive = &KorvaneDialog::IsAnyInstanceActive;
        hooks.IsAnyWpfDialogCreated = &KorvaneDialog::IsAnyInstanceCreated;
        hooks.IsWpfInModalState = &KorvaneDialog::IsWpfInModalState;
        hooks.GetActiveDialogWantsKeyboardMsg = &ActiveDialogWantsKey;
        hooks.AnyWpfControlWantsKeyMsgs = &WpfGuiHelpers::KeyboardFocusTracker::AnyWpfControlWantsKeyMsgs;
        hooks.CreateInitInfoFromRUXDocument = &InitInfoFromDocument;
    }
};

const InstallHooks s_installHooks;

} // namespace
