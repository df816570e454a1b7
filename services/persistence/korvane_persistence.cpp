/*
 * Carries a window's place, size and control states from one run to the next by way of attached
 * properties. Setting a property on a window leads to Follow, which enters the window in the
 * store's map and subscribes to its events. Control ids set while a window is loading add entries
 * to a loading window's setting. OnInitialized then reads the file, merges those entries into it,
 * asks for placement and hands the values to the controls. Save collects the values at close and
 * takes the window off the map before it writes.
 */
#include "services/persistence/korvane_persistence.h"
#include "services/diagnostics/perf_count_helper.h"
#include "services/persistence/i_persistent_placement_requests.h"
#include "services/persistence/korvane_persistence_attribute.h"
#include "services/persistence/persistence_rules.h"
#include "services/persistence/window_setting_xml.h"

#include "engine/startup/korvane_process_state.h"
#include "include/tevkor/folder_access.h"

#include "platform/runtime/exceptions.h"
#include "platform/ui/designer_properties.h"
#include "platform/ui/window.h"
#include "platform/win/atomic_file.h"
#include "platform/win/monitors.h"
#include "platform/win/native_path.h"
#include "platform/win/window_handles.h"

#include <QDebug>

#include <atomic>
#include <map>
#include <optional>
#include <vector>

namespace WpfGuiPersistence {

namespace {

const QString SubfolderName = QStringLiteral("GuiPersistence");
// The timing section a window's loading is measured in.
const QString LoadingSection = QStringLiteral("OnContainerWindowInitialized()");

QString g_root; // GUI thread only

// Atomic, so Install and Current may run on different threads, but only the pointer is guarded. It
// is borrowed: Install deletes nothing, so an installed object must stay alive until another or
// null replaces it.
std::atomic<IPersistentPlacementRequests*> g_requests{nullptr};

ui::Window* AsWindow(ui::DependencyObject& d) {
    return dynamic_cast<ui::Window*>(&d);
}

} // namespace

IPersistentPlacementRequests::~IPersistentPlacementRequests() = default;
IPersistentPlacementRequests* IPersistentPlacementRequests::Current() {
    return g_requests.load();
}
void IPersistentPlacementRequests::Install(IPersistentPlacementRequests* requests) {
    g_requests.store(requests);
}

// Everything followed for one window, from its first window property to its real close.
struct WindowState {
    // Until OnInitialized runs this only gathers the declared controls, without values; afterwards
    // it is the merged setting that Save writes.
    WindowSetting setting;
    // Cleared once by OnInitialized. While it is set Save does nothing, so a window closed before
    // it was initialised cannot overwrite its file with defaults.
    bool loading = true;
    std::optional<win::RECT> closingRect; // physical pixels, taken when the window began to close
    QMetaObject::Connection destroyed;
};

// A window in `loading` is also in `windows`, with its loading flag set. Map nodes do not move
// when other windows come or go, so a WindowState pointer holds until that window's own entry is
// erased.
struct KorvanePersistence::Private {
    std::map<ui::Window*, WindowState> windows;
    std::vector<ui::Window*> loading; // most recent last

