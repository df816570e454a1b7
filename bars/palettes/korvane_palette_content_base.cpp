/*
 * Passes palette events on to the content's view model by looking up commands by name in the data
 * context; an absent command turns the call into a no-op. Attaching a dialog bar adapter hands it
 * the favourites settings and the query command, then has it ask for visibility, enabling and
 * focus; detaching takes the command away and restores the button texts. Closed notices,
 * persistence and search requests go out as signals with boxed arguments. Between unloading and
 * loading, m_lastFocused remembers the focused widget of the enclosing page.
 */
#include "bars/palettes/korvane_palette_content_base.h"

#include "bars/palettes/gui_object_closed_args.h"
#include "bars/palettes/korvane_standard_dialog_bar_adapter.h"
#include "bars/palettes/palette_key_registration_accessor.h"
#include "bars/palettes/palette_persistence_request_args.h"
#include "bars/palettes/palette_rules.h"
#include "bars/palettes/search_filter_request_args.h"
#include "platform/runtime/exceptions.h"
#include "platform/ui/command.h"
#include "platform/ui/dispatcher.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/input_event_args.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/page.h"
#include "services/utilities/reflection_helper.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QThread>

namespace WpfGuiHelpers {

namespace {

constexpr int KeyHandled = 1;

KorvanePaletteContentBase::PresentationResolver& Resolver() {
    static KorvanePaletteContentBase::PresentationResolver resolver;
    return resolver;
}

QObject* DataContextObject(const ui::FrameworkElement& element) {
    const QVariant context = element.GetValue(ui::FrameworkElement::DataContextProperty);
    return context.canConvert<QObject*>() ? context.value<QObject*>() : nullptr;
}

ui::Page* FrameOf(QWidget* widget) {
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto* page = qobject_cast<ui::Page*>(w))
            return page;
    }
    return nullptr;
}

} // namespace

IObservableGuiObject::~IObservableGuiObject() = default;

const ui::Property<QObject*> KorvanePaletteContentBase::CommonPanelProperty{
    "CommonPanel", &KorvanePaletteContentBase::staticMetaObject, nullptr};

KorvanePaletteContentBase::KorvanePaletteContentBase(QWidget* parent) : ui::UserControl(parent) {
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
}

KorvanePaletteContentBase::~KorvanePaletteContentBase() = default;

// The lambda holds its own copy of the variant, so the caller's reference need not outlive a call
// that crosses threads. Without a dispatcher for the content's thread nothing is set.
void KorvanePaletteContentBase::SetViewModel(const QVariant& viewModel) {
    const auto apply = [this, viewModel] {
        SetValue(DataContextProperty, viewModel);
        if (auto* panel = ui::FrameworkElement::From(GetValue(CommonPanelProperty)))
            panel->SetValue(DataContextProperty, viewModel);
    };
    if (QThread::currentThread() == thread()) {
        apply();
        return;
    }
    if (ui::Dispatcher* dispatcher = ui::Dispatcher::FromThread(thread()))
        dispatcher->Invoke(apply, ui::DispatcherPriority::Send);
}

void KorvanePaletteContentBase::SetPresentationResolver(PresentationResolver resolver) {
    Resolver() = std::move(resolver);
}

KorvanePaletteContentBase*
KorvanePaletteContentBase::GetPaletteContent(IKorvaneWpfDialogNativeController* controller) {
    if (!controller || !Resolver())
        return nullptr;
    return qobject_cast<KorvanePaletteContentBase*>(Resolver()(controller));
}

// A property of another type converts to an empty pointer and counts as no command. The local
// shared pointer keeps the command alive while it runs, even if the view model is replaced
// meanwhile. True means that it ran, not that it succeeded.
bool KorvanePaletteContentBase::ExecuteContextCommand(const QString& name, const QVariant& parameter) {
    QObject* context = DataContextObject(*this);
    const auto command = ReflectionHelper::Read(context, name).value<std::shared_ptr<ui::ICommand>>();
    if (!command)
        return false;
    command->Execute(parameter);
    return true;
}

void KorvanePaletteContentBase::AttachStandardDialogBarAdapter(KorvaneStandardDialogBarAdapter* adapter) {
    if (!adapter)
        return;
    // Undoes renames left by the previous content, whose captions would otherwise stay on buttons
    // that this content does not rename.
    adapter->OnBeforeAttachPalette();
    adapter->DefaultExtension = DefaultExtension;
    adapter->InitialFileName = InitialFileName;
    adapter->FavoritesFilter = FavoritesFilter;
    adapter->FavoritesInitialDirectory = FavoritesInitialDirectory;
    adapter->FavoritesCustomPlaces = FavoritesCustomPlaces;
    // The requeries below return at once without a command, so it is set first. Focusing comes
    // last, when the buttons are already shown and enabled.
    adapter->SetButtonsQueryCommand(
        ReflectionHelper::Read(DataContextObject(*this), QStringLiteral("DialogBarButtonsQueryCommand"))
            .value<std::shared_ptr<ui::ICommand>>());
    adapter->RequeryButtonsVisibility();
    adapter->RequeryButtonsEnabling();
    adapter->RequeryButtonFocusing();
}

