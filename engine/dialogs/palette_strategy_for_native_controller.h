#pragma once

#include "engine/dialogs/i_dialog_native_controller_strategy.h"

#include <memory>

// The strategy for a palette content: shows it as a page of a host palette container, in the palette
// found in that container or a new one, which the strategies that show contents in it share. A modal show
// runs the modal container with its own message loop while the host main window is disabled; every way out
// gives the main window its earlier state back. A strategy that goes removes everything it attached.
class FORMLOOM_EXPORT PaletteStrategyForNativeController final : public IDialogNativeControllerStrategy {
public:
    PaletteStrategyForNativeController();
    ~PaletteStrategyForNativeController() override;
    PaletteStrategyForNativeController(const PaletteStrategyForNativeController&) = delete;
    PaletteStrategyForNativeController& operator=(const PaletteStrategyForNativeController&) = delete;

    // Keeps the functionality and the presentation as a palette content (none for any other control).
    void Init(KorvaneWpfControls::IKorvaneWpfDialog* functionality, QObject* presentation) override;
    // The window the content shows in; null without palette manager, content or container window.
    HWND GetHWND() override;
    ui::Window* GetDialogWindow() override { return nullptr; }
    // True once the loop ended by Close or WM_QUIT or with the container gone; no value when the content
    // could not be shown (nothing is disabled then).
    VQ_Nullable<bool> ShowModal(HWND owner) override;
    // False without palette manager, palette content or container page (nothing stays attached then).
    bool Show(HWND owner, WpfDialogNativeControllerOptions* options) override;
    bool Hide() override;
    bool CanBeClosed() override { return true; }
    // Removes this strategy's own content from the palette (wherever it lies) and the palette from the
    // manager when it is empty; ends a modal show. False without palette manager or when the content may
    // not close.
    bool Close() override;
    bool UpdatePersistencyOnDemand() override;
    void Enable(bool enable) override;
    bool IsFocusInside() override;
    void SetFocus() override;

    // Whether the palette in use was created by this strategy; false before the first Show.
    bool OwnsPalette() const;
    // The palette in use, or null.
    void* Palette() const;

private:
    struct Private;
    std::shared_ptr<Private> d;
};
