#pragma once

#include "engine/dialogs/i_dialog_native_controller_strategy.h"

#include <memory>

// The strategy for a dialog presented as a window: shows it modal or modeless with the given owner, and
// frames a modal run with the view panes' events so that the views pause their own input.
class DialogStrategyForNativeController final : public IDialogNativeControllerStrategy {
public:
    DialogStrategyForNativeController();
    ~DialogStrategyForNativeController() override;

    // Keeps the functionality and the presentation as a window (none when it is no window).
    void Init(KorvaneWpfControls::IKorvaneWpfDialog* functionality, QObject* presentation) override;
    HWND GetHWND() override;
    ui::Window* GetDialogWindow() override;
    // Exceptions of the modal run give no value; the view panes' end event is raised in any case.
    VQ_Nullable<bool> ShowModal(HWND owner) override;
    bool Show(HWND owner, WpfDialogNativeControllerOptions* options) override;
    // False when there is neither functionality nor window.
    bool Hide() override;
    // Only a framework dialog that is not closing already is closed.
    bool Close() override;
    bool UpdatePersistencyOnDemand() override;
    // A framework dialog takes or refuses input; other windows are left as they are.
    void Enable(bool enable) override;
    bool IsFocusInside() override;
    void SetFocus() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