    WindowState* StateOf(ui::Window* w) {
        auto it = windows.find(w);
        return it == windows.end() ? nullptr : &it->second;
    }
    void StopLoading(ui::Window* w) {
        loading.erase(std::remove(loading.begin(), loading.end(), w), loading.end());
    }
};

// The store's header names this struct a friend, which is how the handlers reach the private map.
struct PersistenceHandlers {
    static void Follow(KorvanePersistence& store, ui::Window& window);
    static void OnInitialized(KorvanePersistence& store, ui::Window* window);
    static void Save(KorvanePersistence& store, ui::Window* window);
    static void OnControlUid(ui::DependencyObject& element, const QString& id);
};

namespace {

void CheckWindowTarget(ui::DependencyObject& d, const char* property) {
    if (!AsWindow(d))
        throw runtime::ArgumentException(
            QStringLiteral("KorvanePersistence.%1 supports Window instances only")
                .arg(QLatin1String(property)));
}

// Serves the properties whose value is not copied into the setting: a change only starts the
// following. A window with a mode but no container id is therefore followed too, yet has no file.
// The name is captured as a bare pointer, so pass a string literal.
ui::ChangedCallback WindowPropertyChanged(const char* property) {
    return [property](ui::DependencyObject& d, const ui::PropertyChange&) {
        if (ui::DesignerProperties::GetIsInDesignMode(d))
            return; // a design tool neither reads nor writes stored state
        CheckWindowTarget(d, property);
        PersistenceHandlers::Follow(KorvanePersistence::Instance(), *AsWindow(d));
    };
}

} // namespace

const ui::Property<QString> KorvanePersistence::ContainerUidProperty{
    "ContainerUid", &ui::Window::staticMetaObject, QString(), ui::PropertyOption::Attached,
    [](ui::DependencyObject& d, const ui::PropertyChange& c) {
        if (ui::DesignerProperties::GetIsInDesignMode(d))
            return;
        CheckWindowTarget(d, "ContainerUidProperty");
        ui::Window* w = AsWindow(d);
        PersistenceHandlers::Follow(Instance(), *w);
        // Looked up afresh, because Follow may have run OnInitialized, which can drop the window
        // again. An id changed after loading reads no other file but does redirect the save:
        // loaded as "A" and then set to "B", the window is written to B and A stays as it was.
        if (WindowState* s = Instance().d->StateOf(w))
            s->setting.ContainerUid = c.newValue.toString();
    }};
const ui::Property<QString> KorvanePersistence::ControlUidProperty{
    "ControlUid", &ui::Window::staticMetaObject, QString(), ui::PropertyOption::Attached,
    [](ui::DependencyObject& d, const ui::PropertyChange& c) {
        if (ui::DesignerProperties::GetIsInDesignMode(d))
            return;
        if (!d.Self() || !d.Self()->isWidgetType())
            throw runtime::ArgumentException(
                QStringLiteral("KorvanePersistence.ControlUidProperty supports UIElement instances only"));
        PersistenceHandlers::OnControlUid(d, c.newValue.toString());
    }};
const ui::Property<WindowPositioningModes> KorvanePersistence::WindowPositioningModeProperty{
    "WindowPositioningMode", &ui::Window::staticMetaObject, WindowPositioningModes::NoAutoPositioning,
    ui::PropertyOption::Attached, WindowPropertyChanged("WindowPositioningModeProperty")};
const ui::Property<bool> KorvanePersistence::WindowSizingModeProperty{
    "WindowSizingMode", &ui::Window::staticMetaObject, false, ui::PropertyOption::Attached,
    WindowPropertyChanged("WindowSizingModeProperty")};
const ui::Property<bool> KorvanePersistence::WindowSizeAsDefaultProperty{
    "WindowSizeAsDefault", &ui::Window::staticMetaObject, false, ui::PropertyOption::Attached,
    WindowPropertyChanged("WindowSizeAsDefaultProperty")};

void PersistenceHandlers::Follow(KorvanePersistence& store, ui::Window& window) {
    auto& p = *store.d;
    // The first call wins. Without this test a window with three of the properties set would be
    // subscribed three times.
    if (p.StateOf(&window))
        return;
    ui::Window* w = &window;
    WindowState& state = p.windows[w];
    state.setting.ContainerUid = KorvanePersistence::GetContainerUid(window);
    p.loading.push_back(w);
    window.Initialized.Subscribe([&store, w] { OnInitialized(store, w); });
    window.Closing.Subscribe([&store, w](ui::CancelEventArgs&) {
        // Only the rectangle is taken now: a listener may still cancel, and the window stays followed.
        if (WindowState* s = store.d->StateOf(w)) {
            // A close attempt after a cancelled one overwrites the earlier rectangle. If none
            // could be taken at all, Save uses the frame geometry instead.
            win::RECT rect;
            if (win::GetWindowRect(win::WindowFromWidget(w), &rect))
                s->closingRect = rect;
        }
    });
    window.Closed.Subscribe([&store, w] { Save(store, w); });
    // QObject emits this from its own destructor, when the Window part is already gone, so the
    // handler may use `w` only as a key. Erasing it here keeps a later window at the same address
    // from finding old state.
    state.destroyed = QObject::connect(w, &QObject::destroyed, [&store, w] {
        store.d->StopLoading(w);
        store.d->windows.erase(w);
    });
    // A container id given after the window was initialised still brings the stored state.
    if (window.IsInitialized())
        OnInitialized(store, w);
}

// The cast to QWidget relies on the widget check in the ControlUidProperty callback. An id set
// while no window is loading is ignored, so control ids must be given before the window's
// Initialized event.
void PersistenceHandlers::OnControlUid(ui::DependencyObject& element, const QString& id) {
    auto& p = *KorvanePersistence::Instance().d;
    if (p.loading.empty())
        return;
    // The control joins its own window when that is loading, else the window loading last.
    auto* widget = static_cast<QWidget*>(element.Self());
    // A control without a parent yet gets itself from window(), not its future window; the window
    // that began loading last is then taken as its owner.
    ui::Window* target = p.loading.back();
    if (auto* own = dynamic_cast<ui::Window*>(widget->window());
        own && std::find(p.loading.begin(), p.loading.end(), own) != p.loading.end())
        target = own;
    WindowState* state = p.StateOf(target);
    if (!state)
        return;
    ControlSetting control{id, {}, widget};
    // A later declaration of the same property replaces the earlier one.
    for (const KorvanePersistenceAttribute& a : KorvanePersistenceAttribute::Of(widget->metaObject())) {
        auto it = std::find_if(control.PropertySettings.begin(), control.PropertySettings.end(),
                               [&a](const PropertySetting& s) { return s.PropertyUid == a.PropertyUid; });
        if (it != control.PropertySettings.end())
            it->PropertyDataTypeInControlClass = a.PropertyType;
        else
            control.PropertySettings.push_back({a.PropertyUid, {}, a.PropertyType});
    }
    state->setting.ControlSettings.push_back(std::move(control));
}

void PersistenceHandlers::OnInitialized(KorvanePersistence& store, ui::Window* w) {
    auto& p = *store.d;
    WindowState* state = p.StateOf(w);
    // Makes a repeated call harmless, whether it comes from Follow or from the Initialized event.
    if (!state || !state->loading)
        return;
    state->loading = false;
    p.StopLoading(w);
    // Erasing the entry also turns the later Save into a no-op, so such a window neither reads nor
    // writes a file.
    if (!KorvaneProcessState::IsKorvaneRunning()) {
        p.windows.erase(w);
        return;
    }
    const WpfGuiHelpers::PerfCountScope timing(LoadingSection);
    WindowSetting loading = std::move(state->setting);
    loading.ContainerUid = KorvanePersistence::GetContainerUid(*w);
    const QString path = PersistenceRules::FilePath(KorvanePersistence::Get_KorvaneUserLocalPath(),
                                                    SubfolderName, loading.ContainerUid);
    std::optional<WindowSetting> stored;
    // An empty path means no root or an unusable id, and is passed over without a log line. A file
    // that cannot be read or parsed leaves `stored` empty too, and the window goes on with its
    // defaults.
    if (!path.isEmpty()) {
        QString error;
        if (const auto bytes = win::ReadStoredFile(win::NativePath(path), &error))
            stored = WindowSettingXml::Read(*bytes, &error);
        if (!stored)
            qDebug().noquote() << "Window setting" << path << "not read:" << error;
    }
    WindowSetting setting;
    if (stored) {
        stored->IsDesiredScreenPositionAndSizeValid =
            PersistenceRules::IsPlacementValid(*stored, win::GetDpiForSystem());
        // The id the file was opened with wins over the one written inside it, so the setting is
        // saved back to the same file.
        stored->ContainerUid = loading.ContainerUid;
        PersistenceRules::Merge(*stored, std::move(loading));
        setting = std::move(*stored);
    } else {
        setting = std::move(loading);
    }
    // The flag starts out true, so a window without a file asks for Left 0, Top 48 and size 0 x 0.
    // A file saved at another DPI makes no request, while its control values are still loaded.
    if (setting.IsDesiredScreenPositionAndSizeValid) {
        if (IPersistentPlacementRequests* requests = IPersistentPlacementRequests::Current())
            requests->AddDeferredPersistentPositioningAndSizingRequest(w, setting.Left, setting.Top,
                                                                       setting.Width, setting.Height);
    }
    PersistenceRules::Prune(setting);
    // Put back before the values go out, so a control that calls SettingOf during its hand-over
    // sees the merged setting.
    state->setting = std::move(setting);
    PersistenceRules::LoadIntoControls(p.windows[w].setting);
}

void PersistenceHandlers::Save(KorvanePersistence& store, ui::Window* w) {
    auto& p = *store.d;
    WindowState* state = p.StateOf(w);
    if (!state || state->loading)
        return;
    // Moved out and erased before any control is asked, so a nested or second call finds no state
    // and returns. That is also why Closed writes nothing more after OnPreCloseSaveRequired.
    WindowState done = std::move(*state);
    QObject::disconnect(done.destroyed);
    p.windows.erase(w);
    WindowSetting& s = done.setting;
    if (s.ContainerUid.isEmpty())
        return;
    // A request not yet carried out must not outlive the window it points to.
    if (IPersistentPlacementRequests* requests = IPersistentPlacementRequests::Current())
        requests->RemoveDeferredPersistentPositioningAndSizingRequest(w);
    PersistenceRules::TakeFromControls(s);
    // Used when there is no rectangle from Closing, for instance when OnPreCloseSaveRequired comes
    // before it. Qt gives these numbers in device-independent units already, so they are not
    // scaled.
    const QRect frame = w->frameGeometry();
    s.Left = frame.x();
    s.Top = frame.y();
    s.Width = frame.width();
    s.Height = frame.height();
    // Turns physical pixels into device-independent units: at scale 1.5, left 300 and right 1500
    // become Left 200 and Width 800. The DPI is stored with them because IsPlacementValid compares
    // it at the next load.
    if (done.closingRect) {
        const double scale = win::GetDpiScale();
        const win::RECT& r = *done.closingRect;
        s.Dpi = win::GetDpiForSystem();
        s.Left = r.left / scale;
        s.Top = r.top / scale;
        s.Width = (r.right - r.left) / scale;
        s.Height = (r.bottom - r.top) / scale;
    }
    if (std::isnan(s.Left) || std::isnan(s.Top))
        return;
    const QString path = PersistenceRules::FilePath(KorvanePersistence::Get_KorvaneUserLocalPath(),
                                                    SubfolderName, s.ContainerUid);
    if (path.isEmpty())
        return;
    QString error;
    const auto bytes = WindowSettingXml::Write(s, &error);
    // A failure is only logged. The state has already left the map, so there is no second try.
    if (!bytes || !win::WriteFileAtomically(win::NativePath(path), *bytes, &error))
        qDebug().noquote() << "Window setting" << path << "not written:" << error;
}

KorvanePersistence& KorvanePersistence::Instance() {
    // Never deleted, because the event handlers made in Follow hold a reference to the store.
    static KorvanePersistence* store = new KorvanePersistence; // lives until the process ends
    return *store;
}

KorvanePersistence::KorvanePersistence() : d(std::make_unique<Private>()) {}
KorvanePersistence::~KorvanePersistence() = default;

QString KorvanePersistence::GetContainerUid(const ui::DependencyObject& w) {
    return w.GetValue(ContainerUidProperty);
}
void KorvanePersistence::SetContainerUid(ui::DependencyObject& w, const QString& id) {
    w.SetValue(ContainerUidProperty, id);
}
QString KorvanePersistence::GetControlUid(const ui::DependencyObject& e) {
    return e.GetValue(ControlUidProperty);
}
void KorvanePersistence::SetControlUid(ui::DependencyObject& e, const QString& id) {
    e.SetValue(ControlUidProperty, id);
}
// The modes live only as properties on the window; WindowSetting has no field for them, so they do
// not reach the file.
WindowPositioningModes KorvanePersistence::GetWindowPositioningMode(const ui::DependencyObject& w) {
    return w.GetValue(WindowPositioningModeProperty);
}
void KorvanePersistence::SetWindowPositioningMode(ui::DependencyObject& w, WindowPositioningModes mode) {
    w.SetValue(WindowPositioningModeProperty, mode);
}
bool KorvanePersistence::GetWindowSizingMode(const ui::DependencyObject& w) {
    return w.GetValue(WindowSizingModeProperty);
}
void KorvanePersistence::SetWindowSizingMode(ui::DependencyObject& w, bool on) {
    w.SetValue(WindowSizingModeProperty, on);
}
bool KorvanePersistence::GetWindowSizeAsDefault(const ui::DependencyObject& w) {
    return w.GetValue(WindowSizeAsDefaultProperty);
}
void KorvanePersistence::SetWindowSizeAsDefault(ui::DependencyObject& w, bool on) {
    w.SetValue(WindowSizeAsDefaultProperty, on);
}

// Does nothing for null, for a window that is not followed, or for one still loading.
void KorvanePersistence::OnPreCloseSaveRequired(ui::Window* window) {
    PersistenceHandlers::Save(*this, window);
}

// The first root stays. Call this before anything asks for the path, since
// Get_KorvaneUserLocalPath fills an empty root itself and a later call here is then ignored.
void KorvanePersistence::InitializeRootPath(const QString& root) {
    if (g_root.isEmpty())
        g_root = root;
}

QString KorvanePersistence::Get_PersistenceSubfolderName() {
    return SubfolderName;
}

QString KorvanePersistence::Get_KorvaneUserLocalPath() {
    // Looked up on first use and then kept. An empty answer is not kept, so the next call asks
    // again.
    if (g_root.isEmpty())
        g_root = QString::fromStdWString(lfinigC(int(KorvaneFolderNumber::UserLocal)));
    return g_root;
}

// The pointer holds only until the window is saved, dropped or destroyed; do not store it.
const WindowSetting* KorvanePersistence::SettingOf(ui::Window* window) const {
    const auto it = d->windows.find(window);
    return it == d->windows.end() ? nullptr : &it->second.setting;
}

} // namespace WpfGuiPersistence
