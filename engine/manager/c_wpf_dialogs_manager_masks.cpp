// The life cycle of a legacy mask as the manager drives it: creation, the window factories, the document
// context, items, display, hide, destroy, waiting for actions and the host-message target.
#include "engine/manager/c_wpf_dialogs_manager.h"
#include "engine/manager/c_wpf_dialogs_manager_private.h"

#include "engine/startup/korvane_process_state.h"
#include "engine/startup/zuvadu_settings.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/cwpf_window_helper.h"
#include "engine/windows/mask_action_queue.h"
#include "engine/windows/wpf_window_factories.h"
#include "include/tevkor/array_data.h"
#include "include/tevkor/panelset.h"
#include "include/tevkor/vpanes.h"
#include "legacy/forwarders/zuvadu_vadovezer_binder.h"
#include "platform/ui/dispatcher.h"
#include "platform/win/threads.h"
#include "platform/win/window_handles.h"
#include "services/diagnostics/exception_helper.h"
#include "services/diagnostics/perf_count_helper.h"

#include <cstdio>

using KorvaneWpfControls::CTevMaskeWpfWindow;
using KorvaneWpfControls::CWPFWindowHelper;

namespace {

// Names of the timer blocks. The first two start in CreateKorWenDialog, kXamlInit in
// HandleCreateAddedMaske once the factories have been asked for a window.
const QString kLoadXamlAndInit = QStringLiteral("Load XAML + XAML init");
const QString kWholeDialogTime = QStringLiteral("Whole dialog time");
const QString kXamlInit = QStringLiteral("XAML init");

// Null both when no window is open and when the top window is not a mask; the callers treat the
// two cases alike.
CTevMaskeWpfWindow* TopMaskWindow() {
    return dynamic_cast<CTevMaskeWpfWindow*>(CWPFWindowHelper::instance().GetTopWindow());
}

CTevMaskeWpfWindow* SpecificMaskWindow(int tb, int folge) {
    return dynamic_cast<CTevMaskeWpfWindow*>(CWPFWindowHelper::instance().GetSpecificWindow(tb, folge));
}

// Runs `call` on the thread of `window`, the caller waiting; at once when already there.
template <class F> void OnWindowThread(QWidget* window, F&& call) {
    // The window is dereferenced here, so callers check it for null first. A thread without a
    // dispatcher has nothing to hand the call to, and the call then runs on the calling thread.
    ui::Dispatcher* dispatcher = ui::Dispatcher::FromThread(window->thread());
    if (!dispatcher || dispatcher->CheckAccess())
        call();
    else
        dispatcher->Invoke(std::forward<F>(call), ui::DispatcherPriority::Send);
}

} // namespace

// --- Top-window id cache

void CWPFDialogsManager::TopWindowPropsCache::SetDialogID(int datei, int tb, int folge) {
    // The three numbers change under one lock, so a reader on another thread cannot get the tb of
    // one mask with the folge of another.
    std::lock_guard guard(m_lock);
    m_datei = datei;
    m_tb = tb;
    m_folge = folge;
}

void CWPFDialogsManager::TopWindowPropsCache::GetDialogID(int* datei, int* tb, int* folge) const {
    std::lock_guard guard(m_lock);
    // Each output is optional: a null pointer means the caller does not want that number.
    if (datei)
        *datei = m_datei;
    if (tb)
        *tb = m_tb;
    if (folge)
        *folge = m_folge;
}

CWPFDialogsManager::TopWindowPropsCache& CWPFDialogsManager::TopWindowCache() {
    return d->topWindowCache;
}

KorvaneWpfControls::SonderButtonRecord& CWPFDialogsManager::SonderButtonInfo() {
    return d->sonderButton;
}

// --- Creation

