#pragma once

#include "include/formloom/korwen_dlg_item_template.h"
#include "include/formloom/korwen_dlg_template.h"
#include "include/formloom/korwen_transfer_action_data.h"
#include "include/tevkor/window_handle.h"
#include "platform/win/types.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CQ_AttribSet;
struct ContextMenu_t;
struct KORWEN_DlgReDrawFunctions;

// Set-state records collected while a mask is built, in call order.
using KorWenItemRecordList = std::vector<std::shared_ptr<KORWEN_DlgItemTemplate>>;
// A control's legacy identity (Ablauf, Bereich).
using KorWenControlIds = std::vector<std::pair<int, int>>;
// The attribute-dialog register: per object type, its dialogs as (path number, display name).
using KorWenAttributeDialogsMap = std::map<int, std::vector<std::pair<int, std::wstring>>>;

// The legacy mask service that native command modules obtain from the interface manager under
// OBJID_KorvaneWinDialogs. A module creates a mask, feeds it its item records, displays it, takes the user's
// actions one by one, reads and sets item states, and hides and destroys it. The slot order is fixed.
class IKorvaneWinDialogs {
public:
    virtual ~IKorvaneWinDialogs() = default;

    // A registry value of the framework's settings key; 0 when missing.
    virtual int GetZuvaduVadovezerDebugIntValue(const wchar_t* valueName) = 0;
    // Starts a mask {datei, tb, folge}; `mainWindow` is not used. Always 1.
    virtual int CreateKorWenDialog(HWND mainWindow, int datei, int tb, int folge, void* arrayData,
                                   bool autoDestroyOnHide) = 0;
    // The mask template and document context of the mask just created. Always 1.
    virtual int InitTmpKorWenDialog(KORWEN_DlgTemplate* dialogTemplate, double* settings, int documentId,
                                    void* arrayData, void* redrawCallback) = 0;
    // One item record of the mask being built; 0 when there is no mask window or no record.
    virtual int AddItemTmpKorWenDialog(KORWEN_DlgItemTemplate* item) = 0;
    // Every item has arrived: cached set-state calls are applied and the controls are built.
    virtual void AddDialogItemsCompleted() = 0;
    // Shows the mask; 1 shown, 0 no such mask window.
    virtual int DisplayKorWenDialog(int tb, int folge) = 0;
    // Hides the mask; 1 hidden, 0 no such mask window.
    virtual int HideKorWenDialog(int tb, int folge) = 0;
    // Destroys the mask ((0, 0): the top one); 0 only when a created mask that never got a window ends.
    virtual int DestroyKorWenDialog(int tb, int folge) = 0;
    // Always 1; the record is not read.
    virtual int InitializeResWinDialog(KORWEN_DlgReDrawFunctions* functions) = 0;
    // The handle of the top mask window; null when none.
    virtual HWND GetCurrentWPFDialogHandle() = 0;
    // The handle of mask (tb, folge), of the top one for (0, 0); null when none.
    virtual HWND GetWPFDialogHandle(int tb, int folge) = 0;
    // Whether the mask reads the document's array resources itself (1) or they serve a converted window (0).
    virtual int IsMainDialogArrayResourceUsed(int datei, int tb, int folge) = 0;
    // The same for the top mask.
    virtual int IsMainDialogArrayResourceUsedAtTop() = 0;
    // The controls bound to a host attribute, in tree order.
    virtual KorWenControlIds MapButtonAttributeToAblaufBereich(int attribute) = 0;
    // The Ablauf of the first control bound to `attribute` in `bereich`; 1 found, 0 not.
    virtual int GetAblaufUpToControlsAttributeAndBereich(int attribute, int bereich, int* ablauf) = 0;
    // Icon, initial state and result address of a dynamic mask's special toggle button.
    virtual void SetSonderButtonInfo(int iconNumber, int state, int* result) = 0;
    // The Ablauf of the checked radio button of `bereich`; 0 when none.
    virtual int GetActiveRadioAblaufNum(int bereich) = 0;
    // Start, attribute and end methods of every control of the top mask.
    virtual int InitialiseWPFControls(void* arrayData) = 0;
    virtual int InitialiseWPFControlsByAttributes(CQ_AttribSet* attributes) = 0;
    virtual int GetAttributesFromWPFControls(CQ_AttribSet* attributes, const void* resourceBuffer) = 0;
    // The Tb and Folge of the top mask window; both unchanged when none. Always 1.
    virtual int GetTopTevDialogIDs(int& tb, int& folge) = 0;
    // Makes the next hide of the top mask delete the host's native mask. Always 1.
    virtual int RestoreAutoDestroyOnHideForTopWindow() = 0;
    virtual int CloseWPFControls(void* arrayData, int* klupe, bool removeInternalDatabase) = 0;
    virtual int RunArrayDatatestOfXaml(void* arrayData, int testType, int textLengthCheck) = 0;
    // Keyboard focus to a control of the top mask; 1 focused, 0 not.
    virtual int SetFocusToControl(int ablauf, int bereich) = 0;
    // Changes a control as the record says; while the mask is built the call is collected.
    virtual int SetStateItemKorWenDialog(KORWEN_DlgItemTemplate* item) = 0;
    // A new record of the control's state (caller deletes), or null when there is no such control.
    virtual KORWEN_DlgItemTemplate* GetStateItemKorWenDialog(int ablauf, int bereich, int stateType) = 0;
    // A control's value; 0.0 when none applies.
    virtual double GetItemValueKorWenDialog(int ablauf, int bereich, int valueType) = 0;
    // A control's text into `text`; empty when none applies.
    virtual void GetItemTextKorWenDialog(int ablauf, int bereich, int valueType, std::wstring& text) = 0;
    // A list or combo index by status 1 (selected) or 2 (is `number` selected); -1 when none applies.
    virtual int GetDboxIndexKorWenDialog(int ablauf, int bereich, int status, int number) = 0;
    // A command to a control; 0 when none applies.
    virtual int SendMessageToKorWenDialog(int ablauf, int bereich, int message, int parameter) = 0;
    // Applies collected set-state records to the top mask window in list order.
    virtual void FlushSetItemStateCallsCached(const KorWenItemRecordList& items) = 0;
    // Blocks, pumping messages, until the caller's mask has a user action; 0 when the caller has no mask.
    virtual int WaitForNextActionKorWenDialog(KORWEN_TransferActionData* action) = 0;
    // Always 1.
    virtual int WaitForSignalFromKorWenDialog() = 0;
    // The top mask's rectangle and size; 1 filled, 0 no mask window.
    virtual int GetDialogRectForTopWPFDialog(win::RECT* rect, int* dx, int* dy) = 0;
    // Run-time settings of the top mask selected by `flags` (bits 1 to 128); 1 done, 0 no mask window.
    virtual int GetRTPSettings(int flags, int settings[KorWenRuntimeSettingCount]) = 0;
    virtual int SetRTPSettings(int flags, int settings[KorWenRuntimeSettingCount]) = 0;
    // Shows the host's context menu at the top mask.
    virtual bool ShowContextMenu(ContextMenu_t* menu) = 0;
    // The path of the mask's converted XAML into `fileName`.
    virtual void GetXamlFilePathKorWenDialog(int datei, int tb, int folge, std::wstring& fileName) = 0;
    // The attribute-dialog register.
    virtual void InitAttributeRegister() = 0;
    virtual void AddAttributeDialogToRegister(int tb, int folge, const wchar_t* displayName) = 0;
    virtual void SaveAttributeRegister() = 0;
    virtual KorWenAttributeDialogsMap* GetAttributeDialogsMap() = 0;
    // Whether the top mask is driven from the GUI thread; false when none.
    virtual bool IsTopDialogRunningInGuiThread() = 0;
};
