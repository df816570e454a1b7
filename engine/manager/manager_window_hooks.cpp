/*
 * Links mask windows and dialogs to the dialogs manager through two hook interfaces, which a
 * static installer registers at load and withdraws at unload. Most hooks only forward to the
 * manager, the window builder, a visitor or a query. The real work is in CompleteActionRecord,
 * which adjusts the record of a user action to the type of control that sent it. The record and
 * the rectangle are changed in place, so later steps build on what earlier ones wrote.
 */
#include "engine/manager/manager_window_hooks.h"

#include "bars/dialog_bar/korvane_standard_dialog_bar.h"
#include "controls/buttons/korvane_button.h"
#include "controls/edit/korvane_text_box.h"
#include "controls/grid/korvane_grid_control.h"
#include "controls/lists/korvane_adaptive_list_box.h"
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
#include "services/utilities/korvane_logical_tree_helper.h"

#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace KorvaneWpfControls {

namespace {

constexpr bool kDistributed = true;

using Action = KorWEN_ActionType;

// Moves the record's point to the nearest one inside the rectangle, edges included: between 10 and
// 50, an x of 5 becomes 10 and 70 becomes 50. Should right be less than left, right wins, where
// std::clamp would be undefined.
void Clamp(KORWEN_TransferActionData& record, const ActionRect& rect) {
    record.x = std::int16_t(std::min(std::max(int(record.x), rect.left), rect.right));
    record.y = std::int16_t(std::min(std::max(int(record.y), rect.top), rect.bottom));
}

// An adaptive list's report: its text for typed input, its double click as the OK button's click.
bool CompleteListRecord(CTevMaskeWpfWindow& window, KorvaneAdaptiveListBox& list, int action,
                        KORWEN_TransferActionData& record, ActionRect& rect) {
    // A folder list being dragged reports nothing.
    if (list.Get_ProhibitSelectionChange())
        return false;
    // Typed input needs only its text; the control type and the rectangle stay as they came.
    if (action == int(Action::LBTextInput)) {
        KorWEN_ActionType taken = Action::LBTextInput;
        record.Text = list.GetTextToProcess(taken).toStdWString();
        return true;
    }
    // The record is rewritten as a left click on the OK button, with that button's numbers, type,
    // text and rectangle, so it no longer names the list.
    if (action == int(Action::LBDoubleClick) &&
        list.GetValue(KorvaneAdaptiveListBox::IsSimulateOkButtonClickProperty)) {
        auto* ok = qobject_cast<KorvaneButton*>(
            window.FindControl(CTevMaskeWpfWindow::OkButtonAblauf, CTevMaskeWpfWindow::FrameButtonBereich));
        if (ok) {
            record.Action = int(Action::LeftButton);
            record.Ablauf = std::int16_t(CTevMaskeWpfWindow::OkButtonAblauf);
            record.Bereich = std::int16_t(CTevMaskeWpfWindow::FrameButtonBereich);
            record.ControlType = int(ok->GetKorvaneType());
            record.Text = ok->GetText().toStdWString();
            rect = CTevMaskeWpfWindow::ControlsPlacement(ok);
            return true;
        }
        // Without an OK button to stand in for, the double click is reported as a change of
        // selection in the list itself.
        record.Action = int(Action::LBSelectionChange);
    }
    record.ControlType = int(KorWEN_TypeItem::Listbox);
    return true;
}

// The OK button of a dynamic mask with a single-selection list carries the list's choice or typed text.
void CompleteDynamicOk(CTevMaskeWpfWindow& window, KORWEN_TransferActionData& record, ActionRect& rect) {
    // Only the first list found in the window is considered. Every early return leaves the record
    // describing the plain click on OK.
    auto* list = WpfGuiHelpers::KorvaneLogicalTreeHelper::FindChild<KorvaneAdaptiveListBox>(&window);
    if (!list || list->SelectionMode() != KorvaneAdaptiveListBox::SelectionModeEnum::Single)
        return;
    // Passed by reference: the list changes it to LBTextInput when the text was typed rather than
    // selected.
    KorWEN_ActionType taken = Action::LBSelectionChange;
    const QString text = list->GetTextToProcess(taken);
    const bool typed = taken == Action::LBTextInput;
    const int exit = list->GetExitStatus();
    // Exit status 1 accepts typed and selected text alike, while 0 accepts typed text only. So
    // typed text with status 0 goes on, a selected entry with status 0 returns, and empty text
    // always returns.
    if (text.isEmpty() || !((typed && (exit == 0 || exit == 1)) || exit == 1))
        return;
    record.Text = text.toStdWString();
    // Keeps the low 16 bits, as the fields are 16 bits wide: 70000 would become 4464.
    record.Ablauf = std::int16_t(CTevMaskeWpfWindow::GetAblaufNum(list) & 0xFFFF);
    record.Bereich = std::int16_t(CTevMaskeWpfWindow::GetBereichNum(list) & 0xFFFF);
    record.ControlType = typed ? int(list->GetKorvaneType()) : int(KorWEN_TypeItem::Listbox);
    // The record's point came from the click on OK, so once the rectangle is the list's, the point
    // has to be pulled into it. Clamping before this assignment would use the button's area.
    rect = CTevMaskeWpfWindow::ControlsPlacement(list);
    Clamp(record, rect);
}

// Installed for the life of the library.
struct Installer {
    // The interfaces are given the addresses of these members, so the objects must live as long as
    // they are installed.
    ManagerMaskWindowHooks mask;
    ManagerDialogHooks dialog;
    Installer() {
        IMaskWindowHooks::Install(&mask);
        IKorvaneDialogManagerHooks::Install(&dialog);
    }
    ~Installer() {
        // The destructor's body runs before the members are destroyed, so the addresses are
        // withdrawn while the objects still exist.
        IMaskWindowHooks::Install(nullptr);
        IKorvaneDialogManagerHooks::Install(nullptr);
    }
};
// Constructing this object does the installing. Its order against static objects in other source
// files is not fixed, so their constructors must not count on the hooks.
const Installer g_installer;

} // namespace