int CWPFDialogsManager::CreateKorWenDialog(HWND, int datei, int tb, int folge, void* arrayData,
                                           bool autoDestroyOnHide) {
    auto& timing = WpfGuiHelpers::PerfCountHelper::instance();
    timing.ResetAll();
    // Distributed: the mask window ends these blocks itself when its items are complete.
    timing.StartDistributed(kLoadXamlAndInit);
    timing.StartDistributed(kWholeDialogTime);

    const WpfDialogID id(datei, tb, folge);
    // The id waits here until HandleCreateAddedMaske has a window for it, or until
    // DestroyKorWenDialog discards it.
    d->idStack.push_back(id);
    d->autoDestroyOnHide = autoDestroyOnHide;
    d->topWindowCache.SetDialogID(datei, tb, folge);
    // False marks the creation as pending: it lets InitTmpKorWenDialog add its dynamic factory and
    // lets HandleCreateAddedMaske ask the factories. The list is emptied next so that factories
    // left from an earlier mask cannot build a window for this one.
    d->windowCreated = false;
    d->factories.clear();

    // Converted masks are tried only when the setting is on and the id is valid. Otherwise nothing
    // is fired here, and the window has to wait for the template that InitTmpKorWenDialog brings.
    if (getZuvaduVadovezerDebugIntValue(ZuvaduSetting::WPFFromXAML) != 0 && id.IsIdentificationValid()) {
        d->factories.push_back(std::make_shared<KorvaneWpfControls::WpfWindowFactoryFromCompiledBaml>(id));
        d->factories.push_back(std::make_shared<KorvaneWpfControls::WpfWindowFactoryFromXaml>(id));
        // Null and 0 stand for "no settings" and "no document"; they stay so when there is no
        // array data or it has no document resources.
        double* settings = nullptr;
        int documentId = 0;
        if (const auto* data = static_cast<const ArrayData*>(arrayData)) {
            settings = data->holeArraySetting_STW();
            if (const KorvnDocumentResources* resources = data->getKorvnDocumentResource())
                documentId = resources->getDocumentID();
        }
        // No size or title is known at this point, hence the zeros and nulls. If this yields no
        // window, the creation stays pending and the template call gets its turn.
        FireCreateAddedMaske(0, 0, nullptr, 0, settings, documentId, arrayData, nullptr);
    }
    // The result is 1 whether or not a window was produced.
    return 1;
}

int CWPFDialogsManager::InitTmpKorWenDialog(KORWEN_DlgTemplate* dialogTemplate, double* settings,
                                            int documentId, void* arrayData, void* redrawCallback) {
    // Without a template there is nothing to build a window from: the mask stays as it is.
    if (!dialogTemplate)
        return 1;
    const KORWEN_DlgTemplate& t = *dialogTemplate;
    // The dynamic factory is added only while a created mask still lacks its window. It goes
    // behind the compiled and XAML factories, if those were queued, and uses the newest waiting
    // id.
    if (!d->idStack.empty() && !d->windowCreated) {
        d->factories.push_back(std::make_shared<KorvaneWpfControls::WpfWindowFactoryDynamically>(
            d->idStack.back(), t.cx, t.cy, t.Title, t.TitleTextNumber, t.RuntimeSettings));
    }
    // Fired even when the window already exists: the handler then builds nothing and only passes
    // the document context on to it.
    FireCreateAddedMaske(t.cx, t.cy, t.Title, t.TitleTextNumber, settings, documentId, arrayData,
                         redrawCallback);
    return 1;
}

void CWPFDialogsManager::HandleCreateAddedMaske(const ChannelPayload<3>& payload) {
    if (!d->windowCreated) {
        CTevMaskeWpfWindow* window =
            KorvaneWpfControls::ITevMaskeWpfWindowFactory::FirstMaskWindow(d->factories);
        if (window) {
            CWPFWindowHelper::instance().Push(window);
            d->windowCreated = true;
            // The id is taken off only on success. After a failure it stays at the back, where
            // InitTmpKorWenDialog reads it for the dynamic factory.
            if (!d->idStack.empty())
                d->idStack.pop_back();
        }
        WpfGuiHelpers::PerfCountHelper::instance().StartDistributed(kXamlInit);
        // Leaving before the clear below keeps the factories for a second try. With a valid id,
        // CreateKorWenDialog queues two; if neither gives a window, the template adds a third and
        // the next event asks again with all three.
        if (!window)
            return;
    }
    d->factories.clear();
    CTevMaskeWpfWindow* top = TopMaskWindow();
    if (!top)
        return;
    double* settings = payload.get<4>();
    const int documentId = payload.get<5>();
    void* arrayData = payload.get<6>();
    void* redraw = payload.get<7>();
    // An entirely empty context is not passed on, so an event carrying null, 0, null and null does
    // not touch what the window was given before.
    if (settings || documentId != 0 || arrayData || redraw)
        top->SetHostedControlInitInfo(settings, documentId, arrayData, redraw);
}

int CWPFDialogsManager::AddItemTmpKorWenDialog(KORWEN_DlgItemTemplate* item) {
    CTevMaskeWpfWindow* top = TopMaskWindow();
    // 0 tells the host that no mask window is on top to take the item.
    return top ? top->AddItemTmpKorWenDialog(item) : 0;
}

