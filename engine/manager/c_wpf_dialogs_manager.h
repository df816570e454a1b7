#pragma once

#include "engine/startup/channel_events.h"
#include "engine/startup/cwpf_dialogs_manager_callbacking.h"
#include "include/formloom/formloom_export.h"
#include "include/formloom/guid.h"
#include "include/formloom/korvane_win_dialogs.h"
#include "include/formloom/wpf_dialog_factory.h"
#include "include/formloom/wpf_dialog_id.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

// The dialog manager: the process's one backend of the dialog factory and of the legacy mask API. Every
// operation that touches windows crosses to the GUI thread through the channel events; the handlers of those
// events, and the factory operations of the rooms above, are installed as hooks (Hooks below) by the rooms
// that implement them, so this room knows nothing of windows or controllers.
namespace KorvaneWpfControls {
class CTevMaskeWpfWindow;
class KorvaneDialog;
struct SonderButtonRecord;
} // namespace KorvaneWpfControls
namespace AttributeDialogs {
struct AttributeDialogRegister;
}
class QString;
class QWidget;
class XamlConversionMapping;

class FORMLOOM_EXPORT CWPFDialogsManager : public ITevWpfDialogFactory {
public:
    // The id of the mask being created, from its creation until it is shown or discarded. Read across
    // threads (by the resource query), so every access takes its lock.
    class FORMLOOM_EXPORT TopWindowPropsCache {
    public:
        void SetDialogID(int datei, int tb, int folge);
        void GetDialogID(int* datei, int* tb, int* folge) const;

    private:
        mutable std::mutex m_lock;
        int m_datei = 0;
        int m_tb = 0;
        int m_folge = 0;
    };

    // The handler of channel event N, run on the GUI thread.
    template <unsigned N>
    using EventHook = std::function<void(CWPFDialogsManager& manager, const ChannelPayload<N>& payload)>;

    // Factory operations implemented above this room. An empty hook gives the neutral answer noted.
    struct FactoryHooks {
        // Slots 2 and 4 (by names): default fires event 1 directly. A hook may wrap the firing, e.g. in a
        // document guard, and calls manager.FireCreateByNames.
        std::function<IKorvaneWpfDialogNativeController*(CWPFDialogsManager&, const wchar_t*, const wchar_t*)>
            CreateByNames;
        std::function<bool()> IsAnyWpfDialogActive;                        // false
        std::function<bool()> IsAnyWpfDialogCreated;                       // false
        std::function<bool()> IsWpfInModalState;                           // false
        std::function<bool(unsigned int)> GetActiveDialogWantsKeyboardMsg; // true
        std::function<bool()> AnyWpfControlWantsKeyMsgs;                   // false
        std::function<CommonControlsInitInfoNative*(const CRUX_DocumentWrapper&)>
            CreateInitInfoFromRUXDocument;
        std::function<void(void (*)(const wchar_t*), IKorvaneWpfDialogNativeController*, bool)>
            DoOldDialogCallbackInWorkerThread; // nothing
        std::function<void(boost::function<void(std::wstring)>, IKorvaneWpfDialogNativeController*, bool)>
            DoOldDialogCallbackInWorkerThreadFunction; // nothing
        // The last start-up step: the keyboard-focus tracker, whose room installs it.
        std::function<void()> InitializeKeyboardFocusTracker;
        // Called at the end of every manager's construction, on the thread that creates it.
        std::function<void(CWPFDialogsManager&)> Constructed;
    };

    // Installs the GUI-thread handler of channel event N (0 to 10, 12; event 11 is the manager's own) and
    // returns the one it replaces. Events 3 to 8 and 10 have built-in handlers that an installed hook
    // replaces. Install at load time or on the GUI thread; every manager runs the hook
    // installed when the event arrives.
    template <unsigned N> static EventHook<N> InstallEventHandler(EventHook<N> hook) {
        std::swap(std::get<N>(EventHooks()), hook);
        return hook;
    }
    // The factory hooks, to be filled at load time.
    static FactoryHooks& Hooks();

