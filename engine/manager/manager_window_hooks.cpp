#include "engine/manager/manager_window_hooks.h"

#include "bars/dialog_bar/korvane_standard_dialog_bar.h"
#include "controls/edit/korvane_text_box.h"
#include "controls/menus/numbered_context_menu.h"
#include "controls/preview/uni_data_view_control.h"
#include "controls/wrapped/korvane_combo_box.h"
#include "engine/manager/c_wpf_dialogs_manager.h"
#include "engine/manager/mask_item_queries.h"
#include "engine/manager/mask_window_builder.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "include/formloom/korwen_dlg_item_template.h"
#include "include/formloom/korwen_types.h"
#include "legacy/model/tev_maske_wpf_control.h"
#include "legacy/visitors/ctev_wpf_describe_mouse_action_visitor.h"
#include "legacy/visitors/ctev_wpf_update_control_visitor.h"
#include "legacy/visitors/tev_wpf_post_init_hosted_control_visitor.h"

#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace KorvaneWpfControls {

namespace {

constexpr bool kDistributed = true;

// Installed for the life of the library.
struct Installer {
    ManagerMaskWindowHooks mask;
    ManagerDialogHooks dialog;
    Installer() {
        IMaskWindowHooks::Install(&mask);
        IKorvaneDialogManagerHooks::Install(&dialog);
    }
    ~Installer() {
        IMaskWindowHooks::Install(nullptr);
        IKorvaneDialogManagerHooks::Install(nullptr);
    }
};
const Installer g_installer;

} // namespace

bool ManagerMaskWindowHooks::IsWindowDestroyRequested() {
    return CWPFDialogsManager::instance()->IsWindowDestroyRequested();
}

bool ManagerMaskWindowHooks::ShowMaskWindow(CTevMaskeWpfWindow& window, HWND owner) {
    return CWPFDialogsManager::instance()->_showModalWpfWindow(&window, owner);
}

SonderButtonRecord& ManagerMaskWindowHooks::SonderButtonInfo() {
    return CWPFDialogsManager::instance()->SonderButtonInfo();
}

QWidget* ManagerMaskWindowHooks::LoadWindowFromCompiledBaml(int datei, int tb, int folge) {
    return CWPFDialogsManager::instance()->LoadWindowFromCompiledBaml(datei, tb, folge).release();
}

QWidget* ManagerMaskWindowHooks::LoadWindowFromXaml(int datei, int tb, int folge) {
    return CWPFDialogsManager::instance()->LoadWindowFromXaml(datei, tb, folge).release();
}

void ManagerMaskWindowHooks::ProcessDlgItemsPassedIn(CTevMaskeWpfWindow& window, bool updateOnly) {
    MaskWindowBuilder::ProcessDlgItemsPassedIn(window, updateOnly);
}

void ManagerMaskWindowHooks::CreateControl(CTevMaskeWpfWindow& window, const KORWEN_DlgItemTemplate& item) {
    MaskWindowBuilder::CreateControl(window, item);
}

void ManagerMaskWindowHooks::UpdateControl(CTevMaskeWpfWindow&, const KORWEN_DlgItemTemplate& item) {
    CTevWpfUpdateControlVisitor::instance().UpdateControl(&item);
}

bool ManagerMaskWindowHooks::Describe(QObject* sender, QEvent* args, KORWEN_TransferActionData& record) {
    return CTevWpfDescribeMouseActionVisitor::instance().Describe(sender, args, &record);
}

bool ManagerMaskWindowHooks::CompleteActionRecord(CTevMaskeWpfWindow&, QObject* sender, int,
                                                  KORWEN_TransferActionData& record, ActionRect&) {
    if (auto* combo = qobject_cast<KorvaneComboBox*>(sender)) {
        record.Index = std::int16_t(combo->ActionRecordIndex(combo->currentIndex()));
        record.ControlType = int(combo->ActionRecordType());
    }
    // A view change of the data preview reaches native code as a radio choice: 1000 + the direction in the
    // picture, 333 in the 3D views.
    if (auto* preview = qobject_cast<UniDataViewControl*>(sender);
        preview && record.Action == UniDataViewControl::ViewChangedAction) {
        constexpr int kDirectionAblaufBase = 1000;
        constexpr int k3DViewAblauf = 333;
        record.Ablauf = std::int16_t(record.ControlType == int(KorWEN_TypeItem::PreviewPicture)
                                         ? preview->ViewDirection() + kDirectionAblaufBase
                                         : k3DViewAblauf);
        record.ControlType = int(KorWEN_TypeItem::Radiobutton);
    }
    // An up-down box tells its number where a list tells its entry; the field holds 16 bits.
    if (auto* box = qobject_cast<KorvaneTextBox*>(sender);
        box && box->GetKorvaneType() == KorWEN_TypeItem::UpDownControl)
        record.Index =
            std::int16_t(std::clamp(box->GetIntValue(), int(std::numeric_limits<std::int16_t>::min()),
                                    int(std::numeric_limits<std::int16_t>::max())));
    return true;
}

void ManagerMaskWindowHooks::HostedControlsPostInitialize(CTevMaskeWpfWindow& window, QObject* control) {
    TevWpfPostInitHostedControlVisitor::instance().HostedControlsPostInitialize(
        dynamic_cast<ITevMaskeWpfControl*>(control), window.GetInitObject());
}

double ManagerMaskWindowHooks::GetItemValue(CTevMaskeWpfWindow&, QWidget& control) {
    return MaskItemQueries::GetItemValue(&control, KorWenState::Value);
}

QString ManagerMaskWindowHooks::GetItemText(CTevMaskeWpfWindow&, QWidget& control) {
    return MaskItemQueries::GetItemText(&control, KorWenState::Text);
}

QObject* ManagerMaskWindowHooks::DialogBarButton(CTevMaskeWpfWindow& window, int buttonType) {
    return KorvaneStandardDialogBar::ButtonOfWindow(&window, buttonType);
}

bool ManagerMaskWindowHooks::ShowContextMenu(CTevMaskeWpfWindow& window, ContextMenu_t* menuData) {
    // The menu waits in a loop of its own; nothing it raises may cross back into the caller's.
    try {
        return NumberedContextMenu::ShowHostMenu(&window, menuData);
    } catch (...) {
        return false;
    }
}

void ManagerDialogHooks::PushKorvaneMessagesTarget(HWND window) {
    CWPFDialogsManager::instance()->PushKorvaneMessagesTarget(window);
}

void ManagerDialogHooks::PopKorvaneMessagesTarget() {
    CWPFDialogsManager::instance()->PopKorvaneMessagesTarget();
}

void ManagerDialogHooks::BeginTimingBlock(const wchar_t* section) {
    CWPFDialogsManager::instance()->PerfCounter_Start(section, kDistributed);
}

void ManagerDialogHooks::EndTimingBlock(const wchar_t* section) {
    CWPFDialogsManager::instance()->PerfCounter_Stop(section, kDistributed);
}

} // namespace KorvaneWpfControls
