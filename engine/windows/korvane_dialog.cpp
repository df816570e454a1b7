/*
 * Implements the common dialog window and the process-wide record of which dialogs exist and which
 * is active. The constructor subscribes to the window's own events, and the handlers drive the
 * rest: the source-initialised step fetches the handle and places the window, loading sets the
 * first focus, activation and deactivation maintain the counters and the host message target, and
 * closing withdraws the dialog from the record. An application-wide event filter adds the double
 * click, and a check on the attached document context guards what controls receive. The dialog bar
 * and the dialog manager are reached only through installed interfaces.
 */
#include "engine/windows/korvane_dialog.h"
#include "engine/windows/cwpf_window_helper.h"
#include "engine/windows/i_dialog_bar_access.h"
#include "engine/windows/i_korvane_dialog_manager_hooks.h"
#include "engine/windows/i_tev_maske_window.h"
#include "engine/windows/i_wpf_control_init_object_consumer.h"
#include "engine/windows/requires_resources_attribute.h"

#include "include/tevkor/dialog_life_cycle_monitor.h"
#include "platform/runtime/exceptions.h"
#include "platform/ui/component_dispatcher.h"
#include "platform/ui/string_format.h"
#include "platform/win/window_handles.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QMutex>
#include <QPointer>

#include <QThread>
#include <mutex>

#include <atomic>

namespace KorvaneWpfControls {

namespace {

// Process-wide bookkeeping. Window events change it on the GUI thread; the dialog manager reads it from
// any thread, so the counters are atomic and the active dialog sits behind a lock.
std::atomic<int> g_activeCount{0};
// Raised in the constructor and lowered once per dialog in Forget(), at close or destruction,
// whichever comes first.
std::atomic<int> g_instanceCount{0};
std::atomic<bool> g_modal{false};
QMutex g_activeLock;
// This pointer and the handle below are written together under g_activeLock, so that both describe
// the same dialog.
KorvaneDialog* g_active = nullptr;
HWND g_activeHandle = nullptr;

QString ShortClassName(const QObject* object) {
    const QString name = QString::fromLatin1(object->metaObject()->className());
    // Cuts after the last "::": in "KorvaneWpfControls::KorvaneDialog" it is found at 18, so the
    // name starts at 20 and "KorvaneDialog" remains. A name without a scope is returned whole.
    const qsizetype colons = name.lastIndexOf(QLatin1String("::"));
    return colons < 0 ? name : name.mid(colons + 2);
}

// A developer message with the class name in place of "{0}".
QString Message(QStringView text, const QString& className) {
    return ui::FormatValues(text, {className}, QLocale::c());
}

// Runs when a document context is attached to an element. The order matters: an element that is no
// consumer is refused even for a null context, while a consumer accepts null without being
// notified. The consumer hears of a context only after every need passed.
void ValidateInitObject(ui::DependencyObject& target, const ui::PropertyChange& change) {
    const QString name = ShortClassName(target.Self());
    auto* consumer = dynamic_cast<IWpfControlInitObjectConsumer*>(&target);
    if (!consumer)
        throw runtime::ArgumentException(Message(u"{0} doesn't implement IWpfControlInitObjectConsumer, thus "
                                                 u"setting KorvaneDialog::WpfControlInitObject is illegal",
                                                 name));
    const auto value = change.newValue.value<WpfControlInitObjectPtr>();
    if (!value)
        return;
    // An empty result means the class declares no needs at all, which is refused rather than taken
    // as needing nothing.
    const auto needs = RequiresResourcesAttribute::NeedsOf(target.Type());
    if (!needs)
        throw runtime::ArgumentException(Message(u"The {0} class implements IWpfControlInitObjectConsumer, "
                                                 u"but does not specify any RequiresResources attributes",
                                                 name));
    const struct {
        int bit;
        bool missing;
        const char16_t* message;
    } checks[] = {
        {RequiresResourcesAttribute::DocumentID, value->KorvaneDocID < 0,
         u"{0} needs DocumentID to be set in WpfControlInitObject"},
        {RequiresResourcesAttribute::StwPointer, value->KorvaneStwPointer == nullptr,
         u"{0} needs StwPointer to be set in WpfControlInitObject"},
        {RequiresResourcesAttribute::ArrayDataPointer, value->KorvaneArrayDataPointer == nullptr,
         u"{0} needs ArrayDataPointer to be set in WpfControlInitObject"},
    };
    // Tests each declared need in table order and reports the first one missing. With DocumentID
    // and StwPointer declared, a document id of 0 passes because only negative ids count as unset,
    // and a null stw pointer then throws. A missing value that the class did not declare is
    // ignored.
    for (const auto& c : checks) {
        if ((*needs & c.bit) && c.missing)
            throw runtime::ArgumentException(Message(c.message, name));
    }
    consumer->OnInitObjectChanged(change.oldValue.value<WpfControlInitObjectPtr>(), value);
}

} // namespace

// Double clicks anywhere inside a framework dialog reach the dialog, as a routed event would, even when a
// child widget takes the click itself.
class KorvaneDialogInput : public QObject {
public:
    static void Ensure() {
        // The static initialiser runs once, so however many dialogs are created, only one filter
        // is installed and a click is not handled several times. The filter is never removed.
        static KorvaneDialogInput* instance = [] {
            auto* filter = new KorvaneDialogInput;
            qApp->installEventFilter(filter);
            return filter;
        }();
        (void)instance;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonDblClick || !watched->isWidgetType())
            return false;
        // An unaccepted click travels up to the parents: one click, one time stamp, handled once.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // m_handledAny is needed because m_lastTime starts at 0: without it, a first double click
        // stamped 0 would be taken for a repeat.
        if (m_handledAny && mouse->timestamp() == m_lastTime)
            return false;
        m_handledAny = true;
        m_lastTime = mouse->timestamp();
        auto* dialog = qobject_cast<KorvaneDialog*>(static_cast<QWidget*>(watched)->window());
        // A dialog whose input is disabled must not react, and the filter sees the click before
        // the widget does, so the check is made here.
        if (dialog && dialog->IsWindowEnabled())
            dialog->HandleDoubleClick(mouse->button());
        // The event is never consumed; the widget under the mouse still gets its double click.
        return false;
    }

private:
    bool m_handledAny = false;
    quint64 m_lastTime = 0;
};

