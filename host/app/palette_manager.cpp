/*
 * Keeps palettes in dock widgets of one main window, with one container per id and at most one
 * palette in each. A container is made when a palette or an observer first names its id, and it
 * stays for the manager's life even when emptied. A palette goes through AddPalette,
 * CreatePaletteWindow and ShowPaletteContainer in that order, and RemovePalette undoes all three.
 * Closing is indirect: the event filter turns the close button and Escape into a notice to the
 * container's observers and hides nothing itself. The window's state goes to the registry as text,
 * while palettes store their own settings through their configuration.
 */
#include "host/app/palette_manager.h"

#include "include/formloom/interface_manager.h"
#include "include/formloom/object_ids.h"
#include "include/formloom/palette_key_registration.h"
#include "include/tevkor/language_texts.h"
#include "platform/win/registry_key.h"
#include "platform/win/virtual_keys.h"
#include "platform/win/window_handles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

namespace host {

namespace {

constexpr wchar_t LayoutRegistryKey[] = L"Software\\Tevrand\\Korvane\\PaletteLayout";
constexpr char LayoutStateValue[] = "MainWindowState";
// The layout section the palettes keep their own settings under.
constexpr wchar_t LayoutSection[] = L"PaletteLayout";
constexpr int ModalContainerWidth = 260;
constexpr int ModalContainerHeight = 320;
constexpr int DockedWidth = 280;

// The containers the host knows by id: their default title (a host text) and whether they are modal.
struct WellKnown {
    const wchar_t* uuid;
    unsigned title;
    bool modal;
};
// The default title of any other container.
constexpr unsigned PaletteTitleText = 72000743;
constexpr WellKnown WellKnownContainers[] = {
    {szTevActiveFunctionPaletteContainerUUID, 72000741, false},
    {szTevPropertyPaletteContainerUUID, 72000742, false},
    {szTevModalPaletteContainerUUID, PaletteTitleText, true},
};

// Ids match without regard to case. A null id matches nothing, not even the empty id a container
// gets when it is made from null.
bool SameId(const std::wstring& a, const wchar_t* b) {
    return b && QString::fromStdWString(a).compare(QString::fromWCharArray(b), Qt::CaseInsensitive) == 0;
}

} // namespace

struct PaletteManager::Private {
    struct Container {
        std::wstring uuid;
        QString defaultTitle;
        bool modal = false;
        // The dock and its holder belong to the main window's widget tree and can go before the
        // manager does. These pointers then read null, so check them before use.
        QPointer<QDockWidget> dock;
        QPointer<QWidget> holder;
        HWND holderWindow = nullptr;
        // Not owned: the manager ends the palette's control with DestroyControl but never deletes
        // the palette.
        ITevPalette* palette = nullptr;
        // Set once CreateControl has been called and cleared by RemovePalette. While it is false
        // the palette hears no visibility changes and DestroyControl is not called on it.
        bool windowCreated = false;
        std::vector<ITevPaletteObserver*> observers;
        int temporaryHides = 0;
        // Backs the pointer that GetPaletteContainerTitle returns, so that pointer holds only
        // until the next UpdatePaletteContainerFrame.
        std::wstring title;
    };

    QPointer<QMainWindow> mainWindow;
    // Held by pointer so that a Container reference stays valid when an added container makes the
    // vector grow.
    std::vector<std::unique_ptr<Container>> containers;
    std::wstring active;
    IPaletteKeyRegistration* keys = nullptr;
    ITevPaletteManager* previous = nullptr;

    Container* Find(const wchar_t* uuid) const {
        for (const auto& c : containers) {
            if (SameId(c->uuid, uuid))
                return c.get();
        }
        return nullptr;
    }
    Container* FindOf(const ITevPalette* palette) const {
        for (const auto& c : containers) {
            if (palette && c->palette == palette)
                return c.get();
        }
        return nullptr;
    }
    // The dock is compared on its own because isAncestorOf is false for the widget itself. It is
    // also false across windows, so a separate dialog opened from a palette does not count as
    // inside the container.
    Container* FindByWidget(const QWidget* widget) const {
        for (const auto& c : containers) {
            if (widget && c->dock && (c->dock == widget || c->dock->isAncestorOf(widget)))
                return c.get();
        }
        return nullptr;
    }