    // The singleton, constructed on first call. Its channel targets the main window stored at that moment.
    static CWPFDialogsManager* instance();
    // Application tests only: destroys the singleton when the test switch is on (creating it first when
    // missing). A later instance() creates a new one.
    static void deleteInstance();

    CWPFDialogsManager(const CWPFDialogsManager&) = delete;
    CWPFDialogsManager& operator=(const CWPFDialogsManager&) = delete;
    ~CWPFDialogsManager() override;

    // --- ITevWpfDialogFactory
    bool RegisterWpfDialog(const GUID& dialog, const wchar_t* assembly, const wchar_t* className) override;
    IKorvaneWpfDialogNativeController* CreateWpfDialog(const wchar_t* assembly,
                                                       const wchar_t* className) override;
    IKorvaneWpfDialogNativeController* CreateWpfDialog(const GUID& dialog) override;
    IKorvaneWpfDialogNativeController* CreateWpfPalette(const wchar_t* assembly,
                                                        const wchar_t* className) override;
    IKorvaneWpfDialogNativeController* CreateWpfPalette(const GUID& palette) override;
    IKorvaneWpfDialogNativeController* GetWeakControllerForTopDialog() override;
    bool IsAnyWpfDialogActive() const override;
    bool IsAnyWpfDialogCreated() const override;
    bool IsWpfInModalState() const override;
    bool GetActiveDialogWantsKeyboardMsg(unsigned int virtualKey) override;
    bool AnyWpfControlWantsKeyMsgs() const override;
    bool IsMFCConversionToWPFTurnedOn() const override;
    bool IsWinFormsConversionToWPFTurnedOn() const override;
    CommonControlsInitInfoNative*
    CreateInitInfoFromRUXDocument(const CRUX_DocumentWrapper& document) const override;
    void DoOldDialogCallbackInWorkerThread(void (*handler)(const wchar_t*),
                                           IKorvaneWpfDialogNativeController* controller,
                                           bool lockDocumentArrays) override;
    void DoOldDialogCallbackInWorkerThread(boost::function<void(std::wstring)> handler,
                                           IKorvaneWpfDialogNativeController* controller,
                                           bool lockDocumentArrays) override;
    void DoCallbackInGuiThread(void (*callback)(void*), void* data) override;
    bool IsKorvaneCloseAllowedByDFW() const override;
    void PerfCounter_Start(const wchar_t* section, bool distributed) const override;
    void PerfCounter_Stop(const wchar_t* section, bool distributed) const override;
    HWND GetMainAppHwnd() const override;

    // --- Channel firing operations (any thread). Each sets its output to the neutral value, fires, and
    // returns what the GUI thread wrote; without a main window the neutral value.
    // Event 1 with the names; the default body of the by-name creation.
    IKorvaneWpfDialogNativeController* FireCreateByNames(const wchar_t* assembly, const wchar_t* className);
    // Event 3 with the mask's context.
    void FireCreateAddedMaske(int width, int height, const wchar_t* title, int titleTextId, double* settings,
                              int documentId, void* arrayData, void* redrawCallback);
    // Event 4: a new item record owned by the caller, or null.
    KORWEN_DlgItemTemplate* GetStateItemKorWenDialog(int ablauf, int bereich, int stateType);
    // Event 5: 0.0 when not answered.
    double GetItemValueKorWenDialog(int ablauf, int bereich, int valueType);
    // Event 6: `text` keeps what the caller passed when not answered.
    void GetItemTextKorWenDialog(int ablauf, int bereich, int textType, std::wstring& text);
    // Event 7: 0 when not answered.
    int GetDboxIndexKorWenDialog(int ablauf, int bereich, int status, int number);
    // Event 8: 0 when not answered.
    int SendMessageToKorWenDialog(int ablauf, int bereich, int message, int parameter);
    // Whether the mask uses the main dialog's array resource; (0, 0) means the current mask, answered
    // through event 9 when no mask is being created. True when not answered.
    bool IsMainDialogArrayResourceUsed(int datei, int tb, int folge);
    // Event 10: both keep what the caller passed when there is no mask window.
    void GetTopTevMaskeIDs(int& tb, int& folge);
    // Event 12: `fileName` keeps what the caller passed when not answered.
    void GetXamlFilePathKorWenDialog(int datei, int tb, int folge, std::wstring& fileName);

