#pragma once

#include "engine/windows/dialog_runtime_settings.h"
#include "engine/windows/i_mask_window_hooks.h"
#include "engine/windows/i_tev_maske_window.h"
#include "engine/windows/korvane_dialog.h"
#include "engine/windows/safe_action_data_access.h"
#include "include/formloom/formloom_export.h"
#include "include/formloom/korwen_transfer_action_data.h"
#include "include/formloom/wpf_dialog_id.h"

#include <QPointer>

#include <memory>
#include <vector>

class KORWEN_DlgItemTemplate;
struct ContextMenu_t;
class QAbstractButton;

namespace ui {
class Panel;
}

namespace KorvaneWpfControls {

class ControlProperty;
class ITevMaskeWpfControl;
class LogicalTreeNodeCache;
class MaskActionQueue;

// The window of one legacy dialog mask: it receives the mask's item records, shows the controls made of
// them, queues the user's actions for the native code that drives it, and finds its controls by their
// legacy identity (Ablauf, Bereich). Lives on the GUI thread; its public operations may be called from
// any thread and then run there, the caller waiting (the queue and the thread id excepted).
class FORMLOOM_EXPORT CTevMaskeWpfWindow : public KorvaneDialog, public ITevMaskeWindow {
    Q_OBJECT
public:
    // Two numbers naming a control of a mask.
    struct OldDialogsControlID {
        int Ablauf = 0;
        int Bereich = 0;
        bool operator==(const OldDialogsControlID&) const = default;
    };
    using SafeActionDataAccess = KorvaneWpfControls::SafeActionDataAccess;

    // Bereich of a dialog-frame button, whose Ablauf is the button id.
    static constexpr int FrameButtonBereich = 65535;
    static constexpr int OkButtonAblauf = 103;
    static constexpr int CancelButtonAblauf = 104;

    static const ui::Property<int> TevMaskenDateiProperty;
    static const ui::Property<int> TevMaskenTbProperty;
    static const ui::Property<int> TevMaskenFolgeProperty;
    static const ui::Property<std::shared_ptr<QObject>> TevMaskenDialogRuntimeSettingsProperty;
    // XAML shorthand: a change is copied into the settings' next-action button; never written out.
    static const ui::Property<int> TevMaskenNextActionButonProperty;
    static const ui::Property<bool> SetKeyboardFocusAsyncOnProperty;
    // Attached to the controls of a mask.
    static const ui::Property<int> AblaufNumProperty;
    static const ui::Property<int> BereichNumProperty;
    static const ui::Property<int> InternalProperty;
    static const ui::Property<int> LocalizedTextIdProperty;
    static const ui::Property<QString> ButtonTextProperty;
    static const ui::Property<QString> TevBinaryDataProperty;
    static const ui::Property<std::shared_ptr<QObject>> SettingsOfControlProperty;
    static const ui::Property<int> ImageWidthProperty;
    static const ui::Property<int> ImageHeightProperty;

    explicit CTevMaskeWpfWindow(QWidget* owner = nullptr);
    ~CTevMaskeWpfWindow() override;

    // --- Attached identity and data of controls; getters give 0 or empty for null, setters ignore null.
    static int GetAblaufNum(const ui::DependencyObject* control);
    static void SetAblaufNum(ui::DependencyObject* control, int value);
    static int GetBereichNum(const ui::DependencyObject* control);
    static void SetBereichNum(ui::DependencyObject* control, int value);
    static int GetInternal(const ui::DependencyObject* control);
    static int GetLocalizedTextId(const ui::DependencyObject* control);
    static void SetLocalizedTextId(ui::DependencyObject* control, int value);
    static QString GetButtonText(const ui::DependencyObject* control);
    static void SetButtonText(ui::DependencyObject* control, const QString& value);
    static QString GetTevBinaryData(const ui::DependencyObject* control);
    static void SetTevBinaryData(ui::DependencyObject* control, const QString& value);
    static int GetImageWidth(const ui::DependencyObject* control);
    static void SetImageWidth(ui::DependencyObject* control, int value);
    static int GetImageHeight(const ui::DependencyObject* control);
    static void SetImageHeight(ui::DependencyObject* control, int value);
    // The control's model, given the control's numbers and flags when it lacks them; null when none.
    static ControlProperty* GetSettingsOfControl(ui::DependencyObject* control);
    // Attaches a model; one without a QObject parent is owned by the attachment from now on.
    static void SetSettingsOfControl(ui::DependencyObject* control, ControlProperty* model);
    // Stores the internal value; an uninitialised model takes its flags from it.
    static void SetInternal(ui::DependencyObject* control, int value);
    // Always gives the model its flags from the value (the update visitor's path).
    static void ActualiseInternal(ui::DependencyObject* control, int value);
    // The model's button property when non-zero, else the internal value.
    static int GetActualisedInternal(ui::DependencyObject* control);

