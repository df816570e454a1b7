#include "engine/manager/c_wpf_dialogs_manager.h"
#include "engine/manager/c_wpf_dialogs_manager_private.h"

#include "engine/startup/gui_thread_task.h"
#include "engine/startup/korvane_process_state.h"
#include "engine/startup/zuvadu_settings.h"
#include "platform/win/synchronization.h"
#include "platform/win/threads.h"
#include "services/diagnostics/perf_count_helper.h"

#include <map>
#include <mutex>

namespace {

std::mutex g_instanceLock;
std::unique_ptr<CWPFDialogsManager> m_pTheInstance;

} // namespace

namespace {

// The GUI-thread handler of each event, in event order.
template <unsigned N> constexpr auto HandlerOf() {
    constexpr auto handlers = std::make_tuple(
        &CWPFDialogsManager::eCreateWpfDialog_callback, &CWPFDialogsManager::eCreateWpfDialog_Direct_callback,
        &CWPFDialogsManager::eGetWeakControllerForTopDialog_callback,
        &CWPFDialogsManager::eCreateAddedMaske_callback, &CWPFDialogsManager::eGetItemState_callback,
        &CWPFDialogsManager::eGetItemValue_callback, &CWPFDialogsManager::eGetItemText_callback,
        &CWPFDialogsManager::eGetItemIndex_callback, &CWPFDialogsManager::eSendMessage_callback,
        &CWPFDialogsManager::eIsMainDialogResourceUsed_callback,
        &CWPFDialogsManager::eGetTopTevMaskeIDs_callback,
        &CWPFDialogsManager::eDoCallbackInGuiThread_callback, &CWPFDialogsManager::eGetXamlFilePath_callback);
    return std::get<N>(handlers);
}

template <unsigned... N>
void RegisterTasks(CWPFDialogsManager& manager, CWPFDialogsManagerCallbacking& callbacking, HWND target,
                   std::integer_sequence<unsigned, N...>) {
    (callbacking.Register<N>(TevSwitchtoGUIThreadTask<ChannelPayload<N>>(
         target, [&manager](ChannelPayload<N> payload) { (manager.*HandlerOf<N>())(payload); })),
     ...);
}

} // namespace

CWPFDialogsManager::CWPFDialogsManager() : d(std::make_unique<Private>()) {
    // The target is fixed now: a manager made before start-up, or for an application test, keeps a channel
    // that does nothing.
    RegisterTasks(*this, d->callbacking, KorvaneProcessState::MainWindow(),
                  std::make_integer_sequence<unsigned, kChannelEventCount>());
    FillXamlConversionMapping();
    if (Hooks().Constructed)
        Hooks().Constructed(*this);
}

CWPFDialogsManager::~CWPFDialogsManager() = default;

CWPFDialogsManager::FactoryHooks& CWPFDialogsManager::Hooks() {
    static FactoryHooks hooks;
    return hooks;
}

CWPFDialogsManager::EventHookTable& CWPFDialogsManager::EventHooks() {
    static EventHookTable hooks;
    return hooks;
}

CWPFDialogsManager* CWPFDialogsManager::instance() {
    std::lock_guard guard(g_instanceLock);
    if (!m_pTheInstance)
        m_pTheInstance.reset(new CWPFDialogsManager());
    return m_pTheInstance.get();
}

void CWPFDialogsManager::deleteInstance() {
    instance();
    std::unique_ptr<CWPFDialogsManager> doomed;
    {
        std::lock_guard guard(g_instanceLock);
        if (KorvaneProcessState::IsMaskForApplicationTestOn())
            doomed = std::move(m_pTheInstance);
    }
}

// --- Factory slots

bool CWPFDialogsManager::RegisterWpfDialog(const GUID& dialog, const wchar_t* assembly,
                                           const wchar_t* className) {
    d->registeredDialogs[dialog] = {assembly ? assembly : L"", className ? className : L""};
    return true;
}

std::optional<std::pair<std::wstring, std::wstring>>
CWPFDialogsManager::FindRegisteredDialog(const GUID& dialog) const {
    const auto it = d->registeredDialogs.find(dialog);
    if (it == d->registeredDialogs.end())
        return std::nullopt;
    return it->second;
}

