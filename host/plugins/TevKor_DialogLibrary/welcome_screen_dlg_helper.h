#pragma once

#include <QObject>
#include <QString>

namespace KorvaneWpfDialogs {

class WelcomeScreenWindow;

// The welcome screen as the framework reaches it: every call is made on a new instance, so the screen
// itself is one per process and outlives the instances. GUI thread only.
class KorvaneWelcomeScreenDlgHelper : public QObject {
    Q_OBJECT
public:
    KorvaneWelcomeScreenDlgHelper();
    ~KorvaneWelcomeScreenDlgHelper() override;

    // The screen of the process; null while none is made.
    static WelcomeScreenWindow* Screen();

    // Whether the next screen made, and the one shown, offers the connect link.
    Q_INVOKABLE void SetEnableConnectLink(bool enabled);
    // Makes the screen centred on the point and shows it.
    Q_INVOKABLE void ShowWelcomeScreenOnInit(int middleX, int middleY, bool devState, int welcomeScreenMode,
                                             const QString& customerGroup);
    // Makes the screen centred on the point without showing it.
    Q_INVOKABLE void CreateWelcomeScreen(int middleX, int middleY, const QString& customerGroup);
    // Shows the screen and waits until it is closed.
    Q_INVOKABLE void ShowWelcomeScreenModal();
    // The window that receives the screen's commands.
    Q_INVOKABLE void SetWelcomeScreenParent(void* parentWnd);
    Q_INVOKABLE void ChangeToModal();
    Q_INVOKABLE void WelcomeScreenHide();
    Q_INVOKABLE void WelcomeScreenShow();
    Q_INVOKABLE void SetKorvaneLoadProgress(int loadedPercent, const QString& loadInfo);
    Q_INVOKABLE void SetProgressInfo(const QString& progressInfo);
    Q_INVOKABLE void SetProgressInfoStep(int percent, const QString& progressInfo);
    // Writes 1 into the int `active` points to while the screen is shown, else 0.
    Q_INVOKABLE void IsWelcomeScreenActive(void* active);
    Q_INVOKABLE void SetRegistryPath(const QString& sectionPath, const QString& keyName);
    Q_INVOKABLE void AddWelcomeScreenInfo(const QString& info, int eventID, int infoType);
    // Closes and deletes the screen.
    Q_INVOKABLE void CloseWelcomeScreen();
};

} // namespace KorvaneWpfDialogs
