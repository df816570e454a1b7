#include "host/app/framework_host.h"

#include "include/tevkor/gui_dispatch.h"
#include "include/tevkor/gui_send_registry.h"
#include "include/tevkor/language_texts.h"
#include "platform/runtime/culture.h"
#include "platform/win/libraries.h"
#include "platform/win/window_handles.h"

namespace host {
namespace {

constexpr wchar_t kFrameworkLibrary[] = L"Formloom.dll";
constexpr char kInitFramework[] = "ZuvaduVadovezer_InitFramework";
constexpr char kInitFrameworkLanguage[] = "ZuvaduVadovezer_InitFrameworkLanguage";

using InitFrameworkFunction = void (*)(win::HWND);
using InitLanguageFunction = void (*)();

// The module of converted masks ships data the framework reads once, when it starts.
constexpr wchar_t kConvertedMasksModule[] = L"Korvane.ConvertedMasks.dll";
constexpr char kInstallConvertedMasksData[] = "ConvertedMasks_InstallData";
using InstallDataFunction = int (*)();

// Puts the converted masks' attribute dialogs and web links into the installation data when missing.
void InstallConvertedMasksData() {
    const win::HMODULE masks = win::LoadLibraryW(kConvertedMasksModule);
    const auto install =
        masks ? reinterpret_cast<InstallDataFunction>(win::GetProcAddress(masks, kInstallConvertedMasksData))
              : nullptr;
    if (install)
        install();
}

} // namespace

win::LRESULT FrameworkHost::MainWindowProc(win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                                           win::LPARAM lParam) {
    if (message == win::WM_COPYDATA) {
        // Runs only a 24-byte task payload of a send in progress; a forged record calls nothing.
        TevKor_GuiSends::ExecuteTaskMessage(reinterpret_cast<const win::COPYDATASTRUCT*>(lParam));
        return 0;
    }
    return win::DefWindowProcW(hwnd, message, wParam, lParam);
}

win::HWND FrameworkHost::AttachMainWindow(QWidget* mainWindow) {
    GuiDispatch_AttachToCurrentThread();
    return win::CreateWindowForWidget(mainWindow, nullptr, &FrameworkHost::MainWindowProc);
}

bool FrameworkHost::StartFramework(win::HWND mainWindow, QString* error) {
    // The framework stays loaded for the rest of the process.
    const win::HMODULE framework = win::LoadLibraryW(kFrameworkLibrary);
    if (!framework) {
        if (error)
            *error = QStringLiteral("Formloom.dll could not be loaded");
        return false;
    }
    const auto init = reinterpret_cast<InitFrameworkFunction>(win::GetProcAddress(framework, kInitFramework));
    const auto language =
        reinterpret_cast<InitLanguageFunction>(win::GetProcAddress(framework, kInitFrameworkLanguage));
    if (!init || !language) {
        if (error)
            *error = QStringLiteral("Formloom.dll lacks its start-up functions");
        return false;
    }
    InstallConvertedMasksData();
    init(mainWindow);
    language();
    return true;
}

bool FrameworkHost::SetLanguage(const QString& shortName) {
    // The host's language numbers.
    constexpr int HostGerman = 0;
    constexpr int HostEnglish = 1;
    if (shortName != QLatin1String("en") && shortName != QLatin1String("de"))
        return false;
    ll_set_language(shortName == QLatin1String("de") ? HostGerman : HostEnglish);
    return runtime::Culture::SetCurrentFromLanguage(shortName);
}

} // namespace host