IKorvaneWpfDialogNativeController* CWPFDialogsManager::FireCreateByNames(const wchar_t* assembly,
                                                                         const wchar_t* className) {
    IKorvaneWpfDialogNativeController* result = nullptr;
    d->callbacking.FireEvent<eCreateWpfDialog_Direct>(ChannelPayload<1>(assembly, className, result));
    return result;
}

IKorvaneWpfDialogNativeController* CWPFDialogsManager::CreateWpfDialog(const wchar_t* assembly,
                                                                       const wchar_t* className) {
    if (Hooks().CreateByNames)
        return Hooks().CreateByNames(*this, assembly, className);
    return FireCreateByNames(assembly, className);
}

IKorvaneWpfDialogNativeController* CWPFDialogsManager::CreateWpfDialog(const GUID& dialog) {
    IKorvaneWpfDialogNativeController* result = nullptr;
    d->callbacking.FireEvent<eCreateWpfDialog>(ChannelPayload<0>(dialog, result));
    return result;
}

IKorvaneWpfDialogNativeController* CWPFDialogsManager::CreateWpfPalette(const wchar_t* assembly,
                                                                        const wchar_t* className) {
    return CreateWpfDialog(assembly, className);
}

IKorvaneWpfDialogNativeController* CWPFDialogsManager::CreateWpfPalette(const GUID& palette) {
    return CreateWpfDialog(palette);
}

IKorvaneWpfDialogNativeController* CWPFDialogsManager::GetWeakControllerForTopDialog() {
    IKorvaneWpfDialogNativeController* result = nullptr;
    d->callbacking.FireEvent<eGetWeakControllerForTopDialog>(ChannelPayload<2>(result));
    return result;
}

bool CWPFDialogsManager::IsAnyWpfDialogActive() const {
    return Hooks().IsAnyWpfDialogActive ? Hooks().IsAnyWpfDialogActive() : false;
}

bool CWPFDialogsManager::IsAnyWpfDialogCreated() const {
    return Hooks().IsAnyWpfDialogCreated ? Hooks().IsAnyWpfDialogCreated() : false;
}

bool CWPFDialogsManager::IsWpfInModalState() const {
    return Hooks().IsWpfInModalState ? Hooks().IsWpfInModalState() : false;
}

bool CWPFDialogsManager::GetActiveDialogWantsKeyboardMsg(unsigned int virtualKey) {
    return Hooks().GetActiveDialogWantsKeyboardMsg ? Hooks().GetActiveDialogWantsKeyboardMsg(virtualKey)
                                                   : true;
}

bool CWPFDialogsManager::AnyWpfControlWantsKeyMsgs() const {
    return Hooks().AnyWpfControlWantsKeyMsgs ? Hooks().AnyWpfControlWantsKeyMsgs() : false;
}

bool CWPFDialogsManager::IsMFCConversionToWPFTurnedOn() const {
    return getZuvaduVadovezerDebugIntValue(ZuvaduSetting::MFCConvertedToWPF) != 0;
}

bool CWPFDialogsManager::IsWinFormsConversionToWPFTurnedOn() const {
    return getZuvaduVadovezerDebugIntValue(ZuvaduSetting::WinFormsConvertedToWPF) != 0;
}

CommonControlsInitInfoNative*
CWPFDialogsManager::CreateInitInfoFromRUXDocument(const CRUX_DocumentWrapper& document) const {
    return Hooks().CreateInitInfoFromRUXDocument ? Hooks().CreateInitInfoFromRUXDocument(document) : nullptr;
}

void CWPFDialogsManager::DoOldDialogCallbackInWorkerThread(void (*handler)(const wchar_t*),
                                                           IKorvaneWpfDialogNativeController* controller,
                                                           bool lockDocumentArrays) {
    if (Hooks().DoOldDialogCallbackInWorkerThread)
        Hooks().DoOldDialogCallbackInWorkerThread(handler, controller, lockDocumentArrays);
}

