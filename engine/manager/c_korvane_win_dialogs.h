#pragma once

#include "engine/manager/set_item_state_calls_cache.h"
#include "include/formloom/formloom_export.h"
#include "include/formloom/korvane_win_dialogs.h"

// The legacy mask service that the framework publishes under OBJID_KorvaneWinDialogs. Every call forwards
// to the dialog manager; its own part is the set-state cache. Every instance shares the same state.
class CKorvaneWinDialogs : public IKorvaneWinDialogs {
public:
    CKorvaneWinDialogs() = default;
    ~CKorvaneWinDialogs() override = default;

    int GetZuvaduVadovezerDebugIntValue(const wchar_t* valueName) override;
    int CreateKorWenDialog(HWND mainWindow, int datei, int tb, int folge, void* arrayData,
                           bool autoDestroyOnHide) override;
    int InitTmpKorWenDialog(KORWEN_DlgTemplate* dialogTemplate, double* settings, int documentId,
                            void* arrayData, void* redrawCallback) override;
    int AddItemTmpKorWenDialog(KORWEN_DlgItemTemplate* item) override;
    void AddDialogItemsCompleted() override;
    int DisplayKorWenDialog(int tb, int folge) override;
    int HideKorWenDialog(int tb, int folge) override;
    int DestroyKorWenDialog(int tb, int folge) override;
    int InitializeResWinDialog(KORWEN_DlgReDrawFunctions* functions) override;
    HWND GetCurrentWPFDialogHandle() override;
    HWND GetWPFDialogHandle(int tb, int folge) override;
    int IsMainDialogArrayResourceUsed(int datei, int tb, int folge) override;
    int IsMainDialogArrayResourceUsedAtTop() override;
    KorWenControlIds MapButtonAttributeToAblaufBereich(int attribute) override;
    int GetAblaufUpToControlsAttributeAndBereich(int attribute, int bereich, int* ablauf) override;
    void SetSonderButtonInfo(int iconNumber, int state, int* result) override;
    int GetActiveRadioAblaufNum(int bereich) override;
    int InitialiseWPFControls(void* arrayData) override;
    int InitialiseWPFControlsByAttributes(CQ_AttribSet* attributes) override;
    int GetAttributesFromWPFControls(CQ_AttribSet* attributes, const void* resourceBuffer) override;
    int GetTopTevDialogIDs(int& tb, int& folge) override;
    int RestoreAutoDestroyOnHideForTopWindow() override;
    int CloseWPFControls(void* arrayData, int* klupe, bool removeInternalDatabase) override;
    int RunArrayDatatestOfXaml(void* arrayData, int testType, int textLengthCheck) override;
    int SetFocusToControl(int ablauf, int bereich) override;
    int SetStateItemKorWenDialog(KORWEN_DlgItemTemplate* item) override;
    KORWEN_DlgItemTemplate* GetStateItemKorWenDialog(int ablauf, int bereich, int stateType) override;
    double GetItemValueKorWenDialog(int ablauf, int bereich, int valueType) override;
    void GetItemTextKorWenDialog(int ablauf, int bereich, int valueType, std::wstring& text) override;
    int GetDboxIndexKorWenDialog(int ablauf, int bereich, int status, int number) override;
    int SendMessageToKorWenDialog(int ablauf, int bereich, int message, int parameter) override;
    void FlushSetItemStateCallsCached(const KorWenItemRecordList& items) override;
    int WaitForNextActionKorWenDialog(KORWEN_TransferActionData* action) override;
    int WaitForSignalFromKorWenDialog() override;
    int GetDialogRectForTopWPFDialog(win::RECT* rect, int* dx, int* dy) override;
    int GetRTPSettings(int flags, int settings[KorWenRuntimeSettingCount]) override;
    int SetRTPSettings(int flags, int settings[KorWenRuntimeSettingCount]) override;
    bool ShowContextMenu(ContextMenu_t* menu) override;
    void GetXamlFilePathKorWenDialog(int datei, int tb, int folge, std::wstring& fileName) override;
    void InitAttributeRegister() override;
    void AddAttributeDialogToRegister(int tb, int folge, const wchar_t* displayName) override;
    void SaveAttributeRegister() override;
    KorWenAttributeDialogsMap* GetAttributeDialogsMap() override;
    bool IsTopDialogRunningInGuiThread() override;

private:
    // Applies the cached calls first when they set a bit the query asks for.
    void FlushWhenCached(int ablauf, int bereich, std::uint32_t mask);

    SetItemStateCallsCache m_cache;
};