    // --- Mask life cycle (host threads)
    // Starts mask {datei, tb, folge}; `mainWindow` is not used. With "WPFFromXAML" on and a valid id, the
    // converted window is looked for at once. Always 1.
    int CreateKorWenDialog(HWND mainWindow, int datei, int tb, int folge, void* arrayData,
                           bool autoDestroyOnHide);
    // The template and document context: the newest mask still without a window gets one built from the
    // template. Always 1.
    int InitTmpKorWenDialog(KORWEN_DlgTemplate* dialogTemplate, double* settings, int documentId,
                            void* arrayData, void* redrawCallback);
    // The top mask window's answer; 0 without a mask window.
    int AddItemTmpKorWenDialog(KORWEN_DlgItemTemplate* item);
    // The top mask window builds its controls.
    void AddDialogItemsCompleted();
    // 1 shown, 0 no such mask window.
    int DisplayKorWenDialog(int tb, int folge);
    // 1 hidden, 0 no such mask window.
    int HideKorWenDialog(int tb, int folge);
    // (0, 0) is the top window. 1, except 0 when a pending mask without window is discarded.
    int DestroyKorWenDialog(int tb, int folge);
    // The handle of the top mask window, or of mask (tb, folge); null when none.
    HWND GetCurrentWPFDialogHandle() const;
    HWND GetSpecificWPFDialogHandle(int tb, int folge) const;
    // Whether the top mask is driven from the GUI thread; false when none.
    bool IsTopDialogRunningInGuiThread() const;
    // The next hide deletes the host's native mask.
    void RestoreAutoDestroyOnHideForTopWindow();
    // The caller's own top mask's next action; 0 when the calling thread drives no mask.
    int WaitForNextActionKorWenDialog(KORWEN_TransferActionData* action);
    // The top mask window applies the collected set-state records in order.
    void FlushSetItemStateCallsCached(const KorWenItemRecordList& items);
    // The host-message target: the active framework dialog while it is active.
    void PushKorvaneMessagesTarget(HWND dialogWindow);
    void PopKorvaneMessagesTarget();
    // True only while the manager itself destroys the top mask window.
    bool IsWindowDestroyRequested() const;
    // The show routine of mask windows: modeless for a mask driven from the GUI thread, else modal between
    // host view events 14 and 15. False for a null window or an owner that is no window.
    bool _showModalWpfWindow(QWidget* window, HWND owner);
    // Hides the dialog, giving up the host-message target when it was active.
    void _hideTevWpfWindow(KorvaneWpfControls::KorvaneDialog* dialog);
    // The id of the mask being created, for the resource query of other threads.
    TopWindowPropsCache& TopWindowCache();
    // The special-button record the host fills before a dynamic mask shows.
    KorvaneWpfControls::SonderButtonRecord& SonderButtonInfo();

    // --- Item queries and commands (host threads). Without a top mask window each gives 0, false or
    // nothing.
    // The top window applies the record; 0 also while the newest mask has no window yet.
    int SetStateItemKorWenDialog(KORWEN_DlgItemTemplate* item);
    // Keyboard focus to the control as native code asks for it; 1 focused.
    int SetFocusToControl(int ablauf, int bereich);
    // The Ablauf of the checked radio button of the area.
    int GetActiveRadioAblaufNum(int bereich);
    // The controls bound to the host attribute (and in the area, when asked), in tree order.
    KorWenControlIds MapButtonAttributeToAblaufBereich(int attribute, int bereich, bool considerBereich);
    // The eight run-time settings of the top mask, all copied out; the flagged ones taken in.
    bool GetDialogRuntimeSetting(int flags, int settings[KorWenRuntimeSettingCount]);
    bool SetDialogRuntimeSetting(int flags, int settings[KorWenRuntimeSettingCount]);
    // The top mask's canvas as a rectangle and size; 1 filled.
    int GetDialogRectForTopWPFDialog(win::RECT* rect, int* dx, int* dy);
    // Shows the host's menu record modally at the top mask; false when the menu went or failed.
    bool ShowContextMenu(ContextMenu_t* menu);
    // Stores the special-button record.
    void SetSonderButtonInfo(int iconNumber, int state, int* result);
    // Start, end, array-test and attribute methods of every control of the top mask.
    int InitialiseWPFControls(void* arrayData);
    int CloseWPFControls(void* arrayData, int* klupe, bool removeInternalDatabase);
    int RunArrayDatatestOfXaml(void* arrayData, int testType, int textLengthCheck);
    int InitialiseWPFControlsByAttributes(CQ_AttribSet* attributes);
    int GetAttributesFromWPFControls(CQ_AttribSet* attributes, const void* resourceBuffer);

