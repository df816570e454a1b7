#include "engine/dialogs/palette_strategy_for_native_controller.h"

#include "bars/palettes/korvane_palette_content_base.h"
#include "bars/palettes/palette_for_wpf_content.h"
#include "engine/dialogs/dialog_native_controller.h"
#include "engine/startup/korvane_process_state.h"
#include "include/formloom/wpf_dialog_native_controller_options.h"
#include "include/tevkor/palette_host.h"
#include "platform/win/messages.h"
#include "platform/win/window_handles.h"

#include <QPointer>
#include <QWidget>

using WpfGuiHelpers::KorvanePaletteContentBase;
using WpfGuiHelpers::PaletteForWPFContent;

namespace {

// The framework finds a controller's palette content through the controller's presentation.
const bool g_resolverInstalled = [] {
    KorvanePaletteContentBase::SetPresentationResolver(&DialogNativeController::GetGuiObjectPresentation);
    return true;
}();

// Wakes a message loop waiting in GetMessageW on this thread.
void WakeLoop() {
    win::PostMessageW(nullptr, win::WM_NULL, 0, 0);
}

} // namespace

struct PaletteStrategyForNativeController::Private {
    KorvaneWpfControls::IKorvaneWpfDialog* functionality = nullptr;
    QPointer<KorvanePaletteContentBase> content;
    bool attached = false;
    std::shared_ptr<PaletteForWPFContent> palette;
    bool ownsPalette = false;
    std::wstring containerUuid;
    bool mainWindowWasEnabled = false;
    HWND mainWindow = nullptr;
    HWND activeWindow = nullptr;
    bool modalLoopRunning = false;

    // Gives the noted main window its earlier state back and forgets it.
    void RestoreMainWindow() {
        if (mainWindow && mainWindowWasEnabled && win::IsWindow(mainWindow))
            win::EnableWindow(mainWindow, win::TRUE);
        mainWindow = nullptr;
        mainWindowWasEnabled = false;
    }

    void EndModalLoop() {
        RestoreMainWindow();
        if (modalLoopRunning) {
            modalLoopRunning = false;
            WakeLoop();
        }
    }

    // The main window comes back before the content goes, so that focus can return to it.
    void OnBeforeClose() {
        if (modalLoopRunning && mainWindow && mainWindowWasEnabled && win::IsWindow(mainWindow))
            win::EnableWindow(mainWindow, win::TRUE);
    }

    // The palette leaves the manager once nothing is shown in it.
    void RemovePaletteWhenEmpty(ITevPaletteManager* manager) {
        if (!palette || palette->HasAnyWpfContent())
            return;
        if (manager && palette->IsValid())
            manager->RemovePalette(palette.get());
        palette->SetAlternativePaletteContainerUUID(nullptr);
    }
};

PaletteStrategyForNativeController::PaletteStrategyForNativeController() : d(std::make_shared<Private>()) {}

PaletteStrategyForNativeController::~PaletteStrategyForNativeController() {
    if (d->palette) {
        d->palette->ForgetOwner(d.get());
        d->RemovePaletteWhenEmpty(getPaletteManagerInstance());
    }
    d->EndModalLoop();
    d->palette.reset();
}

void PaletteStrategyForNativeController::Init(KorvaneWpfControls::IKorvaneWpfDialog* functionality,
                                              QObject* presentation) {
    d->functionality = functionality;
    d->content = qobject_cast<KorvanePaletteContentBase*>(presentation);
}

bool PaletteStrategyForNativeController::Show(HWND, WpfDialogNativeControllerOptions* options) {
    ITevPaletteManager* manager = getPaletteManagerInstance();
    if (!manager || !d->content)
        return false;
    const std::wstring requested = options ? options->ShowOptions.PaletteContainerUuid : std::wstring();
    const bool modal = options && requested == szTevModalPaletteContainerUUID;
    d->containerUuid =
        requested.empty() ? std::wstring(PaletteForWPFContent::DefaultPaletteContainerUUID) : requested;

    std::shared_ptr<PaletteForWPFContent> found;
    if (auto* shown =
            dynamic_cast<PaletteForWPFContent*>(manager->GetPaletteOfContainer(d->containerUuid.c_str())))
        found = shown->weak_from_this().lock();
    if (d->palette && d->palette != found) {
        // The content moves to another container: it leaves the palette it was shown in.
        d->palette->ForgetOwner(d.get());
        d->RemovePaletteWhenEmpty(manager);
        d->attached = false;
    }
    if (found) {
        d->ownsPalette = d->palette == found && d->ownsPalette;
        d->palette = found;
    } else {
        d->palette = std::make_shared<PaletteForWPFContent>();
        d->ownsPalette = true;
    }
    PaletteForWPFContent& palette = *d->palette;
    palette.SetPaletteOptions(modal ? PaletteForWPFContent::ModalPaletteOptions : 0);
    if (!palette.IsValid()) {
        if (options)
            palette.SetAlternativePaletteContainerUUID(d->containerUuid.c_str());
        manager->AddPalette(&palette);
        manager->CreatePaletteWindow(&palette);
    }
    if (!palette.IsValid()) {
        // No container page: nothing is attached and the palette does not stay with the manager.
        d->RemovePaletteWhenEmpty(manager);
        return false;
    }
    d->attached = true;
    const std::weak_ptr<Private> weak = d;
    palette.AttachWpfContent(
        d->content,
        [weak] {
            if (const std::shared_ptr<Private> state = weak.lock())
                state->OnBeforeClose();
        },
        d.get());
    manager->ShowPaletteContainer(palette.GetContainerUUID(), true, false);
    palette.SetIsModalPalette(modal);
    return true;
}