    // Identity, text id, format model and automation id of a control made from `item`.
    static void AssignData(ui::DependencyObject* control, const KORWEN_DlgItemTemplate* item);
    // Attaches a new model made from the item's format text; returns the analysis' result (true for null).
    static bool InitControlProperty(ui::DependencyObject* control, const KORWEN_DlgItemTemplate* item);
    // Gives every mask control read from XAML without an item model the model its record gave it, from the
    // attached button text and internal value the export wrote (the model itself is not written).
    void RestoreSettingsOfControls();
    // "<class>_<Ablauf>_<Bereich>"; empty for null.
    static QString CreateAutomationIdText(const ui::DependencyObject* control);

    // --- Lookup
    // The top window's control with this pair (low 16 bits); for Bereich -1 and no such control, the
    // button of type `ablauf` on the top window's dialog bar. Null when none.
    static QObject* GetLogicalTreeNode(int ablauf, int bereich);
    // The search from this window, without the cache.
    QObject* GetTevControl(int ablauf, int bereich);
    // The cached lookup from this window.
    QObject* FindControl(int ablauf, int bereich);
    // Forgets a control in the cache, e.g. a frame button the dialog bar replaced.
    void EvictFromLookupCache(QObject* control);
    // Every mask control whose model is bound to the host attribute (and has the Bereich, when asked).
    std::vector<OldDialogsControlID> MapButtonAttributeToAblaufBereich(int attribute, int bereich,
                                                                       bool considerBereich);
    // The Ablauf of the first checked radio button of the area; 0 when none.
    int GetActiveRadioAblaufNum(int bereich);
    // {0, 0, w, h, w, h} of the top window's canvas; 1, or 0 without a top window.
    static int GetDialogRectForTopWPFDialog(int rect[6]);
    // The control's rectangle in the coordinates of the top window (the sender's rectangle of a record).
    static ActionRect ControlsPlacement(QWidget* control);

    // --- Items
    // Queues a copy of the record (statics in front); 1, or 0 for null.
    int AddItemTmpKorWenDialog(const KORWEN_DlgItemTemplate* item);
    // Fixes the driving thread and builds the controls from the queued records.
    void AddDialogItemsCompleted();
    // Applies a set-state record through the builder's update; 1, or 0 for null.
    int SetStateItemKorWenDialog(const KORWEN_DlgItemTemplate* item);
    void FlushSetItemStateCallsCached(const std::vector<std::shared_ptr<KORWEN_DlgItemTemplate>>& items);
    void ProcessDlgItemsPassedIn(bool updateOnly = false);
    // The records received and not yet turned into controls (the builder empties it).
    std::vector<KORWEN_DlgItemTemplate>& PendingItems();
    bool IsProcessingDlgItems() const;
    void SetProcessingDlgItems(bool on);
    // Controls the window made, for disposal when it closes.
    void AddToControlsCollection(QObject* control);

    // --- Document context
    void SetHostedControlInitInfo(double* stw, int docId, void* arrayData, void* redrawCallback);
    WpfControlInitObjectPtr GetInitObject() const;
    int GetDocID() const;
    static void RequestControlInitObject(ui::DependencyObject* control);
    // The host's redraw callback for owner-drawn buttons; null when none.
    static void* GetRedrawButtonKorvaneFuncPtr();