IDialogBarAccess::~IDialogBarAccess() = default;
namespace {
std::atomic<IDialogBarAccess*> g_barAccess{nullptr};
}
// Null until an implementation is installed. There is no default object here, so callers test the
// result.
IDialogBarAccess* IDialogBarAccess::Current() {
    return g_barAccess.load();
}
void IDialogBarAccess::Install(IDialogBarAccess* access) {
    // Only the pointer is kept, so the installed object must outlive its use or be replaced by
    // null first.
    g_barAccess.store(access);
}

// The handle is atomic because Win32Handle() and IsWindowEnabled() read it from other threads. The
// two counting flags record what this dialog still contributes to the global counters, so each
// contribution is taken back exactly once.
struct KorvaneDialog::Private {
    bool isClosing = false;
    std::atomic<HWND> handle{nullptr};
    bool counted = true; // still in the instance count
    bool active = false; // counted in the activation count
};

const ui::Property<WpfControlInitObjectPtr> KorvaneDialog::WpfControlInitObjectProperty{
    "WpfControlInitObject", &KorvaneDialog::staticMetaObject, WpfControlInitObjectPtr(),
    ui::PropertyOption::Attached, ValidateInitObject};
const ui::Property<bool> KorvaneDialog::SizeToContentFirstTimeOnlyProperty{
    "SizeToContentFirstTimeOnly", &KorvaneDialog::staticMetaObject, false};
const ui::Property<bool> KorvaneDialog::HasMinimizeBoxProperty{"HasMinimizeBox",
                                                               &KorvaneDialog::staticMetaObject, false};
const ui::Property<bool> KorvaneDialog::HasMaximizeBoxProperty{"HasMaximizeBox",
                                                               &KorvaneDialog::staticMetaObject, false};

KorvaneDialog::KorvaneDialog(QWidget* owner) : ui::Window(owner), d(std::make_unique<Private>()) {
    // The thread-modal flag follows every modal loop of the process, from the first dialog on.
    static std::once_flag modalFeed;
    // Subscribed once for the process and never per dialog. On leaving a loop the flag takes the
    // dispatcher's current answer instead of false, because an outer modal loop may still be
    // running.
    std::call_once(modalFeed, [] {
        ui::ComponentDispatcher::EnterThreadModal().Subscribe([] { SetWpfInModalState(true); });
        ui::ComponentDispatcher::LeaveThreadModal().Subscribe(
            [] { SetWpfInModalState(ui::ComponentDispatcher::IsThreadModal()); });
    });
    ++g_instanceCount;
    KorvaneDialogInput::Ensure();
    CWPFWindowHelper::instance(); // takes the state store's placement requests from now on
    Loaded.Subscribe([this] { HandleLoaded(); });
    SourceInitialized.Subscribe([this] { HandleSourceInitialized(); });
    Activated.Subscribe([this] { HandleActivated(); });
    Deactivated.Subscribe([this] { HandleDeactivated(); });
    Closed.Subscribe([this] { HandleClosed(); });
    SetValue(ShowInTaskbarProperty, false);
    ApplyFrameStyle();
}

