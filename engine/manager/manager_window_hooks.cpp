#include "engine/manager/manager_window_hooks.h"

#include "controls/menus/numbered_context_menu.h"
#include "engine/manager/c_wpf_dialogs_manager.h"
#include "engine/manager/mask_item_queries.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "include/formloom/korwen_types.h"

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

double ManagerMaskWindowHooks::GetItemValue(CTevMaskeWpfWindow&, QWidget& control) {
    return MaskItemQueries::GetItemValue(&control, KorWenState::Value);
}

QString ManagerMaskWindowHooks::GetItemText(CTevMaskeWpfWindow&, QWidget& control) {
    return MaskItemQueries::GetItemText(&control, KorWenState::Text);
}

bool ManagerMaskWindowHooks::ShowContextMenu(CTevMaskeWpfWindow& window, ContextMenu_t* menuData) {
    // The menu waits in a loop of its own; nothing it raises may cross back into the caller's.
    try {
        return NumberedContextMenu::ShowHostMenu(&window, menuData);
    } catch (...) {
        return false;
    }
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