void CWPFDialogsManager::AddDialogItemsCompleted() {
    if (CTevMaskeWpfWindow* top = TopMaskWindow())
        top->AddDialogItemsCompleted();
}

void CWPFDialogsManager::FlushSetItemStateCallsCached(const KorWenItemRecordList& items) {
    if (CTevMaskeWpfWindow* top = TopMaskWindow())
        top->FlushSetItemStateCallsCached(items);
}

// --- Display, hide, destroy

int CWPFDialogsManager::DisplayKorWenDialog(int tb, int folge) {
    CTevMaskeWpfWindow* window = SpecificMaskWindow(tb, folge);
    if (!window)
        return 0;
    window->ShowModalAddedMaskeAsync();
    // Once displayed, the mask is no longer the one being created. With zeros in the cache,
    // IsMainDialogArrayResourceUsed asks through its event instead of using the stored id.
    d->topWindowCache.SetDialogID(0, 0, 0);
    return 1;
}

// Returns whether the window was shown, not how the user closed it. Called from a foreign thread,
// it calls itself again on the window's thread and waits for that result.
bool CWPFDialogsManager::_showModalWpfWindow(QWidget* window, HWND owner) {
    if (!window)
        return false;
    ui::Dispatcher* dispatcher = ui::Dispatcher::FromThread(window->thread());
    if (dispatcher && !dispatcher->CheckAccess()) {
        bool result = false;
        // The window can be deleted before its thread gets to the call; the guard is then null and
        // the result stays false. Capturing the locals by reference works because Invoke returns
        // only after the call has run.
        QPointer<QWidget> guarded = window;
        dispatcher->Invoke([&] { result = guarded && _showModalWpfWindow(guarded, owner); },
                           ui::DispatcherPriority::Send);
        return result;
    }
    // Without a live owner window nothing is shown.
    if (!owner || !win::IsWindow(owner))
        return false;
    auto* frame = dynamic_cast<ui::Window*>(window);
    if (!frame)
        return false;
    // Re-parenting hides a widget, so a window that already has this owner keeps it as it is.
    QWidget* ownerWidget = win::WidgetFromWindow(owner);
    if (frame->Owner() != ownerWidget)
        frame->SetOwner(ownerWidget);
    // Owned by the handle too, so the mask goes with its owner and a thread waiting on it returns.
    win::SetWindowOwner(win::CreateWindowForWidget(frame), owner);
    auto* mask = dynamic_cast<CTevMaskeWpfWindow*>(window);
    // A mask that runs in the GUI thread is only shown: the call returns at once, and the modal
    // start and end events below are not fired for it.
    if (mask && mask->RunDialogInGuiThread()) {
        frame->Show();
        return true;
    }
    auto& views = ViewPanes::VPanesCallbackCenter::Instance();
    // The start event needs its end event on both ways out. The catch block therefore fires
    // ModalDialogEnded before it logs and passes the exception on.
    views.FireEvent<ViewPanes::ModalDialogStarts>();
    try {
        frame->ShowDialog();
    } catch (...) {
        views.FireEvent<ViewPanes::ModalDialogEnded>();
        const QString text = QString::fromLatin1(window->metaObject()->className()) + QStringLiteral(": ") +
                             window->windowTitle();
        std::fprintf(stdout, "_showModalWpfWindow: %s\n", text.toLocal8Bit().constData());
        WpfGuiHelpers::ExceptionHelper::IterateExceptions(std::current_exception(), true, false);
        throw;
    }
    views.FireEvent<ViewPanes::ModalDialogEnded>();
    return true;
}

void CWPFDialogsManager::_hideTevWpfWindow(KorvaneWpfControls::KorvaneDialog* dialog) {
    if (!dialog)
        return;
    // Only the active dialog gives the message target back. This is asked before Hide, because
    // hiding can change which window is active.
    if (dialog->IsActive())
        PopKorvaneMessagesTarget();
    dialog->Hide();
}

int CWPFDialogsManager::HideKorWenDialog(int tb, int folge) {
    CTevMaskeWpfWindow* window = SpecificMaskWindow(tb, folge);
    if (!window)
        return 0;
    // The window may be closed while the call waits for its thread, so the pointer is tested again
    // there.
    QPointer<CTevMaskeWpfWindow> guarded = window;
    OnWindowThread(window, [&] {
        if (guarded)
            _hideTevWpfWindow(guarded);
    });
    // The binder is asked to delete the mask only after the hide has finished. The flag counts for
    // one hide; RestoreAutoDestroyOnHideForTopWindow sets it again.
    if (d->autoDestroyOnHide)
        CZuvaduVadovezerBinder::instance().Hostcore_DeleteWinMaske(tb, folge);
    d->autoDestroyOnHide = false;
    return 1;
}