bool ManagerMaskWindowHooks::IsWindowDestroyRequested() {
    // The manager is fetched anew on each call here and in the hooks below. It can be deleted
    // through deleteInstance, so a stored pointer could outlive it.
    return CWPFDialogsManager::instance()->IsWindowDestroyRequested();
}

bool ManagerMaskWindowHooks::ShowMaskWindow(CTevMaskeWpfWindow& window, HWND owner) {
    return CWPFDialogsManager::instance()->_showModalWpfWindow(&window, owner);
}

SonderButtonRecord& ManagerMaskWindowHooks::SonderButtonInfo() {
    return CWPFDialogsManager::instance()->SonderButtonInfo();
}

QWidget* ManagerMaskWindowHooks::LoadWindowFromCompiledBaml(int datei, int tb, int folge) {
    // The release hands the window to the caller as a raw pointer, and the caller must then take
    // ownership. The XAML variant below does the same.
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

// Returns false only for a list that prohibits selection changes. A list is finished by its own
// function, while other senders pass through all the later tests, and one that matches none keeps
// its record unchanged. An up-down value is limited rather than cut off, so 40000 is reported as
// 32767 and not as a negative number.
bool ManagerMaskWindowHooks::CompleteActionRecord(CTevMaskeWpfWindow& window, QObject* sender, int action,
                                                  KORWEN_TransferActionData& record, ActionRect& rect) {
    if (auto* list = qobject_cast<KorvaneAdaptiveListBox*>(sender))
        return CompleteListRecord(window, *list, action, record, rect);
    if (auto* button = qobject_cast<KorvaneButton*>(sender);
        button && window.IsDynamicWinDialog() &&
        CTevMaskeWpfWindow::GetAblaufNum(button) == CTevMaskeWpfWindow::OkButtonAblauf &&
        CTevMaskeWpfWindow::GetBereichNum(button) == CTevMaskeWpfWindow::FrameButtonBereich)
        CompleteDynamicOk(window, record, rect);
    // A grid reports from its centre, with its last change.
    if (auto* grid = qobject_cast<KorvaneGridControl*>(sender)) {
        // Halving the distance and adding it to the left edge gives the middle: from 10 to 31 it
        // is 10 + 21 / 2 = 20, since integer division drops the remainder.
        record.x = std::int16_t(rect.left + (rect.right - rect.left) / 2);
        record.y = std::int16_t(rect.top + (rect.bottom - rect.top) / 2);
        int attribute = 0;
        int row = 0;
        grid->GetGridLastChange(attribute, row);
        record.GridRow = row;
        record.GridAttribute = attribute;
    }
    if (auto* combo = qobject_cast<KorvaneComboBox*>(sender)) {
        // The combo box translates its current index into the one to report, so the two may
        // differ.
        record.Index = std::int16_t(combo->ActionRecordIndex(combo->currentIndex()));
        record.ControlType = int(combo->ActionRecordType());
    }
    // A view change of the data preview reaches native code as a radio choice: 1000 + the direction in the
    // picture, 333 in the 3D views.
    if (auto* preview = qobject_cast<UniDataViewControl*>(sender);
        preview && record.Action == UniDataViewControl::ViewChangedAction) {
        constexpr int kDirectionAblaufBase = 1000;
        constexpr int k3DViewAblauf = 333;
        // The type still tells the picture from the 3D views here, so it must be read before it is
        // overwritten with Radiobutton below. Direction 2 in the picture gives 1002.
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
    // A control that does not implement the interface reaches the visitor as a null pointer.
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
        // To the caller, a menu that failed with an exception looks the same as one that returned
        // false.
        return false;
    }
}

void ManagerDialogHooks::PushKorvaneMessagesTarget(HWND window) {
    CWPFDialogsManager::instance()->PushKorvaneMessagesTarget(window);
}

void ManagerDialogHooks::PopKorvaneMessagesTarget() {
    CWPFDialogsManager::instance()->PopKorvaneMessagesTarget();
}

// Start and stop are matched through the section passed in, so EndTimingBlock needs the same
// section text; both use the same flag.
void ManagerDialogHooks::BeginTimingBlock(const wchar_t* section) {
    CWPFDialogsManager::instance()->PerfCounter_Start(section, kDistributed);
}

void ManagerDialogHooks::EndTimingBlock(const wchar_t* section) {
    CWPFDialogsManager::instance()->PerfCounter_Stop(section, kDistributed);
}

} // namespace KorvaneWpfControls
