#include "engine/dialogs/loosely_coupled_caller.h"
#include "engine/dialogs/welcome_screen_library.h"
#include "include/formloom/welcome_and_progress_exports.h"

#include "include/tevkor/registry_access.h"

#include <mutex>

namespace {

std::mutex g_libraryLock;
QString g_library = QStringLiteral("TevKor_DialogLibrary");

// Where the welcome screen lives: a class of the host's dialog library.
const QString WelcomeScreenClass = QStringLiteral("KorvaneWpfDialogs.KorvaneWelcomeScreenDlgHelper");

QString Text(const wchar_t* text) {
    return text ? QString::fromWCharArray(text) : QString();
}

// One call on a new instance of the welcome-screen class; false when the library, class or method is
// missing.
bool CallWelcomeScreen(const QString& method, const QVariantList& arguments = {}) {
    LooselyCoupledCaller caller(WelcomeScreenLibrary(), WelcomeScreenClass);
    return caller.CallMethod(method, arguments);
}

// The connect link is offered by the full edition only.
bool CallWithConnectLink(const QString& method, const QVariantList& arguments) {
    LooselyCoupledCaller caller(WelcomeScreenLibrary(), WelcomeScreenClass);
    if (!caller.CallMethod(QStringLiteral("SetEnableConnectLink"), {QVariant(IsPellandorVersion() == 0)}))
        return false;
    return caller.CallMethod(method, arguments);
}

} // namespace

QString WelcomeScreenLibrary() {
    std::lock_guard lock(g_libraryLock);
    return g_library;
}

void SetWelcomeScreenLibrary(const QString& moduleName) {
    std::lock_guard lock(g_libraryLock);
    g_library = moduleName;
}

extern "C" {

void ShowWelcomeScreenOnInit(int middleX, int middleY, bool devState, int welcomeScreenMode,
                             const wchar_t* customerGroup) {
    CallWithConnectLink(QStringLiteral("ShowWelcomeScreenOnInit"),
                        {middleX, middleY, devState, welcomeScreenMode, Text(customerGroup)});
}

void CreateWelcomeScreen(int middleX, int middleY, const wchar_t* customerGroup) {
    CallWithConnectLink(QStringLiteral("CreateWelcomeScreen"), {middleX, middleY, Text(customerGroup)});
}

void ShowWelcomeScreenModal() {
    CallWelcomeScreen(QStringLiteral("ShowWelcomeScreenModal"));
}

void SetWelcomeScreenParent(HWND parentWnd) {
    CallWelcomeScreen(QStringLiteral("SetWelcomeScreenParent"),
                      {QVariant::fromValue(static_cast<void*>(parentWnd))});
}

void ChangeWelcomeScreenToModal() {
    CallWelcomeScreen(QStringLiteral("ChangeToModal"));
}

void WelcomeScreenHide() {
    CallWelcomeScreen(QStringLiteral("WelcomeScreenHide"));
}

void WelcomeScreenShow() {
    CallWelcomeScreen(QStringLiteral("WelcomeScreenShow"));
}

void SetKorvaneLoadProgress(int loadedPercent, const wchar_t* loadInfo) {
    CallWelcomeScreen(QStringLiteral("SetKorvaneLoadProgress"), {loadedPercent, Text(loadInfo)});
}

void SetProgressInfo(const wchar_t* progressInfo) {
    CallWelcomeScreen(QStringLiteral("SetProgressInfo"), {Text(progressInfo)});
}

void SetProgressInfoStep(int percent, const wchar_t* progressInfo) {
    CallWelcomeScreen(QStringLiteral("SetProgressInfoStep"), {percent, Text(progressInfo)});
}

bool IsWelcomeScreenActive() {
    int active = 0;
    if (!CallWelcomeScreen(QStringLiteral("IsWelcomeScreenActive"),
                           {QVariant::fromValue(static_cast<void*>(&active))}))
        return false;
    return active != 0;
}

void SetWelcomeScreenRegistryPath(const wchar_t* sectionPath, const wchar_t* keyName) {
    CallWelcomeScreen(QStringLiteral("SetRegistryPath"), {Text(sectionPath), Text(keyName)});
}

void AddWelcomeScreenInfo(const wchar_t* info, int eventID, int infoType) {
    CallWelcomeScreen(QStringLiteral("AddWelcomeScreenInfo"), {Text(info), eventID, infoType});
}

void CloseWelcomeScreen() {
    CallWelcomeScreen(QStringLiteral("CloseWelcomeScreen"));
}

} // extern "C"
