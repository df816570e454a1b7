#include "engine/manager/c_korvane_win_dialogs.h"

#include "engine/manager/c_wpf_dialogs_manager.h"
#include "engine/startup/zuvadu_settings.h"
#include "engine/windows/i_tev_maske_wpf_window_factory.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/korwen_types.h"
#include "include/formloom/object_ids.h"

namespace {

// The service is published while the framework is loaded.
const VQ_InterfaceManager::CObjFactory<CKorvaneWinDialogs, OBJID_KorvaneWinDialogs>
    CKorvaneWinDialogs_Factory;

// The bits a query reads, compared with the state words of cached set-state calls.
constexpr std::uint32_t kValueQueryBits = KorWenState::Value;
constexpr std::uint32_t kTextQueryBits = KorWenState::Text;
constexpr std::uint32_t kIndexQueryBits = KorWenState::SelectedIndex;

CWPFDialogsManager& Manager() {
    return *CWPFDialogsManager::instance();
}

// A distributed timing section of the manager around one call.
using Timed = CWPFDialogsManager::PerfCountForBlock;
constexpr bool kDistributed = true;

} // namespace

int CKorvaneWinDialogs::GetZuvaduVadovezerDebugIntValue(const wchar_t* valueName) {
    return valueName ? getZuvaduVadovezerDebugIntValue(valueName) : 0;
}

int CKorvaneWinDialogs::CreateKorWenDialog(HWND mainWindow, int datei, int tb, int folge, void* arrayData,
                                           bool autoDestroyOnHide) {
    SetItemStateCallsCache::DialogCacheItems::CreateNew(WpfDialogID(datei, tb, folge));
    return Manager().CreateKorWenDialog(mainWindow, datei, tb, folge, arrayData, autoDestroyOnHide);
}

int CKorvaneWinDialogs::InitTmpKorWenDialog(KORWEN_DlgTemplate* dialogTemplate, double* settings,
                                            int documentId, void* arrayData, void* redrawCallback) {
    return Manager().InitTmpKorWenDialog(dialogTemplate, settings, documentId, arrayData, redrawCallback);
}

int CKorvaneWinDialogs::AddItemTmpKorWenDialog(KORWEN_DlgItemTemplate* item) {
    Timed timed(L"AddItemTmpKorWenDialog()", kDistributed);
    return Manager().AddItemTmpKorWenDialog(item);
}

void CKorvaneWinDialogs::AddDialogItemsCompleted() {
    {
        Timed timed(L"Setting Items State", kDistributed);
        m_cache.Flush(this);
    }
    m_cache.ProhibitCachingForCurrentDialog();
    Manager().AddDialogItemsCompleted();
}

int CKorvaneWinDialogs::DisplayKorWenDialog(int tb, int folge) {
    return Manager().DisplayKorWenDialog(tb, folge);
}

int CKorvaneWinDialogs::HideKorWenDialog(int tb, int folge) {
    return Manager().HideKorWenDialog(tb, folge);
}

int CKorvaneWinDialogs::DestroyKorWenDialog(int tb, int folge) {
    SetItemStateCallsCache::DialogCacheItems::DestroyCurrent();
    return Manager().DestroyKorWenDialog(tb, folge);
}

int CKorvaneWinDialogs::InitializeResWinDialog(KORWEN_DlgReDrawFunctions*) {
    return 1;
}

HWND CKorvaneWinDialogs::GetCurrentWPFDialogHandle() {
    return Manager().GetCurrentWPFDialogHandle();
}

HWND CKorvaneWinDialogs::GetWPFDialogHandle(int tb, int folge) {
    if (tb == 0 && folge == 0)
        return Manager().GetCurrentWPFDialogHandle();
    return Manager().GetSpecificWPFDialogHandle(tb, folge);
}

int CKorvaneWinDialogs::IsMainDialogArrayResourceUsed(int datei, int tb, int folge) {
    Timed timed(L"IsMainDialogArrayResourceUsed()", kDistributed);
    if (!KorvaneWpfControls::GetWpfFromXamlStyle(true))
        return 1;
    return Manager().IsMainDialogArrayResourceUsed(datei, tb, folge) ? 1 : 0;
}

int CKorvaneWinDialogs::IsMainDialogArrayResourceUsedAtTop() {
    return IsMainDialogArrayResourceUsed(0, 0, 0);
}

KorWenControlIds CKorvaneWinDialogs::MapButtonAttributeToAblaufBereich(int attribute) {
    return Manager().MapButtonAttributeToAblaufBereich(attribute, 0, false);
}

int CKorvaneWinDialogs::GetAblaufUpToControlsAttributeAndBereich(int attribute, int bereich, int* ablauf) {
    if (!ablauf)
        return 0;
    const KorWenControlIds found = Manager().MapButtonAttributeToAblaufBereich(attribute, bereich, true);
    if (found.empty())
        return 0;
    *ablauf = found.front().first;
    return 1;
}

void CKorvaneWinDialogs::SetSonderButtonInfo(int iconNumber, int state, int* result) {
    Manager().SetSonderButtonInfo(iconNumber, state, result);
}

int CKorvaneWinDialogs::GetActiveRadioAblaufNum(int bereich) {
    return Manager().GetActiveRadioAblaufNum(bereich);
}

int CKorvaneWinDialogs::InitialiseWPFControls(void* arrayData) {
    return Manager().InitialiseWPFControls(arrayData);
}

int CKorvaneWinDialogs::InitialiseWPFControlsByAttributes(CQ_AttribSet* attributes) {
    return Manager().InitialiseWPFControlsByAttributes(attributes);
}

int CKorvaneWinDialogs::GetAttributesFromWPFControls(CQ_AttribSet* attributes, const void* resourceBuffer) {
    return Manager().GetAttributesFromWPFControls(attributes, resourceBuffer);
}

