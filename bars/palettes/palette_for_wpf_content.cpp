/*
 * Runs a palette whose page shows a stack of contents, the last one on top. CreateControl builds
 * the page, its view model and the glue; AttachWpfContent and the detach methods then change the
 * stack, the breadcrumbs and the help ids in step, and DestroyControl takes it all down. Host
 * events such as search, keys and visibility go to the top content. Contents and callbacks may
 * close the palette while they run, so the code fetches the stack again after calling them. A
 * close is announced separately, by BroadcastAboutCloseWpfContent, from two pointers a detach
 * leaves behind.
 */
#include "bars/palettes/palette_for_wpf_content.h"

#include "bars/palettes/korvane_palette_content_base.h"
#include "bars/palettes/palette_container_page_view_model.h"
#include "bars/palettes/palette_for_wpf_content_mvvm_helper.h"
#include "bars/palettes/palette_rules.h"
#include "include/formloom/advanced_help_id.h"
#include "include/tevkor/dialog_life_cycle_monitor.h"
#include "include/tevkor/icon_store.h"
#include "include/tevkor/interactor_framework.h"
#include "platform/runtime/exceptions.h"
#include "platform/runtime/modules.h"
#include "platform/ui/page.h"
#include "platform/ui/routed_command.h"
#include "platform/win/messages.h"
#include "platform/win/window_handles.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QPointer>

#include <optional>
#include <vector>

namespace WpfGuiHelpers {

namespace {

constexpr wchar_t ContainerPageModule[] = L"TevKor_CommonDialogLibrary";
constexpr wchar_t ContainerPageClass[] = L"KorvaneWpfControls.WpfPaletteContainerPage";
constexpr int FrameIconSize = 16;
constexpr int InitialPageSize = 10;
// The interactor's event for "the palette's close button was pressed".
constexpr int PaletteCloseInteractorEvent = 1005;

// Null for a null widget as well as for one of another class, so callers need a single check.
KorvanePaletteContentBase* AsBase(QWidget* content) {
    return qobject_cast<KorvanePaletteContentBase*>(content);
}

// The code name of a content, or empty for a content that gives none.
QString CodeNameOf(const KorvanePaletteContentBase& content) {
    // A content may throw instead of naming itself; turning that into an empty name lets callers
    // treat it as a content without a code name.
    try {
        return content.GuiObjectCodeName();
    } catch (const runtime::NotImplementedException&) {
        return {};
    }
}

// The container page from the host's common dialog library; null when the library or its class is missing,
// which leaves the palette without a page.
std::unique_ptr<QObject> CreateContainerPage() {
    try {
        return runtime::Modules::CreateInstance(QString::fromWCharArray(ContainerPageModule),
                                                QString::fromWCharArray(ContainerPageClass));
    } catch (const runtime::Exception&) {
        return nullptr;
    }
}

} // namespace

// State of one palette. The stack and the view model's breadcrumbs run in parallel: entry i
// belongs to breadcrumb i, and RemoveBreadcrumbAt relies on it.
struct PaletteForWPFContent::Private {
    struct Entry {
        // Not owned. It turns null when the content is deleted elsewhere, but the entry stays on
        // the stack until it is detached.
        QPointer<QWidget> content;
        std::function<void()> onBeforeClose;
        // Compared only, not dereferenced, so it serves as a plain identity.
        const void* owner = nullptr;
        // Copied at attach, so the detach pops the same id that was pushed even if the content has
        // changed its own or is gone.
        int helpId = 0;
    };

    bool searchRunning = false;
    QPointer<ui::Page> page;
    HWND windowSource = nullptr;
    // Without a value there is no control; an empty vector means a control with no contents.
    // Methods that run foreign code use the difference to notice that the palette went away.
    std::optional<std::vector<Entry>> stack;
    std::unique_ptr<PaletteForWPFContentMVVMHelper> glue;
    std::unique_ptr<PaletteContainerPageViewModel> viewModel;
    std::wstring frameTitle;
    QIcon frameIcon;
    int contextHelpId = 0;
    std::wstring alternativeContainer;
    bool modal = false;
    std::uint32_t options = 0;
    // Set by a detach and consumed by the next broadcast, together with parentObject, the content
    // directly beneath the closed one.
    QPointer<QWidget> closingObject;
    QPointer<QWidget> parentObject;
    std::wstring registryPath;
    AdvancedHelpId helpIds;
    // The id used for registration. The unregister call uses this copy, because GetContainerUUID
    // gives whatever is current at the time.
    std::wstring observedContainer;