void KorvaneDialog::ApplyFrameStyle() {
    // A dialog frame: title and close button; minimise and maximise boxes only when asked for.
    const bool visible = isVisible();
    Qt::WindowFlags flags =
        windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    flags.setFlag(Qt::WindowMinimizeButtonHint, GetValue(HasMinimizeBoxProperty));
    flags.setFlag(Qt::WindowMaximizeButtonHint, GetValue(HasMaximizeBoxProperty));
    // Setting window flags hides a visible window, so unchanged flags return early to avoid
    // flicker, and a window that was visible is shown again below.
    if (flags == windowFlags())
        return;
    setWindowFlags(flags);
    if (visible)
        show();
}

void KorvaneDialog::OnPropertyChanged(const ui::PropertyChange& change) {
    // The base class goes first, so that ApplyFrameStyle() starts from the window flags as the
    // base left them.
    ui::Window::OnPropertyChanged(change);
    const ui::DependencyProperty& p = change.property;
    if (&p == &HasMinimizeBoxProperty || &p == &HasMaximizeBoxProperty || &p == &ResizeModeProperty ||
        &p == &ShowInTaskbarProperty)
        ApplyFrameStyle();
}

KorvaneDialog::~KorvaneDialog() {
    // Covers a dialog destroyed without having been closed; after a close this changes nothing.
    Forget();
}

bool KorvaneDialog::IsAnyInstanceActive() {
    return g_activeCount.load() > 0;
}
bool KorvaneDialog::IsAnyInstanceCreated() {
    return g_instanceCount.load() > 0;
}
bool KorvaneDialog::IsWpfInModalState() {
    return g_modal.load();
}
void KorvaneDialog::SetWpfInModalState(bool modal) {
    g_modal.store(modal);
}

IKorvaneWpfDialog* KorvaneDialog::GetActiveInstance() {
    // The lock protects reading the pointer, not the dialog's lifetime, so the result must be used
    // on the GUI thread, where dialogs are destroyed.
    QMutexLocker lock(&g_activeLock);
    return g_active;
}

HWND KorvaneDialog::GetActiveInstanceHandle() {
    QMutexLocker lock(&g_activeLock);
    return g_activeHandle;
}

bool KorvaneDialog::SetAutomaticFocusAfterTextBoxEditing() {
    auto* dialog = dynamic_cast<KorvaneDialog*>(GetActiveInstance());
    IDialogBarAccess* bar = IDialogBarAccess::Current();
    // False without an active dialog or an installed bar access; otherwise the bar's own answer.
    return dialog && bar && bar->FocusDefaultButton(*dialog);
}

WpfControlInitObjectPtr KorvaneDialog::GetWpfControlInitObject(const ui::DependencyObject& element) {
    return element.GetValue(WpfControlInitObjectProperty);
}

void KorvaneDialog::SetWpfControlInitObject(ui::DependencyObject& element,
                                            const WpfControlInitObjectPtr& value) {
    element.SetValue(WpfControlInitObjectProperty, QVariant::fromValue(value));
}

bool KorvaneDialog::WantsKeyboardMsgWhenModeless(unsigned) {
    return true;
}

void KorvaneDialog::EnableWindow(bool enable) {
    // Before the first show there is no handle, and the call has no effect.
    if (HWND hwnd = Win32Handle())
        win::EnableWindow(hwnd, enable ? win::TRUE : win::FALSE);
}

bool KorvaneDialog::IsWindowEnabled() const {
    // Reads the cached handle without creating one; a dialog that has none yet counts as enabled.
    const HWND hwnd = d->handle.load();
    return !hwnd || win::IsWindowEnabled(hwnd);
}

bool KorvaneDialog::IsClosing() const {
    return d->isClosing;
}

HWND KorvaneDialog::Win32Handle() {
    // A handle destroyed from outside (with its owner) is not handed out again.
    if (HWND cached = d->handle.load(); cached && win::IsWindow(cached))
        return cached;
    if (QThread::currentThread() != thread()) {
        HWND result = nullptr;
        // Widgets may be touched only on their own thread, so the lookup is queued there and the
        // caller blocks until it ran. The GUI thread must therefore not be waiting for the caller
        // at that moment. Capturing the local result by reference works because of this blocking.
        QMetaObject::invokeMethod(
            this, [this, &result] { result = Win32Handle(); }, Qt::BlockingQueuedConnection);
        return result;
    }
    // The native window exists once the window was shown for the first time.
    if (!windowHandle())
        return nullptr;
    HWND hwnd = win::CreateWindowForWidget(this);
    d->handle.store(hwnd);
    return hwnd;
}

void KorvaneDialog::SetInitialFocus() {
    if (IDialogBarAccess* bar = IDialogBarAccess::Current())
        bar->FocusDefaultButton(*this);
}

