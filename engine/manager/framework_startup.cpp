/*
 * Starts and stops the UI framework for the host process. The normal start records the main window
 * and its thread, creates the themed application and then sets up the services and the dialogs
 * manager. The application test start creates only the manager, and does so only while neither a
 * main window nor a GUI thread is recorded. That record in KorvaneProcessState is the shared state
 * that tells the two apart.
 */
#include "include/formloom/framework_startup.h"

#include "engine/manager/c_wpf_dialogs_manager.h"
#include "engine/manager/framework_theme.h"
#include "engine/startup/korvane_process_state.h"
#include "engine/startup/zuvadu_settings.h"
#include "include/tevkor/language_texts.h"
#include "include/tevkor/skinning.h"
#include "platform/runtime/culture.h"
#include "platform/runtime/exceptions.h"
#include "platform/ui/dispatcher.h"
#include "platform/win/threads.h"
#include "services/diagnostics/exception_helper.h"
#include "services/diagnostics/window_debug_menu_flag.h"
#include "services/localization/host_text_lookup.h"
#include "services/utilities/zuvadu_vadovezer_services_impl.h"

#include <QString>

#include <array>
#include <cstdio>
#include <exception>

namespace {

constexpr int kLanguageNameCapacity = 32;

// A start-up step installed by the room that implements it.
void RunStartupHook(const std::function<void()>& hook) {
    // Calling an empty std::function throws std::bad_function_call, so a step that nobody
    // installed is skipped.
    if (hook)
        hook();
}

} // namespace

bool ZuvaduVadovezer_RequiresInitFramework() {
    return KorvaneProcessState::MainWindow() == nullptr;
}

void ZuvaduVadovezer_InitFramework(HWND mainWindow) {
    // Must come before the debug flag's reader is installed, so that the reader finds the defaults
    // in place.
    EnsureZuvaduVadovezerRegistryDefaults();
    // The developer aids read their flag once, on first use, from the settings written just now.
    WpfGuiHelpers::WindowDebugMenuFlag::SetReader(
        [] { return getZuvaduVadovezerDebugIntValue(ZuvaduSetting::WPFWindowDebugMenu); });
    WpfGuiHelpers::HostTextLookup::SetMainWindowKnownQuery(
        [] { return KorvaneProcessState::MainWindow() != nullptr; });
    // The calling thread is recorded as the main GUI thread, so this function has to be called on
    // that thread.
    KorvaneProcessState::SetMainWindow(mainWindow, win::GetCurrentThreadId());
    SuppressLangDllErrorMessages::SetKorvaneRunning();
    const bool skinning = CVisualStylesAbstractSkin::isToolKitProSkinning();
    try {
        framework_theme::CreateApplicationWithTheme(framework_theme::ThemeSource(skinning));
    } catch (...) {
        std::fputs("ZuvaduVadovezer_InitFramework: \n", stdout);
        WpfGuiHelpers::ExceptionHelper::IterateExceptions(std::current_exception(), true, false, nullptr, 0);
        // The failure is written out and passed on, so neither the services nor the manager are
        // set up without a theme.
        throw;
    }
    WpfGuiHelpers::ZuvaduVadovezerServicesImpl::Install();
    CWPFDialogsManager::instance();
    RunStartupHook(CWPFDialogsManager::Hooks().InitializeKeyboardFocusTracker);
}

void ZuvaduVadovezer_InitFrameworkLanguage() {
    (void)ll_get_language();
    std::array<wchar_t, kLanguageNameCapacity> name{};
    ll_get_lng_shortness_International(name.data(), kLanguageNameCapacity);
    // Guarantees a terminator for fromWCharArray even if the buffer was filled completely, which
    // leaves at most 31 characters. An empty name keeps the current culture.
    name.back() = L'\0';
    const QString shortName = QString::fromWCharArray(name.data());
    if (!shortName.isEmpty())
        runtime::Culture::SetCurrentFromLanguage(shortName);
    // The console already writes UTF-8 here; nothing to switch.
}

void ZuvaduVadovezer_InitFrameworkForApplTest() {
    if (KorvaneProcessState::MainWindow() || KorvaneProcessState::MainGuiThreadId() != 0)
        return;
    CWPFDialogsManager::instance();
    KorvaneProcessState::SwitchOnMaskForApplicationTest();
}

void ZuvaduVadovezer_DeInitFrameworkForApplTest() {
    // The same guard as in the test start keeps a test from deleting the manager of a normally
    // started framework.
    if (KorvaneProcessState::MainWindow() || KorvaneProcessState::MainGuiThreadId() != 0)
        return;
    CWPFDialogsManager::deleteInstance();
}

void SetParentOfCTevMaskeWpfWindow(void* window) {
    KorvaneProcessState::SetParentOfMaskWindow(window);
}

void* GetParentOfCTevMaskeWpfWindow() {
    return KorvaneProcessState::ParentOfMaskWindow();
}

void ZuvaduVadovezer_ApplTest::InitFrameworkForApplTest() {
    ZuvaduVadovezer_InitFrameworkForApplTest();
}

void ZuvaduVadovezer_ApplTest::DeInitFrameworkForApplTest() {
    ZuvaduVadovezer_DeInitFrameworkForApplTest();
}

int IsDispatcherProcessingEnabled() {
    // A frame that ends at once: pushing it fails only while the dispatcher's processing is suspended.
    ui::DispatcherFrame frame;
    frame.Continue = false;
    try {
        ui::Dispatcher::CurrentDispatcher().PushFrame(frame);
        return 1;
    } catch (const runtime::InvalidOperationException&) {
        // Only this exception type counts as suspended; others reach the caller.
        return 0;
    }
}
