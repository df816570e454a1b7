#pragma once

#include "engine/windows/i_korvane_dialog_manager_hooks.h"
#include "engine/windows/i_mask_window_hooks.h"
#include "include/formloom/formloom_export.h"

namespace KorvaneWpfControls {

// What the mask window asks of the dialog manager: the destroy flag, the show routine, the
// special-button record, the context menu of the control library, the dialog bar's buttons, and the
// building of windows from item records (MaskWindowBuilder). Installed when the framework loads.
class FORMLOOM_EXPORT ManagerMaskWindowHooks : public IMaskWindowHooks {
public:
    bool IsWindowDestroyRequested() override;
    bool ShowMaskWindow(CTevMaskeWpfWindow& window, HWND owner) override;
    SonderButtonRecord& SonderButtonInfo() override;
    // The manager's loaders of converted masks: the compiled class, then the XAML text. Null when the
    // source is missing, damaged or holds no mask window, so that the next factory is asked.
    QWidget* LoadWindowFromCompiledBaml(int datei, int tb, int folge) override;
    QWidget* LoadWindowFromXaml(int datei, int tb, int folge) override;
    // Builds the window from its pending records (or, with `updateOnly`, applies them to existing
    // controls); see MaskWindowBuilder.
    void ProcessDlgItemsPassedIn(CTevMaskeWpfWindow& window, bool updateOnly) override;
    // Creates and updates the control of one record; a record of a type without a control only updates.
    void CreateControl(CTevMaskeWpfWindow& window, const KORWEN_DlgItemTemplate& item) override;
    // Applies a set-state record through the update visitor.
    void UpdateControl(CTevMaskeWpfWindow& window, const KORWEN_DlgItemTemplate& item) override;
    // Completes an action record through the describe visitor.
    bool Describe(QObject* sender, QEvent* args, KORWEN_TransferActionData& record) override;
    // A combo box's record carries its selected index, an up-down box's its number.
    bool CompleteActionRecord(CTevMaskeWpfWindow& window, QObject* sender, int action,
                              KORWEN_TransferActionData& record, ActionRect& rect) override;
    // Runs the post-init visitor with the window's document context.
    void HostedControlsPostInitialize(CTevMaskeWpfWindow& window, QObject* control) override;
    // The item value (state bit Value) and item text (state bit Text) queries for one control, as the
    // manager answers them.
    double GetItemValue(CTevMaskeWpfWindow& window, QWidget& control) override;
    QString GetItemText(CTevMaskeWpfWindow& window, QWidget& control) override;
    // The host's numbered menu at the window; false when it went while waiting or failed.
    bool ShowContextMenu(CTevMaskeWpfWindow& window, ContextMenu_t* menuData) override;
    // The button of `buttonType` on the window's dialog bar, so that OK and Cancel asked for with
    // Bereich -1 are found there; null without a bar or for an id that is no bar button.
    QObject* DialogBarButton(CTevMaskeWpfWindow& window, int buttonType) override;
};

// What the base dialog asks of the dialog manager: the host-message target and the timing block; focus
// repair keeps the window room's retrying routine. Installed when the framework loads.
class ManagerDialogHooks : public IKorvaneDialogManagerHooks {
public:
    void PushKorvaneMessagesTarget(HWND window) override;
    void PopKorvaneMessagesTarget() override;
    void BeginTimingBlock(const wchar_t* section) override;
    void EndTimingBlock(const wchar_t* section) override;
};

} // namespace KorvaneWpfControls