    QWidget* Top() const { return stack && !stack->empty() ? stack->back().content.data() : nullptr; }
    // The contents, bottom first; null while the palette has no page.
    std::vector<Entry>* Stack() { return stack ? &*stack : nullptr; }

    // An empty title or an id of -1 leaves the earlier value in place, so such a content shows
    // under the frame title, icon or help id of the one before it.
    void ApplyFrameFeatures(const KorvanePaletteContentBase& content) {
        const QString title = content.PaletteFrameTitle();
        if (!title.isEmpty())
            frameTitle = title.toStdWString();
        if (content.PaletteIconId > -1) {
            // Without an application object there is no screen ratio to ask for, so the icon is
            // taken at scale 1.
            const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
            frameIcon =
                QIcon(QPixmap::fromImage(IconStore_GetIcon(content.PaletteIconId, FrameIconSize, ratio)));
        }
        if (content.ContextHelpId > -1)
            contextHelpId = content.ContextHelpId;
    }

    // Null or a widget of another class gets the defaults: no search, breadcrumb allowed, dialog
    // bar shown.
    void TakeFeatureFlags(QWidget* content) {
        if (!viewModel)
            return;
        const KorvanePaletteContentBase* base = AsBase(content);
        viewModel->SetHasSearchSupport(base && base->HasSearchSupport);
        viewModel->SetIsBreadcrumbForbidden(base && base->IsBreadcrumbForbidden);
        viewModel->SetHasStandardDialogBar(!base || base->HasStandardDialogBar);
        // Counts breadcrumbs, so the navigation call has to come before this one: with two the
        // button shows, back at one it hides.
        viewModel->SetStepBackButtonVisible(viewModel->BreadcrumbItems().size() > 1);
    }

    // Saves or loads, depending on the flag, through the content itself. Nothing happens when no
    // key can be formed from the registry path and the code name.
    void Persist(QWidget* content, bool save) {
        KorvanePaletteContentBase* base = AsBase(content);
        if (!base)
            return;
        const QString key =
            PaletteRules::ContentRegistryKey(QString::fromStdWString(registryPath), CodeNameOf(*base));
        if (!key.isEmpty())
            base->OnRegistryPersistenceRequested(save, key);
    }

