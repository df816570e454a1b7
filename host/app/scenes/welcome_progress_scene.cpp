#include "host/app/scenes/welcome_progress_scene.h"

#include "platform/win/libraries.h"
#include "platform/win/registry.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <string>

namespace host {

namespace {

constexpr wchar_t kFramework[] = L"Formloom.dll";
constexpr wchar_t kRecentSection[] = L"Software\\Tevrand\\Korvane\\Welcome";
constexpr wchar_t kRecentKey[] = L"RecentProjects";
constexpr wchar_t kSampleRecent[] = L"Villa Nord;Depot West;School Ostend;Riverside Offices";
// News entries send these commands to the main window when chosen.
constexpr int kNewsCommand = 58000;
constexpr int kImportSteps = 10;
constexpr int kImportStepsDone = 4;

// The framework's exports, found by name as the host's start-up finds them.
template <class F> F Export(const char* name) {
    const win::HMODULE framework = win::LoadLibraryW(kFramework);
    return framework ? reinterpret_cast<F>(win::GetProcAddress(framework, name)) : nullptr;
}

QWidget* TopLevel(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}

// The host keeps its recent projects in the registry; a first run has a few from the sample office.
void EnsureRecentProjects() {
    win::HKEY key = nullptr;
    if (win::RegCreateKeyW(win::HKEY_CURRENT_USER, kRecentSection, &key) != win::ERROR_SUCCESS)
        return;
    win::DWORD type = 0;
    win::DWORD size = 0;
    if (win::RegQueryValueExW(key, kRecentKey, nullptr, &type, nullptr, &size) != win::ERROR_SUCCESS) {
        const std::wstring value = kSampleRecent;
        win::RegSetValueExW(key, kRecentKey, 0, win::REG_SZ,
                            reinterpret_cast<const win::BYTE*>(value.c_str()),
                            win::DWORD((value.size() + 1) * sizeof(wchar_t)));
    }
    win::RegCloseKey(key);
}

} // namespace

std::unique_ptr<QWidget> OpenWelcomeScene() {
    const auto setPath = Export<void (*)(const wchar_t*, const wchar_t*)>("SetWelcomeScreenRegistryPath");
    const auto show = Export<void (*)(int, int, bool, int, const wchar_t*)>("ShowWelcomeScreenOnInit");
    const auto addInfo = Export<void (*)(const wchar_t*, int, int)>("AddWelcomeScreenInfo");
    const auto progress = Export<void (*)(int, const wchar_t*)>("SetKorvaneLoadProgress");
    if (!setPath || !show || !addInfo || !progress) {
        std::fprintf(stderr, "the framework's welcome-screen exports are missing\n");
        return nullptr;
    }
    EnsureRecentProjects();
    setPath(kRecentSection, kRecentKey);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    show(screen.center().x(), screen.center().y(), false, 1, L"Architects and planners");
    addInfo(L"New: hatchings follow the layer's pen", kNewsCommand, 0);
    addInfo(L"Press F4 in a combo box to open its list", kNewsCommand + 1, 1);
    addInfo(L"The sample office's standards were updated", kNewsCommand + 2, 2);
    progress(100, L"Ready");
    QWidget* window = TopLevel("welcomeScreen");
    if (!window)
        std::fprintf(stderr, "the welcome screen did not open\n");
    return std::unique_ptr<QWidget>(window);
}

std::unique_ptr<QWidget> OpenProgressScene() {
    const auto start =
        Export<bool (*)(int, int&, std::wstring, std::wstring, bool, bool)>("StartWPFProgressBar");
    const auto step = Export<bool (*)(int, int, std::wstring)>("StepWPFProgressBar");
    const auto info = Export<bool (*)(std::wstring, int&)>("SetWPFPProgressBarAdditionalInfo");
    if (!start || !step || !info) {
        std::fprintf(stderr, "the framework's progress-bar exports are missing\n");
        return nullptr;
    }
    int id = 0;
    if (!start(kImportSteps, id, L"Reading the walls of storey 1", L"Importing the building model", true,
               true))
        return nullptr;
    step(kImportStepsDone, id, L"Reading the walls of storey 2");
    info(L"48 of 120 walls", id);
    QWidget* window = TopLevel("progressBarWindow");
    if (!window)
        std::fprintf(stderr, "the progress bar did not open\n");
    return std::unique_ptr<QWidget>(window);
}

} // namespace host
