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
    WpfControlInitObjectPtr m_InitObject = std::make_shared<const WpfControlInitObject>();
    std::vector<KORWEN_DlgItemTemplate> m_pItemsDataToInitialize;
    // Static items in arrival order, put in front of the pending list, last first, when it is asked for:
    // inserting each at the front as it arrives would move the whole list every time.
    std::vector<KORWEN_DlgItemTemplate> m_pendingStatics;
    // The action queue with the idle event and the mask-id copy native threads read.
    std::shared_ptr<MaskActionQueue> m_pLastActionDataQueue;
    std::atomic<unsigned> m_ZmaskeThreadId{0};
    std::atomic<bool> runInGuiThread{false};
    std::vector<QPointer<QObject>> m_ControlsCollection;
    bool m_IsProcessingDlgItems = false;
    int m_TitleTextId = 0;
    QPointer<QAbstractButton> m_pOldDialogSonderButton;
    QPointer<ui::Panel> canvas;
    std::unique_ptr<ui::Panel> ownedCanvas; // until the canvas becomes the content
    std::unique_ptr<DialogSpecificLog> m_pDialogSpecificLog;
    std::unique_ptr<LogicalTreeNodeCache> m_LogicalTreeNodeCache;
    bool m_IsCreatedFromXaml = true;
    bool countedVisible = false;
    QElapsedTimer loadTimer;
    double loadDuration = 0;

    // Gives the window's context to every consumer below it, depth first.
    void broadcastWpfControlInitObject(ui::FrameworkElement* element);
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