VQ_Nullable<bool> PaletteStrategyForNativeController::ShowModal(HWND owner) {
    WpfDialogNativeControllerOptions options;
    options.ShowOptions.PaletteContainerUuid = szTevModalPaletteContainerUUID;
    if (!Show(owner, &options))
        return {};
    // The loop keeps the state alive: a handler inside it may delete this strategy's controller.
    const std::shared_ptr<Private> state = d;
    state->modalLoopRunning = true;
    state->mainWindow = KorvaneProcessState::MainWindow();
    if (state->mainWindow && win::IsWindowEnabled(state->mainWindow)) {
        state->mainWindowWasEnabled = true;
        win::EnableWindow(state->mainWindow, win::FALSE);
    }
    ITevPaletteManager* manager = getPaletteManagerInstance();
    // The loop follows the modal container's window, which must take input.
    state->activeWindow =
        manager ? manager->GetPaletteContainerWindow(szTevModalPaletteContainerUUID) : nullptr;
    if (state->activeWindow && state->activeWindow != state->mainWindow)
        win::EnableWindow(state->activeWindow, win::TRUE);
    struct Restore {
        Private& s;
        ~Restore() {
            s.modalLoopRunning = false;
            s.RestoreMainWindow();
        }
    } restore{*state};
    const auto containerAlive = [&state] {
        ITevPaletteManager* m = getPaletteManagerInstance();
        return m && state->palette && state->palette->IsValid() &&
               m->HasPaletteContainerWindow(szTevModalPaletteContainerUUID);
    };
    while (state->modalLoopRunning && containerAlive()) {
        win::MSG message{};
        const win::BOOL got = win::GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            win::PostQuitMessage(int(message.wParam));
            break;
        }
        if (got < 0)
            break;
        win::TranslateMessage(&message);
        win::DispatchMessageW(&message);
    }
    return VQ_Nullable<bool>(true);
}

bool PaletteStrategyForNativeController::Hide() {
    ITevPaletteManager* manager = getPaletteManagerInstance();
    if (!manager || !d->palette)
        return false;
    manager->HidePaletteContainer(d->palette->GetContainerUUID(), false);
    return true;
}

bool PaletteStrategyForNativeController::Close() {
    ITevPaletteManager* manager = getPaletteManagerInstance();
    if (!manager)
        return false;
    if (!d->attached || !d->palette)
        return true;
    if (!CanBeClosed())
        return false;
    // The palette may lose its other owners while the content leaves.
    const std::shared_ptr<PaletteForWPFContent> palette = d->palette;
    const std::shared_ptr<Private> state = d;
    palette->DetachWpfContentOf(state.get());
    state->attached = false;
    state->RemovePaletteWhenEmpty(manager);
    state->EndModalLoop();
    palette->BroadcastAboutCloseWpfContent();
    return true;
}

bool PaletteStrategyForNativeController::UpdatePersistencyOnDemand() {
    if (!getPaletteManagerInstance())
        return false;
    if (d->attached && d->palette)
        d->palette->UpdatePersistencyOnDemand();
    return true;
}

void PaletteStrategyForNativeController::Enable(bool enable) {
    if (d->palette)
        d->palette->Enable(enable);
}

bool PaletteStrategyForNativeController::IsFocusInside() {
    ITevPaletteManager* manager = getPaletteManagerInstance();
    if (!manager || !d->palette || d->containerUuid.empty())
        return false;
    return manager->IsFocusInPaletteContainer(d->containerUuid.c_str());
}

void PaletteStrategyForNativeController::SetFocus() {
    if (ITevPaletteManager* manager = getPaletteManagerInstance(); manager && !d->containerUuid.empty())
        manager->FocusPaletteContainer(d->containerUuid.c_str());
}

HWND PaletteStrategyForNativeController::GetHWND() {
    ITevPaletteManager* manager = getPaletteManagerInstance();
    if (!manager || !d->content || d->containerUuid.empty() ||
        !manager->HasPaletteContainerWindow(d->containerUuid.c_str()))
        return nullptr;
    QWidget* root = d->content->window();
    // A content that is not shown in a container has no window of its own.
    if (root == d->content.data())
        return nullptr;
    const HWND hwnd = win::WindowFromWidget(root);
    return hwnd ? hwnd : win::CreateWindowForWidget(root);
}

bool PaletteStrategyForNativeController::OwnsPalette() const {
    return d->palette && d->ownsPalette;
}

void* PaletteStrategyForNativeController::Palette() const {
    return d->palette.get();
}