int CKorvaneWinDialogs::GetTopTevDialogIDs(int& tb, int& folge) {
    Manager().GetTopTevMaskeIDs(tb, folge);
    return 1;
}

int CKorvaneWinDialogs::RestoreAutoDestroyOnHideForTopWindow() {
    Manager().RestoreAutoDestroyOnHideForTopWindow();
    return 1;
}

int CKorvaneWinDialogs::CloseWPFControls(void* arrayData, int* klupe, bool removeInternalDatabase) {
    return Manager().CloseWPFControls(arrayData, klupe, removeInternalDatabase);
}

int CKorvaneWinDialogs::RunArrayDatatestOfXaml(void* arrayData, int testType, int textLengthCheck) {
    return Manager().RunArrayDatatestOfXaml(arrayData, testType, textLengthCheck);
}

int CKorvaneWinDialogs::SetFocusToControl(int ablauf, int bereich) {
    return Manager().SetFocusToControl(ablauf, bereich);
}

int CKorvaneWinDialogs::SetStateItemKorWenDialog(KORWEN_DlgItemTemplate* item) {
    Timed timed(L"Setting Items State", kDistributed);
    if (item && m_cache.SetItemCalled(*item))
        return 1;
    return Manager().SetStateItemKorWenDialog(item);
}

void CKorvaneWinDialogs::FlushWhenCached(int ablauf, int bereich, std::uint32_t mask) {
    if (!m_cache.IsControlFlagCached(ablauf, bereich, mask))
        return;
    Timed timed(L"Setting Items State", kDistributed);
    m_cache.Flush(this);
}

KORWEN_DlgItemTemplate* CKorvaneWinDialogs::GetStateItemKorWenDialog(int ablauf, int bereich, int stateType) {
    Timed timed(L"GetStateItemKorWenDialog()", kDistributed);
    FlushWhenCached(ablauf, bereich, static_cast<std::uint32_t>(stateType));
    return Manager().GetStateItemKorWenDialog(ablauf, bereich, stateType);
}

double CKorvaneWinDialogs::GetItemValueKorWenDialog(int ablauf, int bereich, int valueType) {
    Timed timed(L"GetItemValueKorWenDialog()", kDistributed);
    FlushWhenCached(ablauf, bereich, kValueQueryBits);
    return Manager().GetItemValueKorWenDialog(ablauf, bereich, valueType);
}

void CKorvaneWinDialogs::GetItemTextKorWenDialog(int ablauf, int bereich, int valueType, std::wstring& text) {
    Timed timed(L"GetItemTextKorWenDialog()", kDistributed);
    FlushWhenCached(ablauf, bereich, kTextQueryBits);
    Manager().GetItemTextKorWenDialog(ablauf, bereich, valueType, text);
}

int CKorvaneWinDialogs::GetDboxIndexKorWenDialog(int ablauf, int bereich, int status, int number) {
    Timed timed(L"GetDboxIndexKorWenDialog()", kDistributed);
    FlushWhenCached(ablauf, bereich, kIndexQueryBits);
    return Manager().GetDboxIndexKorWenDialog(ablauf, bereich, status, number);
}

int CKorvaneWinDialogs::SendMessageToKorWenDialog(int ablauf, int bereich, int message, int parameter) {
    return Manager().SendMessageToKorWenDialog(ablauf, bereich, message, parameter);
}

void CKorvaneWinDialogs::FlushSetItemStateCallsCached(const KorWenItemRecordList& items) {
    Timed timed(L"FlushSetItemStateCallsCached()", kDistributed);
    Manager().FlushSetItemStateCallsCached(items);
}

int CKorvaneWinDialogs::WaitForNextActionKorWenDialog(KORWEN_TransferActionData* action) {
    return Manager().WaitForNextActionKorWenDialog(action);
}

int CKorvaneWinDialogs::WaitForSignalFromKorWenDialog() {
    return 1;
}

int CKorvaneWinDialogs::GetDialogRectForTopWPFDialog(win::RECT* rect, int* dx, int* dy) {
    return Manager().GetDialogRectForTopWPFDialog(rect, dx, dy);
}

int CKorvaneWinDialogs::GetRTPSettings(int flags, int settings[KorWenRuntimeSettingCount]) {
    return Manager().GetDialogRuntimeSetting(flags, settings) ? 1 : 0;
}

int CKorvaneWinDialogs::SetRTPSettings(int flags, int settings[KorWenRuntimeSettingCount]) {
    return Manager().SetDialogRuntimeSetting(flags, settings) ? 1 : 0;
}

bool CKorvaneWinDialogs::ShowContextMenu(ContextMenu_t* menu) {
    return Manager().ShowContextMenu(menu);
}

void CKorvaneWinDialogs::GetXamlFilePathKorWenDialog(int datei, int tb, int folge, std::wstring& fileName) {
    Manager().GetXamlFilePathKorWenDialog(datei, tb, folge, fileName);
}

void CKorvaneWinDialogs::InitAttributeRegister() {
    Manager().InitAttributeRegister();
}

void CKorvaneWinDialogs::AddAttributeDialogToRegister(int tb, int folge, const wchar_t* displayName) {
    Manager().AddAttributeDialogToRegister(tb, folge, displayName);
}

void CKorvaneWinDialogs::SaveAttributeRegister() {
    Manager().SaveAttributeRegister();
}

KorWenAttributeDialogsMap* CKorvaneWinDialogs::GetAttributeDialogsMap() {
    return Manager().GetAttributeDialogsMap();
}

bool CKorvaneWinDialogs::IsTopDialogRunningInGuiThread() {
    return Manager().IsTopDialogRunningInGuiThread();
}