void KorvaneDialog::OnClosing(ui::CancelEventArgs& args) {
    d->isClosing = true;
    // Handlers run by the base class may delete the dialog, so the members are touched again only
    // if it still exists.
    QPointer<KorvaneDialog> self = this;
    ui::Window::OnClosing(args);
    if (self && args.cancel)
        d->isClosing = false;
}

void KorvaneDialog::HandleSourceInitialized() {
    // The derived window's hook must come before styling and placement. The handle is then fetched
    // and cached, so other threads can read it from here on.
    OnSourceInitializing();
    Win32Handle();
    CWPFWindowHelper::instance().AdjustWindowToDialogStyle(this, false);
    // Switching to manual here keeps the size reached so far; later content changes no longer
    // resize the window.
    if (GetValue(SizeToContentFirstTimeOnlyProperty))
        SetValue(SizeToContentProperty, SizeToContent::Manual);
}

void KorvaneDialog::HandleLoaded() {
    static const wchar_t* const Section = L"KorvaneDialog::OnLoaded";
    // Holding one reference sends the begin and end of the block to the same object, even if other
    // hooks are installed in between.
    IKorvaneDialogManagerHooks& hooks = IKorvaneDialogManagerHooks::Current();
    hooks.BeginTimingBlock(Section);
    // A focus already chosen inside the window, for example by a derived class, is left alone.
    if (!focusWidget())
        SetInitialFocus();
    OnLoadedDone();
    hooks.EndTimingBlock(Section);
}

void KorvaneDialog::HandleActivated() {
    // Repeated activation without a deactivation between must not count the dialog twice.
    if (!d->active) {
        d->active = true;
        ++g_activeCount;
    }
    {
        QMutexLocker lock(&g_activeLock);
        g_active = this;
        g_activeHandle = d->handle.load();
    }
    IKorvaneDialogManagerHooks::Current().PushKorvaneMessagesTarget(Win32Handle());
    RepairFocus();
}

void KorvaneDialog::RepairFocus() {
    // The setting of the topmost mask window decides for whichever dialog is being activated, not
    // only for that mask itself. Without a mask window the repair runs.
    if (ITevMaskeWindow* top = CWPFWindowHelper::instance().GetTopWindow();
        top && !top->SetKeyboardFocusAsyncOn())
        return;
    QWidget* logical = focusWidget(); // the window's own focus child, kept while it is inactive
    if (!logical || logical->hasFocus())
        return;
    // A list item's focus belongs to its list, which takes it back with its current item.
    if (qobject_cast<QAbstractItemView*>(logical) &&
        !qobject_cast<QAbstractItemView*>(logical)->currentIndex().isValid())
        return;
    IKorvaneDialogManagerHooks::Current().SetKeyboardFocusWithRetry(logical);
}

void KorvaneDialog::HandleDeactivated() {
    if (d->active) {
        d->active = false;
        // Activation of the next dialog may arrive before this deactivation. The count then goes
        // from 1 to 2 and back to 1, and the record keeps naming the new dialog; it is cleared
        // only when the count reaches 0.
        if (--g_activeCount <= 0) {
            QMutexLocker lock(&g_activeLock);
            g_active = nullptr;
            g_activeHandle = nullptr;
        }
    }
    IKorvaneDialogManagerHooks::Current().PopKorvaneMessagesTarget();
}

void KorvaneDialog::HandleClosed() {
    // The flag covers the closing itself, so it drops here as well as after a cancelled close.
    d->isClosing = false;
    Forget();
    // Controls that keep something per dialog learn that theirs closed.
    DialogLifeCycleMonitor::OnWindowClosed(static_cast<const QWidget*>(this));
}

// Called from both the close handler and the destructor; the flags and the comparison below make a
// second call harmless.
void KorvaneDialog::Forget() {
    // A closed dialog no longer counts, and nobody may find it as the active one.
    if (d->active) {
        d->active = false;
        --g_activeCount;
    }
    if (d->counted) {
        d->counted = false;
        --g_instanceCount;
    }
    QMutexLocker lock(&g_activeLock);
    // Another dialog may have become active in the meantime, and its entry must survive this one's
    // closing.
    if (g_active == this) {
        g_active = nullptr;
        g_activeHandle = nullptr;
    }
}

void KorvaneDialog::HandleDoubleClick(Qt::MouseButton button) {
    if (button != Qt::RightButton)
        return;
    IDialogBarAccess* bar = IDialogBarAccess::Current();
    // Without an installed bar access, or when it yields no button, the double click has no
    // effect.
    QAbstractButton* ok = bar ? bar->ShownOkButton(*this) : nullptr;
    if (ok && ok->isEnabled())
        ok->click(); // runs the Click handlers as a real press would
}

} // namespace KorvaneWpfControls