    void RefreshFrame(const wchar_t* container) {
        if (ITevPaletteManager* manager = getPaletteManagerInstance())
            manager->UpdatePaletteContainerFrame(container);
    }
};

PaletteForWPFContent::PaletteForWPFContent() : d(std::make_unique<Private>()) {}

// The glue was given pointers to the view model and to this object, so it is disposed while both
// still exist. After DestroyControl both the glue and the page are null, and this does nothing.
PaletteForWPFContent::~PaletteForWPFContent() {
    if (d->glue)
        d->glue->Dispose();
    delete d->page.data();
}

HWND PaletteForWPFContent::CreateControl(HWND parent) {
    if (ITevPaletteManager* manager = getPaletteManagerInstance()) {
        d->observedContainer = GetContainerUUID();
        manager->RegisterPaletteObserver(this, d->observedContainer.c_str());
    }
    // From here on Stack() is not null; AttachWpfContent needs the page and the view model as
    // well.
    d->stack.emplace();
    if (!d->page) {
        std::unique_ptr<QObject> created = CreateContainerPage();
        // The type is checked before release(), so an object that is not a page stays with the
        // unique_ptr and is destroyed with it.
        if (qobject_cast<ui::Page*>(created.get())) {
            auto* page = static_cast<ui::Page*>(created.release());
            d->page = page;
            d->viewModel = std::make_unique<PaletteContainerPageViewModel>();
            d->glue = std::make_unique<PaletteForWPFContentMVVMHelper>(d->viewModel.get(), this);
            // The data context is set before the page is shown, so its bindings have a view model
            // from the first display.
            page->SetValue(ui::FrameworkElement::DataContextProperty,
                           QVariant::fromValue<QObject*>(d->viewModel.get()));
            page->setParent(win::WidgetFromWindow(parent));
            page->setGeometry(0, 0, InitialPageSize, InitialPageSize);
            d->windowSource = win::CreateWindowForWidget(page, parent);
            page->show();
        }
    }
    // Null when no page could be made; IsValid then answers false and attaching does nothing.
    return d->windowSource;
}

// Takes the control down in dependency order: observer, data context, contents, glue, view model,
// window, page. Calling it without a control is harmless, as each step checks for its object or
// accepts null.
void PaletteForWPFContent::DestroyControl() {
    if (ITevPaletteManager* manager = getPaletteManagerInstance(); manager && !d->observedContainer.empty())
        manager->UnregisterPaletteObserver(this, d->observedContainer.c_str());
    d->observedContainer.clear();
    d->frameIcon = QIcon();
    // The page lets go of the view model here, before the model is destroyed below.
    if (d->page)
        d->page->SetValue(ui::FrameworkElement::DataContextProperty, QVariant());
    // Contents belong to their controllers: they leave the page before it goes.
    if (const std::vector<Private::Entry>* stack = d->Stack()) {
        for (const Private::Entry& entry : *stack) {
            // A Qt parent deletes its children, so a content still inside the page would die with
            // it. Contents that already live elsewhere are left alone.
            if (entry.content && d->page && d->page->isAncestorOf(entry.content)) {
                entry.content->hide();
                entry.content->setParent(nullptr);
            }
        }
    }
    if (d->glue)
        d->glue->Dispose();
    d->glue.reset();
    d->viewModel.reset();
    if (d->windowSource)
        win::DestroyWindow(d->windowSource);
    d->windowSource = nullptr;
    // Destroying the window may already have taken the page along; the guarded pointer is then
    // null and the delete does nothing.
    delete d->page.data();
    // The callbacks go with their contents, so none can reach a shower that is gone.
    d->stack.reset();
    // A modal loop waiting on this palette's container wakes and sees it gone.
    win::PostMessageW(nullptr, win::WM_NULL, 0, 0);
}

// The pointer refers to a constant or to the stored string, so it holds until the alternative id
// is next changed.
const wchar_t* PaletteForWPFContent::GetContainerUUID() {
    return d->alternativeContainer.empty() ? DefaultPaletteContainerUUID : d->alternativeContainer.c_str();
}

const wchar_t* PaletteForWPFContent::GetName() {
    return d->frameTitle.c_str();
}

QIcon PaletteForWPFContent::GetIcon() {
    return d->frameIcon;
}

int PaletteForWPFContent::GetHelpID() {
    return d->contextHelpId;
}

std::uint32_t PaletteForWPFContent::GetPaletteOptions() {
    return d->options;
}

// More than a question: once the top content agrees and the page is enabled, the close callbacks
// of all contents run before it answers true.
bool PaletteForWPFContent::CanBeClosed() {
    if (KorvanePaletteContentBase* top = AsBase(d->Top()); top && top->CanBeClosed && !top->CanBeClosed())
        return false;
    if (d->page && !d->page->isEnabled())
        return false;
    if (const std::vector<Private::Entry>* stack = d->Stack()) {
        // The callbacks are copied out first, top content first, because one of them may change or
        // drop the stack while the loop runs.
        std::vector<std::function<void()>> callbacks;
        callbacks.reserve(stack->size());
        for (auto it = stack->rbegin(); it != stack->rend(); ++it)
            callbacks.push_back(it->onBeforeClose);
        for (const auto& callback : callbacks) {
            if (callback)
                callback();
        }
    }
    return true;
}

bool PaletteForWPFContent::CanBeDockedToSide(PaletteDockType_t) {
    return !d->modal;
}

void PaletteForWPFContent::OnContentVisibilityChanged(bool visible) {
    if (KorvanePaletteContentBase* top = AsBase(d->Top()))
        top->OnContentVisibilityChanged(visible);
}

// Works out the registry path from the application key, the profile and the section; the key
// handle is not used. Contents load and save under this path later, and an empty one is reported
// as false.
bool PaletteForWPFContent::LoadLayoutDependentSettings(const wchar_t* section, win::HKEY) {
    const QString path =
        PaletteRules::LayoutRegistryPath(QString::fromWCharArray(PaletteHost_ApplicationRegistryKey()),
                                         QString::fromWCharArray(PaletteHost_ProfileName()),
                                         section ? QString::fromWCharArray(section) : QString());
    d->registryPath = path.toStdWString();
    return !path.isEmpty();
}

// Refreshes the same path. The contents' own values are written by Persist, when they are detached
// or on demand.
bool PaletteForWPFContent::SaveLayoutDependentSettings(const wchar_t* section, win::HKEY key) {
    return LoadLayoutDependentSettings(section, key);
}

void PaletteForWPFContent::OnPaletteAction(PaletteActionType_t action, const wchar_t*,
                                           PaletteNotificationDetails_t*) {
    if (action != PaletteAction_CloseButton || PaletteHost_IsStandaloneContainer(GetContainerUUID()))
        return;
    // The palette may lose its last owner while its contents close.
    const std::shared_ptr<PaletteForWPFContent> keep = weak_from_this().lock();
    // A modal palette asks its contents to close from the top down. The count shows whether a
    // content went: three may become two, and if the next one stays, two remains two and the loop
    // ends instead of spinning.
    if (d->modal) {
        while (HasAnyWpfContent()) {
            const int before = ContentCount();
            CloseWpfContent();
            if (ContentCount() == before)
                break;
        }
    }
    // The interactor gets the first say; when it does not take the event, the top content alone is
    // asked to close.
    if (!Korvane::IFW::Framework::SendInteractorInputEvent(PaletteCloseInteractorEvent, {}) &&
        HasAnyWpfContent())
        CloseWpfContent();
}

bool PaletteForWPFContent::IsValid() const {
    return d->page && d->windowSource;
}

// Puts a content on top of the stack. Without a control or a content it returns without calling or
// keeping the callback.
void PaletteForWPFContent::AttachWpfContent(QWidget* content, std::function<void()> onBeforeClose,
                                            const void* owner) {
    std::vector<Private::Entry>* stack = d->Stack();
    if (!d->page || !d->viewModel || !stack || !content)
        return;
    PaletteContainerPageViewModel& vm = *d->viewModel;
    KorvanePaletteContentBase* base = AsBase(content);
    vm.NavigateForward(base ? base->PaletteTitle : QString(), base && base->KeepSearchOpen);
    // Only a content attached on top of another loses its master flag; the first one keeps what it
    // had.
    if (!stack->empty() && base)
        base->IsMasterPalette = false;
    if (base)
        d->ApplyFrameFeatures(*base);
    // Has to run before the push, while Top() is still the content about to be covered. Its scroll
    // position is kept in the content and handed back by DetachWpfContent.
    if (KorvanePaletteContentBase* previous = AsBase(d->Top())) {
        previous->PaletteVerticalOffset = vm.PaletteContentScrollVerticalOffset();
        vm.SetPaletteContentScrollVerticalOffset(0.0);
    }
    const int helpId = base ? base->HelpId : 0;
    stack->push_back({content, std::move(onBeforeClose), owner, helpId});
    // The direction goes in before the content, so the page knows the transition by the time the
    // content changes.
    vm.SetTransitionDirection(base && base->IsAnimationDisabled ? PaletteContainerPageViewModel::NoAnimation
                                                                : PaletteContainerPageViewModel::Forward);
    vm.SetCurrentWpfContent(content);
    d->TakeFeatureFlags(content);
    d->RefreshFrame(GetContainerUUID());
    // Settings are loaded before the dialog bar is attached, so the content answers the bar's
    // first queries with its restored state.
    d->Persist(content, false);
    if (base)
        base->AttachStandardDialogBarAdapter(vm.DialogBarAdapter());
    d->helpIds.Push(helpId);
}

// Removes the top content and brings the one below back. Each stretch of foreign code is followed
// by a fresh look at the stack, as it may have closed the palette.
void PaletteForWPFContent::DetachWpfContent() {
    std::vector<Private::Entry>* stack = d->Stack();
    if (!stack || stack->empty())
        return;
    // Holds a reference for the duration of the call, in case the content or its callback drops
    // the last other one.
    const std::shared_ptr<PaletteForWPFContent> keep = weak_from_this().lock();
    QWidget* removed = stack->back().content;
    if (removed) {
        d->closingObject = removed;
        d->Persist(removed, true);
        if (KorvanePaletteContentBase* base = AsBase(removed); base && d->viewModel)
            base->DetachStandardDialogBarAdapter(d->viewModel->DialogBarAdapter());
        // Saved again, so that changes the content makes while its dialog bar is detached are kept
        // too.
        d->Persist(removed, true);
    }
    // Saving and detaching run the content's own code, which may have closed the palette.
    stack = d->Stack();
    if (!stack || stack->empty())
        return;
    // The entry leaves the stack before its callback runs, so a callback that asks for the top
    // content or detaches again does not meet this one.
    Private::Entry entry = std::move(stack->back());
    stack->pop_back();
    if (entry.onBeforeClose)
        entry.onBeforeClose();
    // The callback may have destroyed the page (its shower closed the container).
    if (!d->Stack())
        return;
    QWidget* top = d->Top();
    d->parentObject = top;
    if (d->viewModel) {
        PaletteContainerPageViewModel& vm = *d->viewModel;
        // Drops the breadcrumb first, since TakeFeatureFlags below counts what is left.
        vm.NavigateBackward();
        const KorvanePaletteContentBase* removedBase = AsBase(entry.content);
        vm.SetTransitionDirection(removedBase && removedBase->IsAnimationDisabled
                                      ? PaletteContainerPageViewModel::NoAnimation
                                      : PaletteContainerPageViewModel::Backward);
        vm.SetCurrentWpfContent(top);
        d->TakeFeatureFlags(top);
        if (KorvanePaletteContentBase* base = AsBase(top)) {
            d->ApplyFrameFeatures(*base);
            base->AttachStandardDialogBarAdapter(vm.DialogBarAdapter());
            // A content covered at offset 120 is put back to 120, and its stored value is cleared
            // so that it applies once.
            if (base->PaletteVerticalOffset > 0) {
                vm.SetPaletteContentScrollVerticalOffset(base->PaletteVerticalOffset);
                base->PaletteVerticalOffset = 0.0;
            }
            d->RefreshFrame(GetContainerUUID());
        }
    }
    d->helpIds.Pop(entry.helpId);
    DialogLifeCycleMonitor::OnWindowClosed(nullptr);
}

// Detaches at most one content, the topmost of the given owner, and says whether it found one.
bool PaletteForWPFContent::DetachWpfContentOf(const void* owner) {
    std::vector<Private::Entry>* contents = d->Stack();
    if (!contents)
        return false;
    std::vector<Private::Entry>& stack = *contents;
    // Counts down without going below zero: with three entries it visits 2, 1 and 0, with none it
    // does not start.
    for (size_t i = stack.size(); i-- > 0;) {
        if (stack[i].owner != owner)
            continue;
        if (i + 1 == stack.size()) {
            DetachWpfContent();
            return true;
        }
        // Below the top: it leaves in place, and the contents above it stay as they are.
        Private::Entry entry = std::move(stack[i]);
        stack.erase(stack.begin() + std::ptrdiff_t(i));
        d->Persist(entry.content, true);
        d->closingObject = entry.content;
        // The erase moves only the entries above, so i - 1 is still the content directly beneath
        // the removed one.
        d->parentObject = i > 0 ? stack[i - 1].content.data() : nullptr;
        if (d->viewModel)
            d->viewModel->RemoveBreadcrumbAt(int(i));
        if (entry.onBeforeClose)
            entry.onBeforeClose();
        // The callback may have dropped the stack, so it is fetched anew. The flags are taken
        // again because the step back button depends on the shorter breadcrumb list.
        if (const std::vector<Private::Entry>* rest = d->Stack(); rest && !rest->empty())
            d->TakeFeatureFlags(d->Top());
        d->helpIds.Pop(entry.helpId);
        return true;
    }
    return false;
}

// For an owner that is going away: its callbacks are cleared first, so the detaches that follow
// cannot call into it.
void PaletteForWPFContent::ForgetOwner(const void* owner) {
    std::vector<Private::Entry>* stack = d->Stack();
    if (!stack)
        return;
    for (Private::Entry& entry : *stack) {
        if (entry.owner == owner)
            entry.onBeforeClose = nullptr;
    }
    while (DetachWpfContentOf(owner)) {
    }
    // Clears what the detaches recorded, so a later broadcast does not announce these contents.
    d->closingObject = nullptr;
    d->parentObject = nullptr;
}

bool PaletteForWPFContent::HasAnyWpfContent() const {
    const std::vector<Private::Entry>* stack = d->Stack();
    return stack && !stack->empty();
}

// Counts entries, including one whose widget has been deleted in the meantime; TopContent may
// therefore be null while the count is not zero.
int PaletteForWPFContent::ContentCount() const {
    const std::vector<Private::Entry>* stack = d->Stack();
    return stack ? int(stack->size()) : 0;
}

QWidget* PaletteForWPFContent::TopContent() const {
    return d->Top();
}

// Raises a request and removes nothing itself. The content may stay open, which is why
// OnPaletteAction compares counts.
void PaletteForWPFContent::CloseWpfContent() {
    if (KorvanePaletteContentBase* top = AsBase(d->Top()))
        top->RaiseCloseRequest();
}

// Tells the content of the last detach that it closed, and the one beneath which child it was.
// Contents without a code name are not announced.
void PaletteForWPFContent::BroadcastAboutCloseWpfContent() {
    QPointer<QWidget> closing = d->closingObject;
    QPointer<QWidget> parent = d->parentObject;
    // Both fields are cleared before any handler runs, so a close made inside a handler can record
    // its own pair, and a second broadcast does not repeat this one.
    d->closingObject = nullptr;
    d->parentObject = nullptr;
    KorvanePaletteContentBase* closed = AsBase(closing);
    // Read before OnClosed, since the closed content may be gone by the time the one beneath it is
    // told the name.
    const QString code = closed ? CodeNameOf(*closed) : QString();
    if (closed && !code.isEmpty())
        closed->OnClosed();
    if (KorvanePaletteContentBase* above = AsBase(parent); above && !code.isEmpty())
        above->OnChildClosed(code);
    ui::RoutedCommand::InvalidateRequerySuggested();
}

void PaletteForWPFContent::UpdatePersistencyOnDemand() {
    d->Persist(d->Top(), true);
}

void PaletteForWPFContent::Enable(bool enable) {
    if (d->page)
        d->page->SetValue(ui::FrameworkElement::IsEnabledProperty, enable);
}

// Has no effect once the control exists, because the palette is already registered under its
// container id. Null brings back the default container.
void PaletteForWPFContent::SetAlternativePaletteContainerUUID(const wchar_t* uuid) {
    if (IsValid())
        return;
    d->alternativeContainer = uuid ? uuid : L"";
}

void PaletteForWPFContent::SetIsModalPalette(bool modal) {
    d->modal = modal;
}

bool PaletteForWPFContent::IsModalPalette() const {
    return d->modal;
}

void PaletteForWPFContent::SetPaletteOptions(std::uint32_t options) {
    d->options = options;
}

QString PaletteForWPFContent::RegistryPath() const {
    return QString::fromStdWString(d->registryPath);
}

// Like the three handlers below, this reaches the top content alone; covered contents and widgets
// of another class hear nothing.
void PaletteForWPFContent::OnSearchStart(bool start) {
    if (KorvanePaletteContentBase* top = AsBase(d->Top()))
        top->OnSearchFilteringStart(start);
}

void PaletteForWPFContent::OnSearchRequest(const QString& text) {
    if (KorvanePaletteContentBase* top = AsBase(d->Top()))
        top->OnSearchFilteringRequest(text);
}

void PaletteForWPFContent::OnPaletteTransitionComplete() {
    if (KorvanePaletteContentBase* top = AsBase(d->Top()))
        top->OnPaletteTransitionComplete();
}

void PaletteForWPFContent::OnHandleKeyDownRequest(ui::KeyEventArgs& e) {
    if (KorvanePaletteContentBase* top = AsBase(d->Top()))
        top->OnHandleKeyDownRequest(e);
}

bool PaletteForWPFContent::IsSearchRunning() const {
    return d->searchRunning;
}

// Just stores the flag; starting or ending a search is passed on by OnSearchStart.
void PaletteForWPFContent::SetSearchRunning(bool running) {
    d->searchRunning = running;
}

QWidget* PaletteForWPFContent::ContainerPage() const {
    return d->page;
}

// Null before CreateControl has made a page, and again after DestroyControl, so callers should not
// hold on to the pointer.
PaletteContainerPageViewModel* PaletteForWPFContent::ViewModel() const {
    return d->viewModel.get();
}

} // namespace WpfGuiHelpers
