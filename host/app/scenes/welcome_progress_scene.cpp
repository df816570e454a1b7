/*
 * Opens two framework windows by calling functions that are looked up by name in Formloom.dll.
 * Both openers take the same path: resolve the exports, give up with null if one is missing, call
 * them in order, then pick the new window out of the application's top-level widgets by its object
 * name. The caller owns the window it gets. The welcome scene also fills a registry value first,
 * because the framework is told to use that location.
 */
#include "host/app/scenes/welcome_progress_scene.h"

#include "include/tevkor/language_texts.h"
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
// The import is frozen in the middle of its run: 4 of 10 steps done, storey 1 read, storey 2 in
// progress with 48 of 120 walls.
constexpr int kImportSteps = 10;
constexpr int kImportStepsDone = 4;
constexpr int kImportStorey = 1;
constexpr int kWallsRead = 48;
constexpr int kWalls = 120;

// The scenes' texts in the host's text table.
enum class TextId : unsigned {
    NewsHatchings = 72000221,
    TipComboList = 72000222,
    WarningStandards = 72000223,
    Ready = 72000224,
    ImportTitle = 72000231,
    ReadingStorey = 72000232,
    WallsRead = 72000233,
};

std::wstring Text(TextId id) {
    return LanguageTextLine(unsigned(id)).toStdWString();
}

std::wstring Text(TextId id, int value) {
    return QString::fromStdWString(Text(id)).arg(value).toStdWString();
}

// Each arg() call fills the lowest-numbered place marker that is left, so the order of the calls
// matters: for WallsRead, 48 goes into the first marker and 120 into the second.
std::wstring Text(TextId id, int first, int second) {
    return QString::fromStdWString(Text(id)).arg(first).arg(second).toStdWString();
}

// The framework's exports, found by name as the host's start-up finds them.
template <class F> F Export(const char* name) {
    const win::HMODULE framework = win::LoadLibraryW(kFramework);
    // The cast is unchecked: F must match the export's real signature, since only the name is
    // looked up. A missing module or a missing export gives null, which the callers must test.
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
    // With no data buffer the query only tells whether the value exists, so a list that is already
    // there is kept, even an empty one.
    if (win::RegQueryValueExW(key, kRecentKey, nullptr, &type, nullptr, &size) != win::ERROR_SUCCESS) {
        const std::wstring value = kSampleRecent;
        // The size is counted in bytes and includes the terminator: the 53 characters of the
        // sample are stored as 54.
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
    // The value has to exist before the screen is shown with this path. If it cannot be written,
    // the scene goes on without it.
    EnsureRecentProjects();
    setPath(kRecentSection, kRecentKey);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    show(screen.center().x(), screen.center().y(), false, 1, L"Architects and planners");
    addInfo(Text(TextId::NewsHatchings).c_str(), kNewsCommand, 0);
    addInfo(Text(TextId::TipComboList).c_str(), kNewsCommand + 1, 1);
    addInfo(Text(TextId::WarningStandards).c_str(), kNewsCommand + 2, 2);
    progress(100, Text(TextId::Ready).c_str());
    // These exports return nothing, so the object name is the way to reach the window they opened.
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
    // start receives id by reference, and step and info then use it to address the same bar, so
    // start has to succeed first.
    int id = 0;
    if (!start(kImportSteps, id, Text(TextId::ReadingStorey, kImportStorey), Text(TextId::ImportTitle), true,
               true))
        return nullptr;
    step(kImportStepsDone, id, Text(TextId::ReadingStorey, kImportStorey + 1));
    info(Text(TextId::WallsRead, kWallsRead, kWalls), id);
    QWidget* window = TopLevel("progressBarWindow");
    if (!window)
        std::fprintf(stderr, "the progress bar did not open\n");
    return std::unique_ptr<QWidget>(window);
}

} // namespace host
