// The item queries and commands of the legacy mask API, answered from the controls of the top mask window.
#include "engine/manager/c_wpf_dialogs_manager.h"
#include "engine/manager/c_wpf_dialogs_manager_private.h"
#include "engine/manager/mask_item_queries.h"

#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/cwpf_window_helper.h"

using KorvaneWpfControls::CTevMaskeWpfWindow;

namespace {

CTevMaskeWpfWindow* TopMaskWindow() {
    return dynamic_cast<CTevMaskeWpfWindow*>(KorvaneWpfControls::CWPFWindowHelper::instance().GetTopWindow());
}

// The item queries compare the low 16 bits, zero-extended: Bereich -1 arrives as 65535.
QObject* FindControl(int ablauf, int bereich) {
    return CTevMaskeWpfWindow::GetLogicalTreeNode(ablauf & 0xFFFF, bereich & 0xFFFF);
}

} // namespace

// --- GUI-thread handlers of events 4 to 8

void CWPFDialogsManager::HandleGetItemState(const ChannelPayload<4>& payload) {
    const int ablauf = payload.get<0>();
    const int bereich = payload.get<1>();
    payload.get<3>() = MaskItemQueries::GetItemState(FindControl(ablauf, bereich), ablauf, bereich,
                                                     static_cast<std::uint32_t>(payload.get<2>()));
}

void CWPFDialogsManager::HandleGetItemValue(const ChannelPayload<5>& payload) {
    payload.get<3>() = MaskItemQueries::GetItemValue(FindControl(payload.get<0>(), payload.get<1>()),
                                                     static_cast<std::uint32_t>(payload.get<2>()));
}

void CWPFDialogsManager::HandleGetItemText(const ChannelPayload<6>& payload) {
    payload.get<3>() = MaskItemQueries::GetItemText(FindControl(payload.get<0>(), payload.get<1>()),
                                                    static_cast<std::uint32_t>(payload.get<2>()))
                           .toStdWString();
}

void CWPFDialogsManager::HandleGetItemIndex(const ChannelPayload<7>& payload) {
    payload.get<4>() = MaskItemQueries::GetDboxIndex(FindControl(payload.get<0>(), payload.get<1>()),
                                                     payload.get<2>(), payload.get<3>());
}

void CWPFDialogsManager::HandleSendMessage(const ChannelPayload<8>& payload) {
    const int ablauf = payload.get<0>();
    const int message = payload.get<2>();
    QObject* target = MaskItemQueries::IsTabMessage(message)
                          ? MaskItemQueries::FirstTabControl(TopMaskWindow())
                          : FindControl(ablauf, payload.get<1>());
    payload.get<4>() = MaskItemQueries::SendMessage(target, ablauf, message, payload.get<3>());
}

// --- Commands through the top window

int CWPFDialogsManager::SetStateItemKorWenDialog(KORWEN_DlgItemTemplate* item) {
    if (!d->windowCreated)
        return 0;
    CTevMaskeWpfWindow* top = TopMaskWindow();
    return top ? top->SetStateItemKorWenDialog(item) : 0;
}

int CWPFDialogsManager::SetFocusToControl(int ablauf, int bereich) {
    CTevMaskeWpfWindow* top = TopMaskWindow();
    return top ? top->SetFocusToControl(ablauf, bereich) : 0;
}

int CWPFDialogsManager::GetActiveRadioAblaufNum(int bereich) {
    CTevMaskeWpfWindow* top = TopMaskWindow();
    return top ? top->GetActiveRadioAblaufNum(bereich) : 0;
}

KorWenControlIds CWPFDialogsManager::MapButtonAttributeToAblaufBereich(int attribute, int bereich,
                                                                       bool considerBereich) {
    KorWenControlIds result;
    if (CTevMaskeWpfWindow* top = TopMaskWindow()) {
        for (const auto& id : top->MapButtonAttributeToAblaufBereich(attribute, bereich, considerBereich))
            result.emplace_back(id.Ablauf, id.Bereich);
    }
    return result;
}

bool CWPFDialogsManager::GetDialogRuntimeSetting(int flags, int settings[KorWenRuntimeSettingCount]) {
    CTevMaskeWpfWindow* top = TopMaskWindow();
    if (!top || !settings)
        return false;
    int values[KorWenRuntimeSettingCount] = {};
    const bool result = top->GetDialogRuntimeSetting(flags, values);
    std::copy(values, values + KorWenRuntimeSettingCount, settings);
    return result;
}

bool CWPFDialogsManager::SetDialogRuntimeSetting(int flags, int settings[KorWenRuntimeSettingCount]) {
    CTevMaskeWpfWindow* top = TopMaskWindow();
    if (!top || !settings)
        return false;
    int values[KorWenRuntimeSettingCount] = {};
    std::copy(settings, settings + KorWenRuntimeSettingCount, values);
    return top->SetDialogRuntimeSetting(flags, values);
}

int CWPFDialogsManager::GetDialogRectForTopWPFDialog(win::RECT* rect, int* dx, int* dy) {
    int values[MaskItemQueries::DialogRectValueCount] = {};
    if (CTevMaskeWpfWindow::GetDialogRectForTopWPFDialog(values) == 0)
        return 0;
    MaskItemQueries::StoreDialogRect(values, rect, dx, dy);
    return 1;
}

void CWPFDialogsManager::SetSonderButtonInfo(int iconNumber, int state, int* result) {
    d->sonderButton.icon = iconNumber;
    d->sonderButton.state = state;
    d->sonderButton.result = result;
}

bool CWPFDialogsManager::ShowContextMenu(ContextMenu_t* menu) {
    CTevMaskeWpfWindow* top = TopMaskWindow();
    return top && top->ShowContextMenu(menu);
}

int CWPFDialogsManager::InitialiseWPFControls(void* arrayData) {
    CTevMaskeWpfWindow* top = TopMaskWindow();
    return top ? top->InitialiseWPFControls(arrayData) : 0;
}

int CWPFDialogsManager::CloseWPFControls(void* arrayData, int* klupe, bool removeInternalDatabase) {
    CTevMaskeWpfWindow* top = TopMaskWindow();
    return top ? top->CloseWPFControls(arrayData, klupe, removeInternalDatabase) : 0;
}

int CWPFDialogsManager::RunArrayDatatestOfXaml(void* arrayData, int testType, int textLengthCheck) {
    CTevMaskeWpfWindow* top = TopMaskWindow();
    return top ? top->RunArrayDatatestOfXaml(arrayData, testType, textLengthCheck) : 0;
}

int CWPFDialogsManager::InitialiseWPFControlsByAttributes(CQ_AttribSet* attributes) {
    CTevMaskeWpfWindow* top = TopMaskWindow();
    return top ? top->InitialiseWPFControlsByAttributes(attributes) : 0;
}

int CWPFDialogsManager::GetAttributesFromWPFControls(CQ_AttribSet* attributes, const void* resourceBuffer) {
    CTevMaskeWpfWindow* top = TopMaskWindow();
    return top ? top->GetAttributesFromWPFControls(attributes, const_cast<void*>(resourceBuffer)) : 0;
}