    // Returns the container with this id, or makes a hidden one without a palette. It uses the
    // main window unchecked, so callers must first make sure that it still exists.
    Container& Ensure(const wchar_t* uuid, PaletteManager& manager) {
        if (Container* found = Find(uuid))
            return *found;
        // Containers are made on first use; the well-known ones have their own title and kind.
        QString wanted;
        bool modal = false;
        for (const WellKnown& w : WellKnownContainers) {
            if (SameId(w.uuid, uuid)) {
                wanted = LanguageTextLine(w.title);
                modal = w.modal;
            }
        }
        auto c = std::make_unique<Container>();
        c->uuid = uuid ? uuid : L"";
        c->defaultTitle = wanted.isEmpty() ? LanguageTextLine(PaletteTitleText) : wanted;
        c->modal = modal;
        auto* dock = new QDockWidget(c->defaultTitle, mainWindow);
        // Qt matches a dock with its stored place by object name, so the name must be set before
        // restoreDockWidget below and must stay the same from run to run.
        dock->setObjectName(QString::fromStdWString(c->uuid));
        dock->setAttribute(Qt::WA_DeleteOnClose, false);
        auto* holder = new QWidget(dock);
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        dock->setWidget(holder);
        dock->installEventFilter(&manager);
        // The current content hears when its container shows or hides.
        QObject::connect(dock, &QDockWidget::visibilityChanged, &manager, [this, dock](bool visible) {
            // Searched anew at each signal instead of capturing a palette, since the container may
            // hold another one by then.
            for (const auto& held : containers) {
                if (held->dock == dock && held->palette && held->windowCreated)
                    held->palette->OnContentVisibilityChanged(visible);
            }
        });
        if (modal) {
            // With no allowed area the user can move this window but not dock it. The right area
            // passed below only ties the dock to the main window before it is made to float.
            dock->setAllowedAreas(Qt::NoDockWidgetArea);
            dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                              QDockWidget::DockWidgetFloatable);
            mainWindow->addDockWidget(Qt::RightDockWidgetArea, dock);
            dock->setFloating(true);
            dock->resize(ModalContainerWidth, ModalContainerHeight);
            // A window of its own, so that it takes input while the main window is disabled.
            win::CreateWindowForWidget(dock, win::WindowFromWidget(mainWindow));
        } else if (!mainWindow->restoreDockWidget(dock)) {
            // A container the stored layout does not know docks at the right.
            mainWindow->addDockWidget(Qt::RightDockWidgetArea, dock);
            mainWindow->resizeDocks({dock}, {DockedWidth}, Qt::Horizontal);
        }
        // Restoring or adding a dock can leave it shown, but a new container has no palette yet.
        dock->hide();
        c->dock = dock;
        c->holder = holder;
        c->holderWindow = win::CreateWindowForWidget(holder, win::WindowFromWidget(mainWindow));
        containers.push_back(std::move(c));
        return *containers.back();
    }

    void Notify(Container& c, PaletteActionType_t action) {
        // Works on a copy because an observer may register or unregister during its call. If the
        // first of two observers unregisters the second, the second is still in the copy but no
        // longer in the live list, so it is skipped.
        const std::vector<ITevPaletteObserver*> observers = c.observers;
        for (ITevPaletteObserver* o : observers) {
            if (std::find(c.observers.begin(), c.observers.end(), o) != c.observers.end())
                o->OnPaletteAction(action, c.uuid.c_str(), nullptr);
        }
    }

