#pragma once

// Internal to the mask window's sources: the window's private state.

#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/dialog_specific_log.h"
#include "engine/windows/logical_tree_node_cache.h"
#include "engine/windows/mask_action_queue.h"
#include "include/formloom/korwen_dlg_item_template.h"

#include "platform/ui/dispatcher.h"
#include "platform/ui/panel.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

namespace KorvaneWpfControls {

struct CTevMaskeWpfWindow::Private {
    CTevMaskeWpfWindow* self = nullptr;
    WpfControlInitObjectPtr initObject = std::make_shared<const WpfControlInitObject>();
    std::vector<KORWEN_DlgItemTemplate> items;
    std::shared_ptr<MaskActionQueue> queue;
    std::atomic<unsigned> threadId{0};
    std::atomic<bool> runInGuiThread{false};
    std::vector<QPointer<QObject>> controls;
    bool processing = false;
    int titleTextId = 0;
    QPointer<QAbstractButton> sonderButton;
    QPointer<ui::Panel> canvas;
    std::unique_ptr<ui::Panel> ownedCanvas; // until the canvas becomes the content
    DialogRuntimeSettings* settings = nullptr;
    std::unique_ptr<DialogSpecificLog> log;
    std::unique_ptr<LogicalTreeNodeCache> cache;
    bool createdFromXaml = true;
    bool countedVisible = false;
    QElapsedTimer loadTimer;
    double loadDuration = 0;

    // Gives the window's context to every consumer below it, depth first.
    void BroadcastInitObject(ui::FrameworkElement* element);
    // The first panel below the window, depth first.
    ui::Panel* FirstPanelBelow(ui::FrameworkElement* element) const;
};

// Runs `f` on the window's thread and returns its result; the calling thread waits.
template <class F> inline auto CTevMaskeWpfWindow::OnGuiThread(F&& f) const {
    using R = decltype(f());
    if (QThread::currentThread() == thread())
        return f();
    ui::Dispatcher* dispatcher = ui::Dispatcher::FromThread(thread());
    if constexpr (std::is_void_v<R>) {
        if (dispatcher)
            dispatcher->Invoke(std::forward<F>(f), ui::DispatcherPriority::Send);
    } else {
        R result{};
        if (dispatcher)
            dispatcher->Invoke([&] { result = f(); }, ui::DispatcherPriority::Send);
        return result;
    }
}

} // namespace KorvaneWpfControls