int CWPFDialogsManager::DestroyKorWenDialog(int tb, int folge) {
    if (CTevMaskeWpfWindow* top = TopMaskWindow()) {
        int topTb = 0;
        int topFolge = 0;
        GetTopTevMaskeIDs(topTb, topFolge);
        // 0/0 means the top mask, whatever its numbers are.
        if ((tb == 0 && folge == 0) || (tb == topTb && folge == topFolge)) {
            // The flag is true just while DestroyTevMaske runs, so code called from there can
            // learn through IsWindowDestroyRequested that the manager asked for it.
            d->destroyRequested = true;
            top->DestroyTevMaske();
            d->destroyRequested = false;
            return 1;
        }
    }
    // Handles a mask that was created but has no window yet. With 5/1 open and 7/2 waiting, a call
    // for 7/2 passes the block above, drops the id, its factories and the cached id, and returns
    // 0. The other paths return 1, also when nothing matched.
    if (!d->idStack.empty() && d->idStack.back().Tb == tb && d->idStack.back().Folge == folge) {
        d->idStack.pop_back();
        d->factories.clear();
        d->topWindowCache.SetDialogID(0, 0, 0);
        // The mask that was open before the discarded one is the current one again: its set-state calls
        // must reach its window.
        d->windowCreated = TopMaskWindow() != nullptr;
        return 0;
    }
    return 1;
}

void CWPFDialogsManager::HandleGetTopTevMaskeIDs(const ChannelPayload<10>& payload) {
    // Without a mask window the payload stays untouched, so the caller's starting values remain
    // its answer.
    if (CTevMaskeWpfWindow* top = TopMaskWindow()) {
        payload.get<0>() = top->GetTevMaskenTb();
        payload.get<1>() = top->GetTevMaskenFolge();
    }
}

bool CWPFDialogsManager::IsWindowDestroyRequested() const {
    return d->destroyRequested;
}

void CWPFDialogsManager::RestoreAutoDestroyOnHideForTopWindow() {
    d->autoDestroyOnHide = true;
}

// --- Handles and threads

HWND CWPFDialogsManager::GetCurrentWPFDialogHandle() const {
    return CWPFWindowHelper::instance().GetTopWindowHandle();
}

HWND CWPFDialogsManager::GetSpecificWPFDialogHandle(int tb, int folge) const {
    return CWPFWindowHelper::instance().GetSpecificWindowHandle(tb, folge);
}

bool CWPFDialogsManager::IsTopDialogRunningInGuiThread() const {
    const CTevMaskeWpfWindow* top = TopMaskWindow();
    return top && top->RunDialogInGuiThread();
}

int CWPFDialogsManager::WaitForNextActionKorWenDialog(KORWEN_TransferActionData* action) {
    // The queue, not the window: it outlives a window closed while this thread waits in it.
    const auto queue = CTevMaskeWpfWindow::ActionQueueOfThread(win::GetCurrentThreadId());
    // 0 when the calling thread has no action queue.
    return queue ? queue->WaitForNextAction(action) : 0;
}

// --- Host-message target

void CWPFDialogsManager::PushKorvaneMessagesTarget(HWND dialogWindow) {
    if (!dialogWindow || !IsKorvaneRunning())
        return;
    // The current target must be read before it is overwritten, because PopKorvaneMessagesTarget
    // puts this handle back.
    d->savedMessagesTarget = panelset::GetWindowHandle(panelset::MessagesTargetWindow);
    panelset::SetWindowHandle(panelset::MessagesTargetWindow, dialogWindow);
    d->messagesTargetPushed = true;
}

void CWPFDialogsManager::PopKorvaneMessagesTarget() {
    // A pop without a push before it changes nothing, so hiding a dialog that took no messages
    // leaves the host's target alone.
    if (!IsKorvaneRunning() || !d->messagesTargetPushed)
        return;
    // A saved target that died is not restored, and the pushed flag then stays set.
    if (!d->savedMessagesTarget || win::IsWindow(d->savedMessagesTarget)) {
        // A null saved handle is written back too: there was no target before the push.
        panelset::SetWindowHandle(panelset::MessagesTargetWindow, d->savedMessagesTarget);
        d->messagesTargetPushed = false;
    }
    // Forgotten in both cases. After a dead target the flag is still set and the handle is null,
    // so the next pop writes null and clears the flag.
    d->savedMessagesTarget = nullptr;
}