    void LayoutSettings(bool save) {
        for (const auto& c : containers) {
            if (!c->palette)
                continue;
            if (ITevPaletteConfiguration* config = c->palette->GetPaletteConfiguration()) {
                if (save)
                    config->SaveLayoutDependentSettings(LayoutSection, win::HKEY_CURRENT_USER);
                else
                    config->LoadLayoutDependentSettings(LayoutSection, win::HKEY_CURRENT_USER);
            }
        }
    }
};

// Filters the whole application's events, not just those of the docks, because key presses arrive
// at whichever widget has the focus. Without a key registration those presses pass untouched and
// only closing is handled.
PaletteManager::PaletteManager(QMainWindow* mainWindow) : d(std::make_unique<Private>()) {
    d->mainWindow = mainWindow;
    d->keys = VQ_InterfaceManager::CreateInstance<OBJID_PaletteKeyRegistration>();
    qApp->installEventFilter(this);
    d->previous = SetPaletteManagerInstance(this);
}

PaletteManager::~PaletteManager() {
    // A second main window (a scene's) hands the host's manager back to the first when it goes.
    if (getPaletteManagerInstance() == this)
        SetPaletteManagerInstance(d->previous);
    qApp->removeEventFilter(this);
    for (const auto& c : d->containers) {
        // Settings are not saved here, unlike in RemovePalette; SaveLayout has to run while the
        // palettes are still in place.
        if (c->palette && c->windowCreated)
            c->palette->DestroyControl();
    }
    if (d->keys)
        VQ_InterfaceManager::DestroyInstance<OBJID_PaletteKeyRegistration>(&d->keys);
}

QDockWidget* PaletteManager::ContainerDock(const wchar_t* containerUuid) const {
    Private::Container* c = d->Find(containerUuid);
    return c ? c->dock.data() : nullptr;
}

int PaletteManager::GetContainerCount() {
    return int(d->containers.size());
}

// Puts the palette in the container it names, first removing a different one found there. Adding
// the same palette again keeps its control. This step only records the palette:
// CreatePaletteWindow makes its control, and the container stays hidden until it is shown.
bool PaletteManager::AddPalette(ITevPalette* palette) {
    if (!palette || !d->mainWindow)
        return false;
    Private::Container& c = d->Ensure(palette->GetContainerUUID(), *this);
    if (c.palette && c.palette != palette)
        RemovePalette(c.palette);
    c.palette = palette;
    return true;
}

// Needs an earlier AddPalette, since the container is found through the palette. A second call
// does nothing and returns true.
bool PaletteManager::CreatePaletteWindow(ITevPalette* palette) {
    Private::Container* c = d->FindOf(palette);
    if (!c || !c->holder)
        return false;
    if (c->windowCreated)
        return true;
    // The palette's settings path must be known before its first content loads its settings.
    if (ITevPaletteConfiguration* config = palette->GetPaletteConfiguration())
        config->LoadLayoutDependentSettings(LayoutSection, win::HKEY_CURRENT_USER);
    const HWND child = palette->CreateControl(c->holderWindow);
    c->windowCreated = true;
    // Only a control that is backed by a widget can join the holder's layout, which then sizes it
    // with the container.
    if (QWidget* page = win::WidgetFromWindow(child)) {
        c->holder->layout()->addWidget(page);
        // A floating container grows to show its whole page.
        if (c->dock && c->dock->isFloating())
            c->dock->resize(c->dock->size().expandedTo(c->dock->sizeHint()));
    }
    UpdatePaletteContainerFrame(c->uuid.c_str());
    return child != nullptr;
}

