/*
 * Keeps one controller pointer, one callback and one arming flag for the process, and runs the
 * callback only when these are set together. The accessor's methods forward to this shared
 * instance, so the host's requests and the palette's registration meet here. Arming and
 * registering may come in either order, because a call that finds one of them missing leaves the
 * flag as it was.
 */
#include "services/focus/focus_distributor.h"
#include "services/focus/focus_distributor_accessor.h"

#include "include/formloom/interface_manager.h"
#include "include/formloom/object_ids.h"

namespace WpfGuiHelpers {

namespace {
// Publishes the accessor for the host for as long as the library is loaded.
VQ_InterfaceManager::CObjFactory<FocusDistributorAccessor, OBJID_FocusDistributor>
    FocusDistributorAccessor_Factory;
} // namespace

FocusDistributor& FocusDistributor::Instance() {
    static FocusDistributor* instance = new FocusDistributor; // lives as long as the process
    return *instance;
}

void FocusDistributor::Register(const void* controller, std::function<void()> setFocus) {
    m_controller = controller;
    m_setFocus = controller ? std::move(setFocus) : std::function<void()>();
}

void FocusDistributor::UnregisterFocusForLibrariesPalettes() {
    Register(nullptr, {});
}

void FocusDistributor::ForgetController(const void* controller) {
    // When a newer controller has already registered, the end of an older one leaves the newer
    // registration alone.
    if (controller && controller == m_controller)
        UnregisterFocusForLibrariesPalettes();
}

void FocusDistributor::SetFocusForLibrariesPalettesOneShot() {
    m_oneShot = true;
}

bool FocusDistributor::InvokeSetFocus() {
    if (!m_controller || !m_oneShot || !m_setFocus)
        return false;
    // Cleared before the callback runs, so a nested InvokeSetFocus returns false unless something
    // has armed it again.
    m_oneShot = false;
    const std::function<void()> setFocus = m_setFocus; // the call may unregister
    setFocus();
    return true;
}

bool FocusDistributorAccessor::SetFocus() {
    return FocusDistributor::Instance().InvokeSetFocus();
}

void FocusDistributorAccessor::SetFocusForLibrariesPalettesOneShot() {
    FocusDistributor::Instance().SetFocusForLibrariesPalettesOneShot();
}

} // namespace WpfGuiHelpers