    // --- The mask-to-XAML mapping and the XAML sources (c_wpf_dialogs_manager_xaml.cpp). The mapping is
    // filled at construction from the host's tables and the attribute-dialog registers.
    XamlConversionMapping& Mapping();
    // A row of the conversion table: flag 0x1 clear means the main resource is used, 0x2 clear supported.
    // Without a class the entry is not compiled. Nothing for a null module or path.
    void XAML_TABLE_ENTRY(unsigned flags, int tb, int folge, const wchar_t* assembly,
                          const wchar_t* relativePath);
    void XAML_TABLE_ENTRY(unsigned flags, int tb, int folge, const wchar_t* assembly,
                          const wchar_t* relativePath, const wchar_t* compiledClass);
    // An attribute dialog of the register.
    void XAML_AD_TABLE_ENTRY(int objectType, int dialogIndex, int pathNr, const wchar_t* relativePath,
                             const wchar_t* displayName);
    // A module's folder below the conversion root.
    void XAML_LEAF_LOCATION(const wchar_t* assembly, const wchar_t* relativeFolder);
    // The first factory's source: an instance of the mask's compiled class. An unsupported mask tells the
    // user first. Null (with debug output) when the class is missing or is no mask window; the caller owns
    // the result.
    std::unique_ptr<KorvaneWpfControls::CTevMaskeWpfWindow> LoadWindowFromCompiledBaml(int datei, int tb,
                                                                                       int folge);
    // The second factory's source: the module's embedded XAML (file 19), the attribute dialog's file or
    // its conversion output (file 23), then the mask's own export "maske_d(D)_t(T)_f(F).xaml" in the
    // private folder. A source that is missing, damaged or holds no mask window is reported to the debug
    // output and the next one is tried.
    std::unique_ptr<KorvaneWpfControls::CTevMaskeWpfWindow> LoadWindowFromXaml(int datei, int tb, int folge);
    // The conversion output of a mask without extension, its folder created: below the module's folder
    // for a mapped mask, else "<private>maske_d(19)_t(T)_f(F)".
    std::wstring GetXamlFilePath(int datei, int tb, int folge);
    // "<ETC or STD folder>\<folder>\<path>" for path numbers 20 and 30; a null text for any other number
    // or a path that leaves the folder.
    static QString GetAttributeDialogFileName(int pathNr, const QString& folder, const QString& path);
    // Writes the top mask window out as XAML with code-behind (the export), at the place its mapping
    // entry gives; nothing without a mask window.
    void SaveTopWindowToXaml();
    // The same for a given mask window.
    void SaveMaskWindowToXaml(KorvaneWpfControls::CTevMaskeWpfWindow& window);

    // --- The attribute-dialog register, for the service object: start afresh, add one, save, the map.
    void InitAttributeRegister();
    // Registers the next dialog of the object type (`folge` is not used) under a file name made from the
    // display name without blanks, path separators turned into "_".
    void AddAttributeDialogToRegister(int tb, int folge, const wchar_t* displayName);
    // Saves the register, empties it and fills the mapping again from the saved registers.
    void SaveAttributeRegister();
    KorWenAttributeDialogsMap* GetAttributeDialogsMap();