// Shows the container, makes it the active one whether or not `activate` is set, and then tells
// the observers. Growing takes the larger value on each side: a floating dock of 260 by 320 whose
// hint is 300 by 280 becomes 300 by 320, so it never shrinks.
void PaletteManager::ShowPaletteContainer(const wchar_t* containerUuid, bool show, bool activate) {
    Private::Container* c = d->Find(containerUuid);
    if (!c || !c->dock)
        return;
    if (!show) {
        HidePaletteContainer(containerUuid, activate);
        return;
    }
    c->dock->show();
    // A floating container grows to show its whole page.
    if (c->dock->isFloating())
        c->dock->resize(c->dock->size().expandedTo(c->dock->sizeHint()));
    c->dock->raise();
    // The modal container takes the keyboard: nothing else takes input while it is shown.
    if (activate || c->modal)
        c->dock->activateWindow();
    d->active = c->uuid;
    d->Notify(*c, PaletteAction_Shown);
}

void PaletteManager::HidePaletteContainer(const wchar_t* containerUuid, bool) {
    Private::Container* c = d->Find(containerUuid);
    // A container already hidden sends no second notice. The test is isHidden and not !isVisible,
    // because a dock that was shown inside a main window not yet on screen is neither hidden nor
    // visible.
    if (!c || !c->dock || c->dock->isHidden())
        return;
    c->dock->hide();
    d->Notify(*c, PaletteAction_Hidden);
}

bool PaletteManager::IsPaletteContainerVisible(const wchar_t* containerUuid) {
    Private::Container* c = d->Find(containerUuid);
    return c && c->dock && c->dock->isVisible();
}

// Lets the palettes save their own settings first, even if the registry key then cannot be made.
// The result speaks only for the window state, which is binary and therefore written as Base64
// text.
bool PaletteManager::SaveLayout() {
    if (!d->mainWindow)
        return false;
    d->LayoutSettings(true);
    const auto key = win::RegistryKey::Create(QString::fromWCharArray(LayoutRegistryKey));
    return key && key->WriteString(QString::fromLatin1(LayoutStateValue),
                                   QString::fromLatin1(d->mainWindow->saveState().toBase64()));
}

// Returns false when no state is stored or Qt rejects it; the palettes present have loaded their
// own settings by then either way. Docks made after this call get their place through
// restoreDockWidget in Ensure.
bool PaletteManager::LoadLayout() {
    if (!d->mainWindow)
        return false;
    d->LayoutSettings(false);
    const auto key = win::RegistryKey::Open(QString::fromWCharArray(LayoutRegistryKey));
    const std::optional<QString> state =
        key ? key->ReadString(QString::fromLatin1(LayoutStateValue)) : std::nullopt;
    if (!state)
        return false;
    const bool restored = d->mainWindow->restoreState(QByteArray::fromBase64(state->toLatin1()));
    // A container shows only with a palette in it.
    for (const auto& c : d->containers) {
        if (c->dock && !c->palette)
            c->dock->hide();
    }
    return restored;
}

// Asks for a palette whose control was created, so it can be false where GetPaletteContainerWindow
// still returns a handle.
bool PaletteManager::HasPaletteContainerWindow(const wchar_t* containerUuid) {
    Private::Container* c = d->Find(containerUuid);
    return c && c->dock && c->palette && c->windowCreated;
}

HWND PaletteManager::GetPaletteContainerWindow(const wchar_t* containerUuid) {
    Private::Container* c = d->Find(containerUuid);
    if (!c || !c->dock)
        return nullptr;
    // Modal docks were given a native window in Ensure. A dock that has none is represented by its
    // holder's window.
    const HWND hwnd = win::WindowFromWidget(c->dock);
    return hwnd ? hwnd : c->holderWindow;
}

bool PaletteManager::IsFocusInPaletteContainer(const wchar_t* containerUuid) {
    Private::Container* c = d->Find(containerUuid);
    QWidget* focus = QApplication::focusWidget();
    return c && c->dock && focus && c->dock->isAncestorOf(focus);
}

