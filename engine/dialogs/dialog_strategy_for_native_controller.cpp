#include "engine/dialogs/dialog_strategy_for_native_controller.h"

#include "engine/windows/korvane_dialog.h"
#include "include/tevkor/vpanes.h"
#include "platform/runtime/exceptions.h"
#include "platform/win/window_handles.h"

#include <QApplication>
#include <QPointer>

using KorvaneWpfControls::IKorvaneWpfDialog;
using KorvaneWpfControls::KorvaneDialog;

struct DialogStrategyForNativeController::Private {
    IKorvaneWpfDialog* functionality = nullptr;
    QPointer<ui::Window> window;

    KorvaneDialog* Framework() const { return qobject_cast<KorvaneDialog*>(window.data()); }

    // Makes `owner` the window's owner, as a widget when it stands for one and as a handle in any case.
    void SetOwner(HWND owner) {
        if (QWidget* widget = win::WidgetFromWindow(owner); widget && widget != window)
            window->SetOwner(widget);
        win::SetWindowOwner(win::CreateWindowForWidget(window), owner);
    }
};

DialogStrategyForNativeController::DialogStrategyForNativeController() : d(std::make_unique<Private>()) {}

DialogStrategyForNativeController::~DialogStrategyForNativeController() = default;

void DialogStrategyForNativeController::Init(IKorvaneWpfDialog* functionality, QObject* presentation) {
    d->functionality = functionality;
    d->window = qobject_cast<ui::Window*>(presentation);
}

HWND DialogStrategyForNativeController::GetHWND() {
    if (KorvaneDialog* dialog = d->Framework())
        return dialog->Win32Handle();
    return d->window ? win::WindowFromWidget(d->window) : nullptr;
}

ui::Window* DialogStrategyForNativeController::GetDialogWindow() {
    return d->window;
}

VQ_Nullable<bool> DialogStrategyForNativeController::ShowModal(HWND owner) {
    if (!d->window)
        return {};
    d->SetOwner(owner);
    auto& views = ViewPanes::VPanesCallbackCenter::Instance();
    views.FireEvent<ViewPanes::ModalDialogStarts>();
    VQ_Nullable<bool> result;
    try {
        if (const std::optional<bool> dialogResult = d->window->ShowDialog())
            result = *dialogResult;
    } catch (...) {
        // A dialog that could not run modal has no result; the views resume all the same.
    }
    views.FireEvent<ViewPanes::ModalDialogEnded>();
    return result;
}

bool DialogStrategyForNativeController::Show(HWND owner, WpfDialogNativeControllerOptions* /*options*/) {
    if (!d->window)
        return false;
    try {
        // Creating the handle first gives the owner to a window not yet shown. A top-level window here is a
        // popup of its owner already, so no style bit is needed.
        d->SetOwner(owner);
        d->window->Show();
    } catch (const runtime::InvalidOperationException&) {
        return false;
    } catch (const runtime::ArgumentException&) {
        return false;
    }
    return true;
}

bool DialogStrategyForNativeController::Hide() {
    if (!d->functionality && !d->window)
        return false;
    if (d->window)
        d->window->Hide();
    return true;
}

bool DialogStrategyForNativeController::Close() {
    KorvaneDialog* dialog = d->Framework();
    if (!dialog || dialog->IsClosing())
        return false;
    dialog->Close();
    return true;
}

bool DialogStrategyForNativeController::UpdatePersistencyOnDemand() {
    return true;
}

void DialogStrategyForNativeController::Enable(bool enable) {
    if (KorvaneDialog* dialog = d->Framework())
        dialog->EnableWindow(enable);
}

bool DialogStrategyForNativeController::IsFocusInside() {
    if (!d->window)
        return false;
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == d->window || d->window->isAncestorOf(focus));
}

void DialogStrategyForNativeController::SetFocus() {
    if (d->window)
        d->window->setFocus();
}