void CWPFDialogsManager::DoOldDialogCallbackInWorkerThread(boost::function<void(std::wstring)> handler,
                                                           IKorvaneWpfDialogNativeController* controller,
                                                           bool lockDocumentArrays) {
    if (Hooks().DoOldDialogCallbackInWorkerThreadFunction)
        Hooks().DoOldDialogCallbackInWorkerThreadFunction(std::move(handler), controller, lockDocumentArrays);
}

void CWPFDialogsManager::DoCallbackInGuiThread(void (*callback)(void*), void* data) {
    {
        std::lock_guard guard(d->closeLock);
        ++d->callbacksInProgress;
    }
    win::HANDLE done = win::CreateEventW(nullptr, win::TRUE, win::TRUE, nullptr);
    if (done)
        win::ResetEvent(done);
    d->callbacking.FireEvent<eDoCallbackInGuiThread>(ChannelPayload<11>(callback, data, done));
    // The send is synchronous: a delivered task has signalled already. An undelivered one (no main window, a
    // failed send) leaves the event clear, and waiting for it would never end.
    if (done) {
        win::WaitForSingleObject(done, 0);
        win::CloseHandle(done);
    }
    std::lock_guard guard(d->closeLock);
    --d->callbacksInProgress;
}

bool CWPFDialogsManager::IsKorvaneCloseAllowedByDFW() const {
    std::lock_guard guard(d->closeLock);
    return d->callbacksInProgress == 0;
}

void CWPFDialogsManager::PerfCounter_Start(const wchar_t* section, bool distributed) const {
    const QString name = section ? QString::fromWCharArray(section) : QString();
    auto& timing = WpfGuiHelpers::PerfCountHelper::instance();
    if (distributed)
        timing.StartDistributed(name);
    else
        timing.Start(name);
}

void CWPFDialogsManager::PerfCounter_Stop(const wchar_t* section, bool distributed) const {
    const QString name = section ? QString::fromWCharArray(section) : QString();
    auto& timing = WpfGuiHelpers::PerfCountHelper::instance();
    if (distributed)
        timing.StopDistributed(name);
    else
        timing.Stop(name);
}

HWND CWPFDialogsManager::GetMainAppHwnd() const {
    return KorvaneProcessState::MainWindow();
}

// --- Channel firing operations

void CWPFDialogsManager::FireCreateAddedMaske(int width, int height, const wchar_t* title, int titleTextId,
                                              double* settings, int documentId, void* arrayData,
                                              void* redrawCallback) {
    d->callbacking.FireEvent<eCreateAddedMaske>(ChannelPayload<3>(width, height, title, titleTextId, settings,
                                                                  documentId, arrayData, redrawCallback));
}

KORWEN_DlgItemTemplate* CWPFDialogsManager::GetStateItemKorWenDialog(int ablauf, int bereich, int stateType) {
    KORWEN_DlgItemTemplate* result = nullptr;
    d->callbacking.FireEvent<eGetItemState>(ChannelPayload<4>(ablauf, bereich, stateType, result));
    return result;
}

double CWPFDialogsManager::GetItemValueKorWenDialog(int ablauf, int bereich, int valueType) {
    double result = 0.0;
    d->callbacking.FireEvent<eGetItemValue>(ChannelPayload<5>(ablauf, bereich, valueType, result));
    return result;
}

void CWPFDialogsManager::GetItemTextKorWenDialog(int ablauf, int bereich, int textType, std::wstring& text) {
    d->callbacking.FireEvent<eGetItemText>(ChannelPayload<6>(ablauf, bereich, textType, text));
}

int CWPFDialogsManager::GetDboxIndexKorWenDialog(int ablauf, int bereich, int status, int number) {
    int result = 0;
    d->callbacking.FireEvent<eGetItemIndex>(ChannelPayload<7>(ablauf, bereich, status, number, result));
    return result;
}

int CWPFDialogsManager::SendMessageToKorWenDialog(int ablauf, int bereich, int message, int parameter) {
    int result = 0;
    d->callbacking.FireEvent<eSendMessage>(ChannelPayload<8>(ablauf, bereich, message, parameter, result));
    return result;
}

void CWPFDialogsManager::GetTopTevMaskeIDs(int& tb, int& folge) {
    d->callbacking.FireEvent<eGetTopTevMaskeIDs>(ChannelPayload<10>(tb, folge));
}

