#include "engine/manager/manager_window_hooks.h"

#include "engine/manager/c_wpf_dialogs_manager.h"
#include "engine/windows/ctev_maske_wpf_window.h"

namespace KorvaneWpfControls {

namespace {

constexpr bool kDistributed = true;

// Installed for the life of the library.
struct Installer {
    ManagerMaskWindowHooks mask;
    ManagerDialogHooks dialog;
    Installer() {
        IMaskWindowHooks::Install(&mask);
        IKorvaneDialogManagerHooks::Install(&dialog);
    }
    ~Installer() {
        IMaskWindowHooks::Install(nullptr);
        IKorvaneDialogManagerHooks::Install(nullptr);
    }
};
const Installer g_installer;

} // namespace

bool ManagerMaskWindowHooks::IsWindowDestroyRequested() {
    return CWPFDialogsManager::instance()->IsWindowDestroyRequested();
}

bool ManagerMaskWindowHooks::ShowMaskWindow(CTevMaskeWpfWindow& window, HWND owner) {
    return CWPFDialogsManager::instance()->_showModalWpfWindow(&window, owner);
}

SonderButtonRecord& ManagerMaskWindowHooks::SonderButtonInfo() {
    return CWPFDialogsManager::instance()->SonderButtonInfo();
}

void ManagerDialogHooks::PushKorvaneMessagesTarget(HWND window) {
    CWPFDialogsManager::instance()->PushKorvaneMessagesTarget(window);
}

void ManagerDialogHooks::PopKorvaneMessagesTarget() {
    CWPFDialogsManager::instance()->PopKorvaneMessagesTarget();
}

void ManagerDialogHooks::BeginTimingBlock(const wchar_t* section) {
    CWPFDialogsManager::instance()->PerfCounter_Start(section, kDistributed);
}

void ManagerDialogHooks::EndTimingBlock(const wchar_t* section) {
    CWPFDialogsManager::instance()->PerfCounter_Stop(section, kDistributed);
}

} // namespace KorvaneWpfControls