    // --- Settings and identity of the mask
    int GetTevMaskenDatei() const;
    int GetTevMaskenTb() const;
    int GetTevMaskenFolge() const;
    void SetMaskId(const WpfDialogID& id);
    bool IsDynamicWinDialog() const;
    DialogRuntimeSettings* GetDialogRuntimeSettings() const;
    // The values of the bits in `flags` into their places; always true.
    bool GetDialogRuntimeSetting(int flags, int settings[8]);
    bool SetDialogRuntimeSetting(int flags, const int settings[8]);
    // Stores the id only while none is stored.
    bool SetTitleTextId(int id);
    int GetTitleTextId() const;
    bool GetIsCreatedFromXaml() const;
    // False also makes the canvas the window's content.
    void SetIsCreatedFromXaml(bool fromXaml);
    bool RunDialogInGuiThread() const;
    ui::Panel* MainCanvasForDialogItems() const;
    // The first panel below the window becomes the panel of the controls.
    void RefreshMainCanvasForDialogItems();
    // The special toggle button of a dynamic mask; its state goes back to the host when the mask closes.
    void SetOldDialogSonderButton(QAbstractButton* button);
    QAbstractButton* GetOldDialogSonderButton() const;
    // Milliseconds from construction to the first show.
    double DialogLoadDuration() const;
    // How many mask windows are visible now.
    static int VisibleWindowsCount();
    // Whether exported XAML writes the property: never the XAML shorthand and the focus switch.
    bool ShouldSerializeProperty(const ui::DependencyProperty& property) const;

    // --- Host methods of all controls, depth first (the host's mask start and end)
    // The start methods of controls with custom methods; 1.
    int InitialiseWPFControls(void* arrayData);
    // Their end methods; 1.
    int CloseWPFControls(void* arrayData, void* klupe, bool removeInternalDatabase);
    // The array-data test of labels and buttons showing a picture; the sum of the results.
    int RunArrayDatatestOfXaml(void* arrayData, int testType, int checkTextLength);
    // Shows the attributes the controls are bound to; 1.
    int InitialiseWPFControlsByAttributes(void* attribData);
    // Writes the controls' values into their attributes; 1.
    int GetAttributesFromWPFControls(void* attribData, void* resultBuffer);
    // Lets every control hosting a native window ask for its context (after loading from XAML).
    void SetupHostedControlInitRequests();
    // Shows the host's numbered context menu modally; false when it could not be shown.
    bool ShowContextMenu(ContextMenu_t* menuData);

    // --- Focus
    // Moves the focus to the control that the control's model names as its next one; true when moved.
    static bool AnalyzeFocuseNextControl(ui::DependencyObject* control);
    int SetFocusToControl(int ablauf, int bereich);
    void SetInitialFocus() override;

    // --- Showing and ending
    // Disables the parent and shows the window through the show routine: modeless and at once when the
    // mask runs on the GUI thread, otherwise modal, returning before it shows. A failed show enables the
    // parent again.
    void ShowModalAddedMaskeAsync();
    // Closes the window on the GUI thread; a closed window deletes itself.
    void DestroyTevMaske();

    // --- Actions
    // Builds a record for the sender and queues it; does not wake the native code.
    void FillLastActionData(QObject* sender, int action);
    // FillLastActionData and the idle event in one step, for controls that report by themselves: a record
    // taken before a separate signal would leave that signal to wake the native code with nothing queued.
    void ReportLastActionData(QObject* sender, int action);
    // Builds, describes and queues a record, then wakes the native code.
    void ClickEventEx(QObject* sender, QEvent* args, int action);
    // Takes the next action for the native code, waiting while there is none (see MaskActionQueue).
    int WaitForNextActionKorWenDialog(KORWEN_TransferActionData* out);
    // The idle event; producers that queue by themselves set it.
    win::HANDLE GetThreadGetsIdleEvent() const;
    // The queue, shared with waiting threads.
    std::shared_ptr<MaskActionQueue> ActionQueue() const;
    // The queue of the newest open mask driven by `threadId`; null when none. Any thread; the result
    // stays usable after the window closed.
    static std::shared_ptr<MaskActionQueue> ActionQueueOfThread(unsigned threadId);
    unsigned GetControllingThreadId() const;

    // --- ITevMaskeWindow
    KorvaneDialog& Dialog() override { return *this; }
    int TevMaskenTb() const override { return GetTevMaskenTb(); }
    int TevMaskenFolge() const override { return GetTevMaskenFolge(); }
    unsigned ControllingThreadId() const override { return GetControllingThreadId(); }
    bool SetKeyboardFocusAsyncOn() const override;
    void ClickEvent(QObject* sender, QEvent* args, int action = -1) override;

protected:
    void OnLoadedDone() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void HandleClosing(ui::CancelEventArgs& args);
    void HandleClosed();
    void CountVisible(bool visible);
    void RegisterControllingThread(unsigned threadId);
    HWND ParentToDisable() const;
    bool _setFocusToControl(int ablauf, int bereich, bool fromNative);
    // False when the record is not to be queued.
    bool BuildActionRecord(QObject* sender, int action, KORWEN_TransferActionData& record);
    template <class F> auto OnGuiThread(F&& f) const;

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