void KorvanePaletteContentBase::DetachStandardDialogBarAdapter(KorvaneStandardDialogBarAdapter* adapter) {
    if (!adapter)
        return;
    // With the command gone first, no click can reach the departing view model while the texts are
    // restored.
    adapter->SetButtonsQueryCommand(nullptr);
    adapter->OnAfterDetachPalette();
}

void KorvanePaletteContentBase::OnSearchFilteringStart(bool start) {
    if (HasSearchSupport)
        ExecuteContextCommand(QStringLiteral("SearchCommand"), start);
}

void KorvanePaletteContentBase::OnSearchFilteringRequest(const QString& searchString) {
    if (!HasSearchSupport)
        return;
    // One boxed value serves both the command and the signal. The signal follows only when the
    // view model had the command.
    const SearchFilterRequestArgs args{this, searchString};
    const QVariant boxed = QVariant::fromValue(args);
    if (ExecuteContextCommand(QStringLiteral("SearchFilteringCommand"), boxed))
        Q_EMIT SearchFilteringRequested(boxed);
}

void KorvanePaletteContentBase::OnPaletteTransitionComplete() {
    ExecuteContextCommand(QStringLiteral("PaletteTransitionCompleteCommand"), QVariant());
}

void KorvanePaletteContentBase::OnContentVisibilityChanged(bool visible) {
    ExecuteContextCommand(QStringLiteral("ContentVisibilityChangedCommand"), visible);
}

// The registry is asked with a Windows virtual-key code, not the Qt key. The flag is only raised
// here, so a key marked earlier stays marked.
void KorvanePaletteContentBase::OnHandleKeyDownRequest(ui::KeyEventArgs& e) {
    PaletteKeyRegistrationAccessor accessor;
    if (accessor.HandleKeyDown(PaletteRules::VirtualKeyFromQtKey(e.qtKey)) == KeyHandled)
        e.handled = true;
}

void KorvanePaletteContentBase::OnRegistryPersistenceRequested(bool isSaving,
                                                               const QString& fullRegistryPath) {
    Q_EMIT RegistryPersistenceRequested(
        QVariant::fromValue(PalettePersistenceRequestArgs{isSaving, fullRegistryPath}));
}

void KorvanePaletteContentBase::MoveFocus() {
    QWidget* focused = QApplication::focusWidget();
    // A list keeps Enter for its entries.
    if (!focused || !ui::FrameworkElement::Nearest(focused) || qobject_cast<QAbstractItemView*>(focused))
        return;
    // The chain is circular: coming back to the start means there is no candidate, and focus
    // stays. Only the tab bit counts: Qt::StrongFocus (11) has it, as 11 & 1 = 1, while
    // Qt::ClickFocus (2) gives 0.
    for (QWidget* next = focused->nextInFocusChain(); next && next != focused;
         next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(focused->window()) &&
            next->isEnabled() && next->window() == focused->window()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void KorvanePaletteContentBase::OnPaletteNavigation(bool intoForeground) {
    IsForegroundPalette = intoForeground;
    ReflectionHelper::Write(DataContextObject(*this), QStringLiteral("IsForegroundPalette"), intoForeground);
}

QString KorvanePaletteContentBase::GuiObjectCodeName() const {
    throw runtime::NotImplementedException(QStringLiteral("Provide your own GuiObjectCodeName please"));
}

void KorvanePaletteContentBase::RaiseCloseRequest() {
    Q_EMIT CloseRequest();
}

// The name comes from the virtual GuiObjectCodeName, so a content that does not override it throws
// here before any signal goes out.
void KorvanePaletteContentBase::OnClosed() {
    Q_EMIT GuiObjectClosed(QVariant::fromValue(GuiObjectClosedArgs{GuiObjectCodeName(), false}));
}

void KorvanePaletteContentBase::OnChildClosed(const QString& childCodeName) {
    Q_EMIT GuiObjectClosed(QVariant::fromValue(GuiObjectClosedArgs{childCodeName, true}));
}

// The page's focused element may lie outside this content; OnLoaded checks for that. Without a
// page or a focused element the earlier memory stays.
void KorvanePaletteContentBase::OnUnloaded() {
    if (ui::Page* frame = FrameOf(this)) {
        if (ui::FrameworkElement* focused = ui::FocusManager::GetFocusedElement(*frame))
            m_lastFocused = focused->Widget();
    }
}

void KorvanePaletteContentBase::OnLoaded() {
    ui::Page* frame = FrameOf(this);
    // A widget deleted meanwhile has cleared the QPointer, and one outside this content fails
    // isAncestorOf, so focus is not pulled away from elsewhere.
    if (!frame || !m_lastFocused || !isAncestorOf(m_lastFocused))
        return;
    if (ui::FrameworkElement* element = ui::FrameworkElement::From(m_lastFocused.data())) {
        ui::FocusManager::SetFocusedElement(*frame, element);
        ui::Keyboard::Focus(element);
    }
}

} // namespace WpfGuiHelpers