void CWPFDialogsManager::GetXamlFilePathKorWenDialog(int datei, int tb, int folge, std::wstring& fileName) {
    d->callbacking.FireEvent<eGetXamlFilePath>(ChannelPayload<12>(datei, tb, folge, fileName));
}

// --- State

bool CWPFDialogsManager::IsKorvaneRunning() const {
    return KorvaneProcessState::IsKorvaneRunning();
}

void CWPFDialogsManager::SwitchOnMaskForApplicationTest() {
    KorvaneProcessState::SwitchOnMaskForApplicationTest();
}

bool CWPFDialogsManager::IsMaskForApplicationTestOn() const {
    return KorvaneProcessState::IsMaskForApplicationTestOn();
}

std::uint32_t CWPFDialogsManager::GetMainGuiThreadId() const {
    return KorvaneProcessState::MainGuiThreadId();
}

const CWPFDialogsManagerCallbacking& CWPFDialogsManager::Callbacking() const {
    return d->callbacking;
}

CWPFDialogsManager::PerfCountForBlock::PerfCountForBlock(const wchar_t* section, bool distributed)
    : m_section(section), m_distributed(distributed) {
    CWPFDialogsManager::instance()->PerfCounter_Start(m_section, m_distributed);
}

CWPFDialogsManager::PerfCountForBlock::~PerfCountForBlock() {
    CWPFDialogsManager::instance()->PerfCounter_Stop(m_section, m_distributed);
}

// --- GUI-thread handlers

void CWPFDialogsManager::eCreateWpfDialog_callback(const ChannelPayload<0>& payload) {
    RunHook<0>(payload);
}
void CWPFDialogsManager::eCreateWpfDialog_Direct_callback(const ChannelPayload<1>& payload) {
    RunHook<1>(payload);
}
void CWPFDialogsManager::eGetWeakControllerForTopDialog_callback(const ChannelPayload<2>& payload) {
    RunHook<2>(payload);
}
void CWPFDialogsManager::eCreateAddedMaske_callback(const ChannelPayload<3>& payload) {
    if (!RunHook<3>(payload))
        HandleCreateAddedMaske(payload);
}
void CWPFDialogsManager::eGetItemState_callback(const ChannelPayload<4>& payload) {
    if (!RunHook<4>(payload))
        HandleGetItemState(payload);
}
void CWPFDialogsManager::eGetItemValue_callback(const ChannelPayload<5>& payload) {
    if (!RunHook<5>(payload))
        HandleGetItemValue(payload);
}
void CWPFDialogsManager::eGetItemText_callback(const ChannelPayload<6>& payload) {
    if (!RunHook<6>(payload))
        HandleGetItemText(payload);
}
void CWPFDialogsManager::eGetItemIndex_callback(const ChannelPayload<7>& payload) {
    if (!RunHook<7>(payload))
        HandleGetItemIndex(payload);
}
void CWPFDialogsManager::eSendMessage_callback(const ChannelPayload<8>& payload) {
    if (!RunHook<8>(payload))
        HandleSendMessage(payload);
}
void CWPFDialogsManager::eIsMainDialogResourceUsed_callback(const ChannelPayload<9>& payload) {
    if (!RunHook<9>(payload))
        HandleIsMainDialogResourceUsed(payload);
}
void CWPFDialogsManager::eGetTopTevMaskeIDs_callback(const ChannelPayload<10>& payload) {
    if (!RunHook<10>(payload))
        HandleGetTopTevMaskeIDs(payload);
}
void CWPFDialogsManager::eGetXamlFilePath_callback(const ChannelPayload<12>& payload) {
    if (!RunHook<12>(payload))
        HandleGetXamlFilePath(payload);
}

void CWPFDialogsManager::eDoCallbackInGuiThread_callback(ChannelPayload<11> payload) {
    const auto [function, data, done] = payload;
    if (function) {
        // A throwing function is reported here and still releases its sender.
        try {
            function(data);
        } catch (...) {
            gui_channel::ReportTaskException("DoCallbackInGuiThread", std::current_exception());
        }
    }
    if (done)
        win::SetEvent(done);
}
