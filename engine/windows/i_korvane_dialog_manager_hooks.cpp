#include "engine/windows/i_korvane_dialog_manager_hooks.h"
#include "engine/windows/i_korvane_wpf_dialog.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <atomic>

namespace KorvaneWpfControls {

namespace {

std::atomic<IKorvaneDialogManagerHooks*> g_installed{nullptr};

bool CanTakeFocus(const QWidget* w) {
    return w && w->window()->isActiveWindow() && w->isVisible() && w->isEnabled() &&
           w->focusPolicy() != Qt::NoFocus;
}

void TryFocus(const QPointer<QWidget>& element) {
    if (!element)
        return;
    element->setFocus(Qt::OtherFocusReason);
    if (element->hasFocus() || !CanTakeFocus(element))
        return;
    // Idle: after everything the event loop already holds.
    QTimer::singleShot(0, element, [element] { TryFocus(element); });
}

} // namespace

IKorvaneWpfDialog::~IKorvaneWpfDialog() = default;
IKorvaneDialogManagerHooks::~IKorvaneDialogManagerHooks() = default;

void IKorvaneDialogManagerHooks::PushKorvaneMessagesTarget(HWND) {}
void IKorvaneDialogManagerHooks::PopKorvaneMessagesTarget() {}
void IKorvaneDialogManagerHooks::BeginTimingBlock(const wchar_t*) {}
void IKorvaneDialogManagerHooks::EndTimingBlock(const wchar_t*) {}

void IKorvaneDialogManagerHooks::SetKeyboardFocusWithRetry(QWidget* element) {
    TryFocus(element);
}

IKorvaneDialogManagerHooks& IKorvaneDialogManagerHooks::Current() {
    static IKorvaneDialogManagerHooks defaults;
    IKorvaneDialogManagerHooks* hooks = g_installed.load();
    return hooks ? *hooks : defaults;
}

void IKorvaneDialogManagerHooks::Install(IKorvaneDialogManagerHooks* hooks) {
    g_installed.store(hooks);
}

} // namespace KorvaneWpfControls