void PaletteManager::FocusPaletteContainer(const wchar_t* containerUuid) {
    Private::Container* c = d->Find(containerUuid);
    if (!c || !c->dock || !c->holder)
        return;
    c->dock->activateWindow();
    if (IsFocusInPaletteContainer(containerUuid))
        return;
    // The focus chain is a ring through the whole window, so the walk ends when it comes back to
    // the holder, and widgets outside the holder are passed over. If no visible, enabled widget
    // inside takes Tab focus, the focus stays where it was.
    for (QWidget* w = c->holder->nextInFocusChain(); w && w != c->holder; w = w->nextInFocusChain()) {
        if (c->holder->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() &&
            w->isEnabled()) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void PaletteManager::RemovePalette(ITevPalette* palette) {
    Private::Container* c = d->FindOf(palette);
    if (!c)
        return;
    // Settings are saved while the control still exists, since DestroyControl comes next.
    if (c->windowCreated) {
        if (ITevPaletteConfiguration* config = palette->GetPaletteConfiguration())
            config->SaveLayoutDependentSettings(LayoutSection, win::HKEY_CURRENT_USER);
        palette->DestroyControl();
    }
    // Cleared before the dock is hidden, so that the visibility signal no longer reaches the
    // palette just removed. The container itself stays, with its observers, ready for another
    // palette.
    c->windowCreated = false;
    c->palette = nullptr;
    if (c->dock) {
        c->dock->setWindowTitle(c->defaultTitle);
        c->dock->setWindowIcon(QIcon());
        c->dock->hide();
    }
}

// Names the container last shown through ShowPaletteContainer, even if it has been hidden since;
// null before the first. The pointer is good until another container is shown.
const wchar_t* PaletteManager::GetActivePaletteContainer() {
    return d->active.empty() ? nullptr : d->active.c_str();
}

bool PaletteManager::IsPaletteContainerFloating(const wchar_t* containerUuid) {
    Private::Container* c = d->Find(containerUuid);
    return c && c->dock && c->dock->isFloating();
}

// A modal container ignores this and stays floating, as it has no area to dock in.
void PaletteManager::SetPaletteContainerFloating(const wchar_t* containerUuid, bool floating) {
    Private::Container* c = d->Find(containerUuid);
    if (c && c->dock && !c->modal)
        c->dock->setFloating(floating);
}

int PaletteManager::GetPaletteCount(const wchar_t* containerUuid) {
    Private::Container* c = d->Find(containerUuid);
    return c && c->palette ? 1 : 0;
}

void PaletteManager::EnablePaletteContainer(const wchar_t* containerUuid, bool enable) {
    if (Private::Container* c = d->Find(containerUuid); c && c->dock)
        c->dock->setEnabled(enable);
}

// Only sends the notice; whether a container closes is up to its observers. CanBeClosed is not
// asked, unlike for the close button.
void PaletteManager::CloseAllPaletteContainers() {
    for (const auto& c : d->containers)
        d->Notify(*c, PaletteAction_CloseButton);
}

// Hides a container for a while and brings it back, without telling the observers or changing the
// active container. For a visible one, hide raises the count to 1 and show lowers it to 0 and
// shows the dock. For one that was already hidden the count stays 0, so the matching show leaves
// it hidden.
void PaletteManager::ShowHidePaletteContainer(const wchar_t* containerUuid, bool show, bool) {
    Private::Container* c = d->Find(containerUuid);
    if (!c || !c->dock)
        return;
    if (!show) {
        // Only a shown container counts as hidden around a dialog, so the matching show brings it back.
        if (c->dock->isVisible()) {
            ++c->temporaryHides;
            c->dock->hide();
        }
        return;
    }
    if (c->temporaryHides > 0) {
        --c->temporaryHides;
        // The palette may have been removed in the meantime, and an empty container must not come
        // back.
        if (c->temporaryHides == 0 && c->palette)
            c->dock->show();
    }
}

bool PaletteManager::IsPaletteContainerHiddenTemporarily(const wchar_t* containerUuid) {
    Private::Container* c = d->Find(containerUuid);
    return c && c->temporaryHides > 0;
}

int PaletteManager::GetTemporaryHideCount() {
    int count = 0;
    for (const auto& c : d->containers)
        count += c->temporaryHides;
    return count;
}

void PaletteManager::UpdatePaletteContainerFrame(const wchar_t* containerUuid) {
    Private::Container* c = d->Find(containerUuid);
    if (!c || !c->dock)
        return;
    const wchar_t* name = c->palette ? c->palette->GetName() : nullptr;
    // A palette with a null or empty name gets the container's default title.
    c->title = name && *name ? std::wstring(name) : c->defaultTitle.toStdWString();
    c->dock->setWindowTitle(QString::fromStdWString(c->title));
    c->dock->setWindowIcon(c->palette ? c->palette->GetIcon() : QIcon());
}

const wchar_t* PaletteManager::GetPaletteContainerTitle(const wchar_t* containerUuid) {
    Private::Container* c = d->Find(containerUuid);
    return c ? c->title.c_str() : nullptr;
}

int PaletteManager::GetPaletteContainerHelpID(const wchar_t* containerUuid) {
    Private::Container* c = d->Find(containerUuid);
    return c && c->palette ? c->palette->GetHelpID() : 0;
}

ITevPalette* PaletteManager::GetPaletteOfContainer(const wchar_t* containerUuid) {
    Private::Container* c = d->Find(containerUuid);
    return c ? c->palette : nullptr;
}

void PaletteManager::RegisterPaletteObserver(ITevPaletteObserver* observer, const wchar_t* containerUuid) {
    if (!observer || !d->mainWindow)
        return;
    Private::Container& c = d->Ensure(containerUuid, *this);
    // Nothing checks for duplicates: an observer registered twice is called twice, and each
    // unregistering removes one entry.
    c.observers.push_back(observer);
}

void PaletteManager::UnregisterPaletteObserver(ITevPaletteObserver* observer, const wchar_t* containerUuid) {
    Private::Container* c = d->Find(containerUuid);
    if (!c)
        return;
    const auto it = std::find(c->observers.begin(), c->observers.end(), observer);
    if (it != c->observers.end())
        c->observers.erase(it);
}

// Handles closing a dock and keys pressed inside a container; returning true stops the event
// there. As an application filter it sees events for objects of every kind, so a watched object
// that is not a widget becomes null in the cast and matches no container.
bool PaletteManager::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close) {
        // The close button asks the palettes; they remove themselves when their contents are gone.
        if (Private::Container* c = d->FindByWidget(qobject_cast<QWidget*>(watched));
            c && c->dock == watched) {
            // Ignoring the event keeps the dock open until an observer acts, and an empty
            // container or a palette that refuses to close sends no notice.
            event->ignore();
            if (c->palette && c->palette->CanBeClosed())
                d->Notify(*c, PaletteAction_CloseButton);
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress || !d->keys)
        return false;
    QWidget* focus = QApplication::focusWidget();
    Private::Container* c = d->FindByWidget(focus);
    // One key press can pass this filter several times, at the native window and again at parent
    // widgets. Acting only at the focus widget hands it to the framework once.
    if (!c || watched != focus)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Zero stands for a key without a virtual key code, which goes on to the widget as usual.
    const unsigned vk = win::VirtualKeyFromQtKey(key->key());
    if (vk == 0)
        return false;
    // The framework decides first; only a key no palette content wants is the host's.
    const int result = d->keys->HandleKeyDown(vk);
    if (result == IPaletteKeyRegistration::KeptByControl)
        return false;
    if (result == IPaletteKeyRegistration::NotInPalette) {
        // Escape acts as the close button and is consumed even when the palette refuses to close,
        // so it does not travel on to the parent widgets.
        if (key->key() == Qt::Key_Escape && c->palette) {
            if (c->palette->CanBeClosed())
                d->Notify(*c, PaletteAction_CloseButton);
            return true;
        }
        return false;
    }
    // With any other result the framework has dealt with the key, so the control must not receive
    // it as well.
    return true;
}

} // namespace host
