/*
 * Keeps one process-wide pointer to the mask window hooks and supplies the behaviour that serves
 * while none is installed. Callers go through Current(), which picks the installed object or the
 * shared default one. Apart from showing a window, handing item records on to UpdateControl and
 * keeping a button record, the defaults do nothing and give a fixed answer.
 */
#include "engine/windows/i_mask_window_hooks.h"
#include "engine/windows/ctev_maske_wpf_window.h"

#include "include/formloom/korwen_dlg_item_template.h"

#include "platform/win/window_handles.h"

#include <QPointer>
#include <QTimer>

#include <atomic>

namespace KorvaneWpfControls {

namespace {

std::atomic<IMaskWindowHooks*> g_hooks{nullptr};

IMaskWindowHooks& Defaults() {
    // Built on first use, so Current() also works while other static objects are still being
    // initialised.
    static IMaskWindowHooks defaults;
    return defaults;
}

} // namespace

IMaskWindowHooks::~IMaskWindowHooks() = default;

bool IMaskWindowHooks::IsWindowDestroyRequested() {
    return false;
}

bool IMaskWindowHooks::ShowMaskWindow(CTevMaskeWpfWindow& window, HWND owner) {
    if (!owner || !win::IsWindow(owner))
        return false;
    if (window.isVisible())
        return true; // displayed again while it shows: nothing to do
    // Re-parenting a window resets it, so only a real change of the owning widget does it.
    if (QWidget* ownerWidget = win::WidgetFromWindow(owner); ownerWidget && ownerWidget != window.Owner())
        window.SetOwner(ownerWidget);
    if (window.RunDialogInGuiThread()) {
        // The native handle exists only once the window was shown, so the native owner is set
        // after Show().
        window.Show();
        win::SetWindowOwner(window.Win32Handle(), owner);
    } else {
        // ShowDialog() returns only when the mask closes, which is too late to set the owner. The
        // zero timer fires inside the modal loop instead, and the guarded pointer covers a window
        // that is gone by then.
        QPointer<CTevMaskeWpfWindow> self = &window;
        QTimer::singleShot(0, &window, [self, owner] {
            if (self)
                win::SetWindowOwner(self->Win32Handle(), owner);
        });
        window.ShowDialog();
    }
    return true;
}

SonderButtonRecord& IMaskWindowHooks::SonderButtonInfo() {
    static SonderButtonRecord record;
    return record;
}

QWidget* IMaskWindowHooks::LoadWindowFromCompiledBaml(int, int, int) {
    return nullptr;
}

QWidget* IMaskWindowHooks::LoadWindowFromXaml(int, int, int) {
    return nullptr;
}

void IMaskWindowHooks::ProcessDlgItemsPassedIn(CTevMaskeWpfWindow& window, bool) {
    std::vector<KORWEN_DlgItemTemplate> items;
    // Emptying the list first applies each record once; a record added during an update lands in
    // the fresh list and waits for the next call.
    std::swap(items, window.PendingItems());
    for (const KORWEN_DlgItemTemplate& item : items)
        UpdateControl(window, item);
}

void IMaskWindowHooks::CreateControl(CTevMaskeWpfWindow& window, const KORWEN_DlgItemTemplate& item) {
    // UpdateControl is virtual, so an implementation overriding just that one receives new records
    // too.
    UpdateControl(window, item);
}

void IMaskWindowHooks::UpdateControl(CTevMaskeWpfWindow&, const KORWEN_DlgItemTemplate&) {}

double IMaskWindowHooks::GetItemValue(CTevMaskeWpfWindow&, QWidget&) {
    return 0.0;
}

QString IMaskWindowHooks::GetItemText(CTevMaskeWpfWindow&, QWidget&) {
    return QString();
}

bool IMaskWindowHooks::Describe(QObject*, QEvent*, KORWEN_TransferActionData&) {
    return true;
}

bool IMaskWindowHooks::CompleteActionRecord(CTevMaskeWpfWindow&, QObject*, int, KORWEN_TransferActionData&,
                                            ActionRect&) {
    return true;
}

void IMaskWindowHooks::HostedControlsPostInitialize(CTevMaskeWpfWindow&, QObject*) {}

bool IMaskWindowHooks::ShowContextMenu(CTevMaskeWpfWindow&, ContextMenu_t*) {
    return false;
}

QObject* IMaskWindowHooks::DialogBarButton(CTevMaskeWpfWindow&, int) {
    return nullptr;
}

IMaskWindowHooks& IMaskWindowHooks::Current() {
    IMaskWindowHooks* hooks = g_hooks.load();
    return hooks ? *hooks : Defaults();
}

void IMaskWindowHooks::Install(IMaskWindowHooks* hooks) {
    g_hooks.store(hooks);
}

} // namespace KorvaneWpfControls
