/*
 * Runs the single welcome screen of the process on behalf of short-lived helper objects. The
 * helper holds no data: the settings and the screen live in one static state that its methods
 * share. The setters for the link, the parent window and the registry path store their value first
 * and then pass it to the screen if there is one, so they work in any order before or after it is
 * made. Calls that need a screen go through one function that makes it from the stored values,
 * while hiding, showing and progress calls do nothing to the display when none exists.
 */
#include "host/plugins/TevKor_DialogLibrary/welcome_screen_dlg_helper.h"

#include "host/plugins/TevKor_DialogLibrary/welcome_screen_window.h"

#include "platform/runtime/module_registrar.h"

#include <QPointer>

namespace KorvaneWpfDialogs {

namespace {

// What the screen of the process is and what the next one starts with; GUI thread only.
struct WelcomeState {
    // Becomes null by itself when the window is deleted, whether by its own close or by
    // CloseWelcomeScreen, so the next Ensure makes a new one.
    QPointer<WelcomeScreenWindow> screen;
    bool connectLink = true;
    win::HWND parent = nullptr;
    QString sectionPath;
    QString keyName;
    // Last percent as given, before the window clamps it; SetProgressInfo sends it again.
    int percent = 0;
};

WelcomeState& State() {
    static WelcomeState state;
    return state;
}

// The screen, made on first need with what was set before.
WelcomeScreenWindow& Ensure() {
    WelcomeState& state = State();
    if (!state.screen) {
        state.screen = new WelcomeScreenWindow;
        // A close by the user deletes the window, while a plain hide keeps it, with its contents,
        // for the next show.
        state.screen->setAttribute(Qt::WA_DeleteOnClose);
        state.screen->SetParentWindow(state.parent);
        state.screen->SetConnectLinkEnabled(state.connectLink);
        if (!state.sectionPath.isEmpty())
            state.screen->SetRegistryPath(state.sectionPath, state.keyName);
    }
    return *state.screen;
}

} // namespace

KorvaneWelcomeScreenDlgHelper::KorvaneWelcomeScreenDlgHelper() = default;

KorvaneWelcomeScreenDlgHelper::~KorvaneWelcomeScreenDlgHelper() = default;

WelcomeScreenWindow* KorvaneWelcomeScreenDlgHelper::Screen() {
    return State().screen;
}

void KorvaneWelcomeScreenDlgHelper::SetEnableConnectLink(bool enabled) {
    State().connectLink = enabled;
    if (WelcomeScreenWindow* screen = Screen())
        screen->SetConnectLinkEnabled(enabled);
}

void KorvaneWelcomeScreenDlgHelper::ShowWelcomeScreenOnInit(int middleX, int middleY, bool devState,
                                                            int welcomeScreenMode,
                                                            const QString& customerGroup) {
    // A screen that already exists is reused: it is configured again and moved, not replaced.
    WelcomeScreenWindow& screen = Ensure();
    screen.Configure(devState, welcomeScreenMode, customerGroup);
    screen.CentreOn(middleX, middleY);
    screen.show();
}

void KorvaneWelcomeScreenDlgHelper::CreateWelcomeScreen(int middleX, int middleY,
                                                        const QString& customerGroup) {
    WelcomeScreenWindow& screen = Ensure();
    // Mode 1 is not the start-up mode, so the project actions are usable whatever the load
    // progress says.
    screen.Configure(false, 1, customerGroup);
    screen.CentreOn(middleX, middleY);
}

void KorvaneWelcomeScreenDlgHelper::ShowWelcomeScreenModal() {
    Ensure().ExecModal();
}

void KorvaneWelcomeScreenDlgHelper::SetWelcomeScreenParent(void* parentWnd) {
    State().parent = static_cast<win::HWND>(parentWnd);
    if (WelcomeScreenWindow* screen = Screen())
        screen->SetParentWindow(State().parent);
}

void KorvaneWelcomeScreenDlgHelper::ChangeToModal() {
    if (WelcomeScreenWindow* screen = Screen(); screen && screen->isVisible()) {
        // Qt applies a changed modality only when a window is shown anew, hence the hide and show
        // around it.
        screen->hide();
        screen->setWindowModality(Qt::ApplicationModal);
        screen->show();
    }
}

void KorvaneWelcomeScreenDlgHelper::WelcomeScreenHide() {
    if (WelcomeScreenWindow* screen = Screen())
        screen->hide();
}

void KorvaneWelcomeScreenDlgHelper::WelcomeScreenShow() {
    if (WelcomeScreenWindow* screen = Screen())
        screen->show();
}

void KorvaneWelcomeScreenDlgHelper::SetKorvaneLoadProgress(int loadedPercent, const QString& loadInfo) {
    State().percent = loadedPercent;
    if (WelcomeScreenWindow* screen = Screen())
        screen->SetLoadProgress(loadedPercent, loadInfo);
}

void KorvaneWelcomeScreenDlgHelper::SetProgressInfo(const QString& progressInfo) {
    // Only the text changes: after a progress of 40 the bar stays at 40.
    if (WelcomeScreenWindow* screen = Screen())
        screen->SetLoadProgress(State().percent, progressInfo);
}

void KorvaneWelcomeScreenDlgHelper::SetProgressInfoStep(int percent, const QString& progressInfo) {
    SetKorvaneLoadProgress(percent, progressInfo);
}

void KorvaneWelcomeScreenDlgHelper::IsWelcomeScreenActive(void* active) {
    // The pointer must lead to a whole int; a null one is ignored.
    if (!active)
        return;
    const WelcomeScreenWindow* screen = Screen();
    *static_cast<int*>(active) = screen && screen->isVisible() ? 1 : 0;
}

void KorvaneWelcomeScreenDlgHelper::SetRegistryPath(const QString& sectionPath, const QString& keyName) {
    State().sectionPath = sectionPath;
    State().keyName = keyName;
    if (WelcomeScreenWindow* screen = Screen())
        screen->SetRegistryPath(sectionPath, keyName);
}

void KorvaneWelcomeScreenDlgHelper::AddWelcomeScreenInfo(const QString& info, int eventID, int infoType) {
    // Makes the screen if need be, so entries can be collected before it is shown.
    Ensure().AddInfo(info, eventID, infoType);
}

void KorvaneWelcomeScreenDlgHelper::CloseWelcomeScreen() {
    if (WelcomeScreenWindow* screen = Screen()) {
        // Hiding first runs the window's hideEvent, which ends a modal wait; the delete then takes
        // effect at once and clears the shared pointer.
        screen->hide();
        delete screen;
    }
}

} // namespace KorvaneWpfDialogs

RUNTIME_PLUGIN_MODULE(registrar) {
    registrar.AddType<KorvaneWpfDialogs::KorvaneWelcomeScreenDlgHelper>(
        QStringLiteral("KorvaneWpfDialogs"), QStringLiteral("KorvaneWelcomeScreenDlgHelper"));
}
