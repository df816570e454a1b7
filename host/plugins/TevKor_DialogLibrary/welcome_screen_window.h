#pragma once

#include "platform/win/types.h"

#include <QStringList>
#include <QWidget>

class QEventLoop;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace KorvaneWpfDialogs {

// The welcome screen: recent projects, actions, information entries and the load progress of start-up.
// Each choice the user makes is sent to the parent window as a command.
class WelcomeScreenWindow : public QWidget {
    Q_OBJECT
public:
    // The commands the actions send to the parent window (WM_COMMAND, the id in the low word).
    static constexpr int NewProjectCommand = 57600;
    static constexpr int OpenProjectCommand = 57601;
    // A recent project: this plus its position in the list.
    static constexpr int RecentProjectCommandBase = 57856;
    // The connect link.
    static constexpr int ConnectCommand = 57700;

    explicit WelcomeScreenWindow(QWidget* parent = nullptr);
    ~WelcomeScreenWindow() override;

    // Where choices go; null for nowhere.
    void SetParentWindow(win::HWND parent);
    // The development tag, the mode (0 at start-up: progress only until loaded) and the customer group.
    void Configure(bool devState, int mode, const QString& customerGroup);
    void SetConnectLinkEnabled(bool enabled);
    // The load progress in percent (clamped to 0 to 100) with its text; an empty text keeps the last.
    void SetLoadProgress(int percent, const QString& info);
    // Recent projects from the registry: the value `keyName` under `sectionPath`, names separated by ';'.
    void SetRegistryPath(const QString& sectionPath, const QString& keyName);
    // An information entry; choosing it sends `eventId`. Types: 0 news, 1 tip, 2 warning.
    void AddInfo(const QString& info, int eventId, int infoType);
    // Centres the window on a point in physical pixels.
    void CentreOn(int middleX, int middleY);
    // Shows the window and waits until it is hidden or closed.
    void ExecModal();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void SendCommand(int command);
    void ReadRecentProjects();

    win::HWND m_parent = nullptr;
    QString m_sectionPath;
    QString m_keyName;
    QLabel* m_tag = nullptr;
    QLabel* m_footer = nullptr;
    QLabel* m_progressInfo = nullptr;
    QProgressBar* m_progress = nullptr;
    QListWidget* m_recent = nullptr;
    QListWidget* m_infos = nullptr;
    QPushButton* m_newProject = nullptr;
    QPushButton* m_openProject = nullptr;
    QPushButton* m_connect = nullptr;
    QPushButton* m_close = nullptr;
    int m_mode = 1;
    QEventLoop* m_modalLoop = nullptr;
};

} // namespace KorvaneWpfDialogs
