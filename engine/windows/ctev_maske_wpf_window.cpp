#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/cwpf_window_helper.h"
#include "engine/windows/dialog_specific_log.h"
#include "engine/windows/i_korvane_dialog_manager_hooks.h"
#include "engine/windows/i_mask_window_hooks.h"
#include "engine/windows/logical_tree_node_cache.h"
#include "engine/windows/mask_action_queue.h"
#include "engine/windows/mask_window_item_access.h"
#include "engine/windows/mask_window_private.h"

#include "engine/startup/korvane_process_state.h"
#include "include/formloom/korwen_dlg_item_template.h"
#include "include/formloom/korwen_types.h"
#include "services/persistence/korvane_persistence.h"

#include "platform/ui/canvas.h"
#include "platform/ui/dispatcher.h"
#include "platform/win/threads.h"
#include "platform/win/window_handles.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <mutex>

namespace KorvaneWpfControls {

namespace {

std::atomic<int> m_VisibleWindowsCount{0};
std::atomic<void*> m_RedrawButtonKorvaneFuncPtr{nullptr};

// The queues native threads wait in, by the thread that drives each mask; newest last.
struct ThreadQueue {
    const CTevMaskeWpfWindow* window;
    unsigned threadId;
    std::shared_ptr<MaskActionQueue> queue;
};
std::mutex g_threadQueuesLock;
std::vector<ThreadQueue> g_threadQueues;

void ForgetThreadQueue(const CTevMaskeWpfWindow* window) {
    std::lock_guard lock(g_threadQueuesLock);
    std::erase_if(g_threadQueues, [window](const ThreadQueue& q) { return q.window == window; });
}

void SettingsNextActionChanged(ui::DependencyObject& target, const ui::PropertyChange& change) {
    auto* window = dynamic_cast<CTevMaskeWpfWindow*>(&target);
    if (DialogRuntimeSettings* settings = window ? window->GetDialogRuntimeSettings() : nullptr)
        settings->SetValue(DialogRuntimeSettings::NextActionButtonIDProperty, change.newValue.toInt());
}

} // namespace

const ui::Property<int> CTevMaskeWpfWindow::TevMaskenDateiProperty{"TevMaskenDatei", &staticMetaObject, 0};
const ui::Property<int> CTevMaskeWpfWindow::TevMaskenTbProperty{"TevMaskenTb", &staticMetaObject, 0};
const ui::Property<int> CTevMaskeWpfWindow::TevMaskenFolgeProperty{"TevMaskenFolge", &staticMetaObject, 0};
const ui::Property<std::shared_ptr<QObject>> CTevMaskeWpfWindow::TevMaskenDialogRuntimeSettingsProperty{
    "TevMaskenDialogRuntimeSettings", &staticMetaObject, nullptr};
const ui::Property<int> CTevMaskeWpfWindow::TevMaskenNextActionButonProperty{
    "TevMaskenNextActionButon", &staticMetaObject, 0, ui::PropertyOption::None, SettingsNextActionChanged};
const ui::Property<bool> CTevMaskeWpfWindow::SetKeyboardFocusAsyncOnProperty{"SetKeyboardFocusAsyncOn",
                                                                             &staticMetaObject, false};

CTevMaskeWpfWindow::CTevMaskeWpfWindow(QWidget* owner)
    : KorvaneDialog(owner), d(std::make_unique<Private>()) {
    d->self = this;
    d->loadTimer.start();
    ui::Dispatcher::CurrentDispatcher(); // re-entries from other threads need this thread's dispatcher
    MaskWindowItemAccess::EnsureInstalled();
    IKorvaneDialogManagerHooks::Current().BeginTimingBlock(L"Dlg ctor till Show");
    SetValue(TevMaskenDateiProperty, TevWpfMaskeDateiNumber);
    d->canvas = new ui::Canvas;
    d->canvas->SetValue(ui::FrameworkElement::HorizontalAlignmentProperty, ui::HorizontalAlignment::Left);
    d->canvas->SetValue(ui::FrameworkElement::VerticalAlignmentProperty, ui::VerticalAlignment::Top);
    d->ownedCanvas.reset(d->canvas.data());
    SetValue(SizeToContentProperty, SizeToContent::WidthAndHeight);
    SetValue(ResizeModeProperty, ResizeMode::NoResize);
    SetValue(HorizontalAlignmentProperty, ui::HorizontalAlignment::Stretch);
    SetValue(VerticalAlignmentProperty, ui::VerticalAlignment::Stretch);
    SetValue(TevMaskenDialogRuntimeSettingsProperty,
             std::shared_ptr<QObject>(std::make_shared<DialogRuntimeSettings>()));
    d->m_pDialogSpecificLog = std::make_unique<DialogSpecificLog>(*this);
    d->m_pLastActionDataQueue = std::make_shared<MaskActionQueue>();
    SafeActionDataAccess::OpenMutex();
    d->m_LogicalTreeNodeCache = std::make_unique<LogicalTreeNodeCache>(this);
    SetValue(SetKeyboardFocusAsyncOnProperty, true);
    Closing.Subscribe([this](ui::CancelEventArgs& args) { HandleClosing(args); });
    Closed.Subscribe([this] { HandleClosed(); });
}

CTevMaskeWpfWindow::~CTevMaskeWpfWindow() {
    CountVisible(false);
    ForgetThreadQueue(this);
    if (d->m_pLastActionDataQueue)
        d->m_pLastActionDataQueue->Close();
    CWPFWindowHelper::instance().Pop(this);
    if (d->m_LogicalTreeNodeCache)
        d->m_LogicalTreeNodeCache->Dispose();
}

// --- Items

int CTevMaskeWpfWindow::AddItemTmpKorWenDialog(const KORWEN_DlgItemTemplate* item) {
    if (!item)
        return 0;
    return OnGuiThread([&] {
        // Statics go first, so that labels exist before what they describe (joined in PendingItems).
        if (item->ItemType == int(KorWEN_TypeItem::Static))
            d->m_pendingStatics.push_back(*item);
        else
            d->m_pItemsDataToInitialize.push_back(*item);
        return 1;
    });
}

void CTevMaskeWpfWindow::AddDialogItemsCompleted() {
    if (QThread::currentThread() != thread()) {
        unsigned expected = 0;
        const unsigned caller = win::GetCurrentThreadId();
        if (d->m_ZmaskeThreadId.compare_exchange_strong(expected, caller)) {
            d->runInGuiThread = false;
            RegisterControllingThread(caller);
        }
        OnGuiThread([this] { AddDialogItemsCompleted(); });
        return;
    }
    unsigned expected = 0;
    const unsigned gui = win::GetCurrentThreadId();
    if (d->m_ZmaskeThreadId.compare_exchange_strong(expected, gui)) {
        d->runInGuiThread = true;
        RegisterControllingThread(gui);
    }
    IKorvaneDialogManagerHooks& timing = IKorvaneDialogManagerHooks::Current();
    timing.EndTimingBlock(L"XAML init");
    timing.EndTimingBlock(L"Load XAML + XAML init");
    ProcessDlgItemsPassedIn(false);
}

void CTevMaskeWpfWindow::RegisterControllingThread(unsigned threadId) {
    {
        std::lock_guard lock(g_threadQueuesLock);
        g_threadQueues.push_back({this, threadId, d->m_pLastActionDataQueue});
    }
    CWPFWindowHelper::instance().SetControllingThread(this, threadId);
}

int CTevMaskeWpfWindow::SetStateItemKorWenDialog(const KORWEN_DlgItemTemplate* item) {
    if (!item)
        return 0;
    return OnGuiThread([&] {
        IMaskWindowHooks::Current().UpdateControl(*this, *item);
        return 1;
    });
}

void CTevMaskeWpfWindow::FlushSetItemStateCallsCached(
    const std::vector<std::shared_ptr<KORWEN_DlgItemTemplate>>& items) {
    OnGuiThread([&] {
        for (const auto& item : items) {
            if (item)
                IMaskWindowHooks::Current().UpdateControl(*this, *item);
        }
    });
}

void CTevMaskeWpfWindow::ProcessDlgItemsPassedIn(bool updateOnly) {
    OnGuiThread([&] { IMaskWindowHooks::Current().ProcessDlgItemsPassedIn(*this, updateOnly); });
}

std::vector<KORWEN_DlgItemTemplate>& CTevMaskeWpfWindow::PendingItems() {
    if (!d->m_pendingStatics.empty()) {
        std::vector<KORWEN_DlgItemTemplate> joined;
        joined.reserve(d->m_pendingStatics.size() + d->m_pItemsDataToInitialize.size());
        std::move(d->m_pendingStatics.rbegin(), d->m_pendingStatics.rend(), std::back_inserter(joined));
        std::move(d->m_pItemsDataToInitialize.begin(), d->m_pItemsDataToInitialize.end(),
                  std::back_inserter(joined));
        d->m_pendingStatics.clear();
        d->m_pItemsDataToInitialize = std::move(joined);
    }
    return d->m_pItemsDataToInitialize;
}

bool CTevMaskeWpfWindow::IsProcessingDlgItems() const {
    return d->m_IsProcessingDlgItems;
}

void CTevMaskeWpfWindow::SetProcessingDlgItems(bool on) {
    d->m_IsProcessingDlgItems = on;
}

void CTevMaskeWpfWindow::AddToControlsCollection(QObject* control) {
    if (control)
        d->m_ControlsCollection.emplace_back(control);
}

// --- Document context

void CTevMaskeWpfWindow::SetHostedControlInitInfo(double* stw, int docId, void* arrayData, void* redraw) {
    OnGuiThread([&] {
        d->m_InitObject = std::make_shared<const WpfControlInitObject>(docId, stw, arrayData);
        m_RedrawButtonKorvaneFuncPtr = redraw;
        d->broadcastWpfControlInitObject(this);
    });
}

WpfControlInitObjectPtr CTevMaskeWpfWindow::GetInitObject() const {
    return d->m_InitObject;
}

int CTevMaskeWpfWindow::GetDocID() const {
    return d->m_InitObject ? d->m_InitObject->KorvaneDocID : WpfControlInitObject::NoDocument;
}

void CTevMaskeWpfWindow::RequestControlInitObject(ui::DependencyObject* control) {
    auto* top = dynamic_cast<CTevMaskeWpfWindow*>(CWPFWindowHelper::instance().GetTopWindow());
    if (top && control && top->d->m_InitObject)
        SetWpfControlInitObject(*control, top->d->m_InitObject);
}

void* CTevMaskeWpfWindow::GetRedrawButtonKorvaneFuncPtr() {
    return m_RedrawButtonKorvaneFuncPtr.load();
}

// --- Settings and identity

int CTevMaskeWpfWindow::GetTevMaskenDatei() const {
    return GetValue(TevMaskenDateiProperty);
}
int CTevMaskeWpfWindow::GetTevMaskenTb() const {
    return GetValue(TevMaskenTbProperty);
}
int CTevMaskeWpfWindow::GetTevMaskenFolge() const {
    return GetValue(TevMaskenFolgeProperty);
}

void CTevMaskeWpfWindow::SetMaskId(const WpfDialogID& id) {
    SetValue(TevMaskenDateiProperty, id.Datei);
    SetValue(TevMaskenTbProperty, id.Tb);
    SetValue(TevMaskenFolgeProperty, id.Folge);
}

bool CTevMaskeWpfWindow::IsDynamicWinDialog() const {
    return OnGuiThread([this] {
        return WpfDialogID(GetTevMaskenDatei(), GetTevMaskenTb(), GetTevMaskenFolge()).IsDynamic();
    });
}

DialogRuntimeSettings* CTevMaskeWpfWindow::GetDialogRuntimeSettings() const {
    return qobject_cast<DialogRuntimeSettings*>(GetValue(TevMaskenDialogRuntimeSettingsProperty).get());
}

bool CTevMaskeWpfWindow::GetDialogRuntimeSetting(int flags, int settings[8]) {
    OnGuiThread([&] {
        if (DialogRuntimeSettings* s = GetDialogRuntimeSettings())
            s->Get(flags, settings);
    });
    return true;
}

bool CTevMaskeWpfWindow::SetDialogRuntimeSetting(int flags, const int settings[8]) {
    OnGuiThread([&] {
        if (DialogRuntimeSettings* s = GetDialogRuntimeSettings()) {
            s->Set(flags, settings);
            // Stored again, so that listeners of the property hear of the change.
            const std::shared_ptr<QObject> held = GetValue(TevMaskenDialogRuntimeSettingsProperty);
            ClearValue(TevMaskenDialogRuntimeSettingsProperty);
            SetValue(TevMaskenDialogRuntimeSettingsProperty, held);
        }
    });
    return true;
}

bool CTevMaskeWpfWindow::SetTitleTextId(int id) {
    return OnGuiThread([&] {
        if (d->m_TitleTextId != 0)
            return false;
        d->m_TitleTextId = id;
        return true;
    });
}

int CTevMaskeWpfWindow::GetTitleTextId() const {
    return d->m_TitleTextId;
}

bool CTevMaskeWpfWindow::GetIsCreatedFromXaml() const {
    return d->m_IsCreatedFromXaml;
}

void CTevMaskeWpfWindow::SetIsCreatedFromXaml(bool fromXaml) {
    OnGuiThread([&] {
        d->m_IsCreatedFromXaml = fromXaml;
        if (!fromXaml && d->ownedCanvas)
            SetContent(d->ownedCanvas.release());
    });
}

bool CTevMaskeWpfWindow::RunDialogInGuiThread() const {
    return d->runInGuiThread;
}

ui::Panel* CTevMaskeWpfWindow::MainCanvasForDialogItems() const {
    return d->canvas;
}

void CTevMaskeWpfWindow::RefreshMainCanvasForDialogItems() {
    OnGuiThread([this] {
        if (ui::Panel* panel = d->FirstPanelBelow(this))
            d->canvas = panel;
    });
}

void CTevMaskeWpfWindow::SetOldDialogSonderButton(QAbstractButton* button) {
    d->m_pOldDialogSonderButton = button;
}

QAbstractButton* CTevMaskeWpfWindow::GetOldDialogSonderButton() const {
    return d->m_pOldDialogSonderButton;
}

double CTevMaskeWpfWindow::DialogLoadDuration() const {
    return d->loadDuration;
}

int CTevMaskeWpfWindow::VisibleWindowsCount() {
    return m_VisibleWindowsCount.load();
}

bool CTevMaskeWpfWindow::SetKeyboardFocusAsyncOn() const {
    return GetValue(SetKeyboardFocusAsyncOnProperty);
}

std::shared_ptr<MaskActionQueue> CTevMaskeWpfWindow::ActionQueueOfThread(unsigned threadId) {
    std::lock_guard lock(g_threadQueuesLock);
    for (auto it = g_threadQueues.rbegin(); it != g_threadQueues.rend(); ++it) {
        if (it->threadId == threadId)
            return it->queue;
    }
    return nullptr;
}

unsigned CTevMaskeWpfWindow::GetControllingThreadId() const {
    return d->m_ZmaskeThreadId.load();
}

// --- Showing and ending

HWND CTevMaskeWpfWindow::ParentToDisable() const {
    if (void* parent = KorvaneProcessState::ParentOfMaskWindow())
        return static_cast<HWND>(parent);
    return CWPFWindowHelper::instance().GetParentOfTheTopWindowHandle();
}

void CTevMaskeWpfWindow::ShowModalAddedMaskeAsync() {
    const HWND parent = ParentToDisable();
    if (parent)
        win::EnableWindow(parent, win::FALSE);
    QPointer<CTevMaskeWpfWindow> self = this;
    auto show = [self, parent] {
        if (!self)
            return;
        const bool shown =
            IMaskWindowHooks::Current().ShowMaskWindow(*self, KorvaneProcessState::MainWindow());
        // A window that never showed never closes, and its parent would stay disabled for good.
        if (!shown && parent)
            win::EnableWindow(parent, win::TRUE);
    };
    ui::Dispatcher* dispatcher = ui::Dispatcher::FromThread(thread());
    if (!dispatcher)
        return;
    if (d->runInGuiThread) {
        dispatcher->Invoke(show, ui::DispatcherPriority::Send);
        return;
    }
    // The modal loop starts from a timer, not inside the dispatcher's queued call: events posted while
    // posted events are being delivered wait for that delivery to end, so calls the driving thread makes
    // into the window while it is open would never arrive.
    dispatcher->BeginInvoke([show] { QTimer::singleShot(0, show); }, ui::DispatcherPriority::Send);
}

void CTevMaskeWpfWindow::DestroyTevMaske() {
    OnGuiThread([this] { Close(); });
}

void CTevMaskeWpfWindow::HandleClosing(ui::CancelEventArgs& args) {
    // Runs inside the base dialog's closing, so a close cancelled here also ends IsClosing.
    if (!IMaskWindowHooks::Current().IsWindowDestroyRequested()) {
        auto* top = dynamic_cast<CTevMaskeWpfWindow*>(CWPFWindowHelper::instance().GetTopWindow());
        CTevMaskeWpfWindow* target = top ? top : this;
        if (QObject* cancel = target->FindControl(CancelButtonAblauf, FrameButtonBereich)) {
            args.cancel = true;
            target->ClickEventEx(cancel, nullptr, int(KorWEN_ActionType::LeftButton));
            return;
        }
    }
    SonderButtonRecord& record = IMaskWindowHooks::Current().SonderButtonInfo();
    if (d->m_pOldDialogSonderButton && record.result)
        *record.result = d->m_pOldDialogSonderButton->isChecked() ? 1 : 0;
    // The host's address is only good for the mask it was given for.
    if (d->m_pOldDialogSonderButton || IsDynamicWinDialog())
        record = SonderButtonRecord{};
    if (const HWND parent = ParentToDisable())
        win::EnableWindow(parent, win::TRUE);
}

void CTevMaskeWpfWindow::HandleClosed() {
    CWPFWindowHelper::instance().Pop(this);
    ForgetThreadQueue(this);
    d->m_pItemsDataToInitialize.clear();
    d->m_pendingStatics.clear();
    // Wakes a native thread waiting for an action: it returns 0.
    d->m_pLastActionDataQueue->Close();
    // Only a window with a container id keeps state; the others need not touch the store's folder.
    if (!WpfGuiPersistence::KorvanePersistence::GetContainerUid(*this).isEmpty())
        WpfGuiPersistence::KorvanePersistence::Instance().OnPreCloseSaveRequired(this);
    d->m_ControlsCollection.clear();
    d->m_LogicalTreeNodeCache->Dispose();
    SetContent(QVariant());
    deleteLater();
}

void CTevMaskeWpfWindow::showEvent(QShowEvent* event) {
    KorvaneDialog::showEvent(event);
    if (d->loadDuration == 0)
        d->loadDuration = double(d->loadTimer.nsecsElapsed()) / 1e6;
    CountVisible(true);
}

void CTevMaskeWpfWindow::hideEvent(QHideEvent* event) {
    KorvaneDialog::hideEvent(event);
    CountVisible(false);
}

void CTevMaskeWpfWindow::CountVisible(bool visible) {
    if (visible == d->countedVisible)
        return;
    d->countedVisible = visible;
    const int count = visible ? ++m_VisibleWindowsCount : --m_VisibleWindowsCount;
    if (visible) {
        const WpfDialogID copy = d->m_pLastActionDataQueue->DialogId();
        if (!copy.IsIdentificationValid())
            d->m_pLastActionDataQueue->SetDialogId(
                {GetTevMaskenDatei(), GetTevMaskenTb(), GetTevMaskenFolge()});
    }
    // The host's main window takes no input while any mask is visible.
    const HWND mainWindow = KorvaneProcessState::MainWindow();
    if (mainWindow)
        win::EnableWindow(mainWindow, count == 0 ? win::TRUE : win::FALSE);
}

void CTevMaskeWpfWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        Close();
        return;
    }
    KorvaneDialog::keyPressEvent(event);
}

void CTevMaskeWpfWindow::OnLoadedDone() {
    d->m_pDialogSpecificLog->OnLoaded();
}

} // namespace KorvaneWpfControls