    // --- State
    // True after start-up with a main window, and in application-test mode.
    bool IsKorvaneRunning() const;
    void SwitchOnMaskForApplicationTest();
    bool IsMaskForApplicationTestOn() const;
    // The GUI thread id stored at start-up.
    std::uint32_t GetMainGuiThreadId() const;
    // The (assembly, class) registered for a GUID, if any.
    std::optional<std::pair<std::wstring, std::wstring>> FindRegisteredDialog(const GUID& dialog) const;
    // The channel, for tests and for rooms that fire events themselves.
    const CWPFDialogsManagerCallbacking& Callbacking() const;

    // Times a block: slot 19 of the singleton on construction, slot 20 on destruction.
    class PerfCountForBlock {
    public:
        PerfCountForBlock(const wchar_t* section, bool distributed);
        ~PerfCountForBlock();
        PerfCountForBlock(const PerfCountForBlock&) = delete;
        PerfCountForBlock& operator=(const PerfCountForBlock&) = delete;

    private:
        const wchar_t* m_section;
        bool m_distributed;
    };

    // --- GUI-thread handlers of the channel events; each runs the installed hook, if any.
    void eCreateWpfDialog_callback(const ChannelPayload<0>& payload);
    void eCreateWpfDialog_Direct_callback(const ChannelPayload<1>& payload);
    void eGetWeakControllerForTopDialog_callback(const ChannelPayload<2>& payload);
    void eCreateAddedMaske_callback(const ChannelPayload<3>& payload);
    void eGetItemState_callback(const ChannelPayload<4>& payload);
    void eGetItemValue_callback(const ChannelPayload<5>& payload);
    void eGetItemText_callback(const ChannelPayload<6>& payload);
    void eGetItemIndex_callback(const ChannelPayload<7>& payload);
    void eSendMessage_callback(const ChannelPayload<8>& payload);
    void eIsMainDialogResourceUsed_callback(const ChannelPayload<9>& payload);
    void eGetTopTevMaskeIDs_callback(const ChannelPayload<10>& payload);
    void eDoCallbackInGuiThread_callback(ChannelPayload<11> payload);
    void eGetXamlFilePath_callback(const ChannelPayload<12>& payload);

private:
    CWPFDialogsManager();
    // The built-in GUI-thread handlers of the mask events, run when no hook replaces them.
    void HandleCreateAddedMaske(const ChannelPayload<3>& payload);
    void HandleGetItemState(const ChannelPayload<4>& payload);
    void HandleGetItemValue(const ChannelPayload<5>& payload);
    void HandleGetItemText(const ChannelPayload<6>& payload);
    void HandleGetItemIndex(const ChannelPayload<7>& payload);
    void HandleSendMessage(const ChannelPayload<8>& payload);
    void HandleGetTopTevMaskeIDs(const ChannelPayload<10>& payload);
    void HandleIsMainDialogResourceUsed(const ChannelPayload<9>& payload);
    void HandleGetXamlFilePath(const ChannelPayload<12>& payload);
    // The resource answer for a known id; (0, 0) takes the top mask window's id when there is one.
    bool AnswerMainDialogResourceUsed(int datei, int tb, int folge) const;

    // At construction: the export's check of localised texts from the registry, the module folders, the
    // conversion table with the attribute dialogs, then the web-address collection.
    void FillXamlConversionMapping();
    // Filling the mapping (construction and the register operations).
    void setLeafLocations();
    void populateXamlConversionTable();
    void appendAttributeDialogsToXamlConversionTable();
    void populateRegisterToConfigurationTable(const AttributeDialogs::AttributeDialogRegister& reg,
                                              int pathNr);

    // Runs the installed hook of event N; false when none is installed.
    template <unsigned N> bool RunHook(const ChannelPayload<N>& payload) {
        const auto& hook = std::get<N>(EventHooks());
        if (hook)
            hook(*this, payload);
        return bool(hook);
    }
    template <class Sequence> struct HooksOf;
    template <unsigned... N> struct HooksOf<std::integer_sequence<unsigned, N...>> {
        using type = std::tuple<EventHook<N>...>;
    };
    using EventHookTable = typename HooksOf<std::make_integer_sequence<unsigned, kChannelEventCount>>::type;
    static EventHookTable& EventHooks();

    struct Private;
    std::unique_ptr<Private> d;
};
