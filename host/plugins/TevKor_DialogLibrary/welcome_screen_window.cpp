/*
 * Builds the welcome window and turns what the user picks into commands posted to a native parent
 * window. Buttons and list entries all end in one send method, which drops the command when no
 * parent is set. The mode and the load percentage together decide whether projects can be opened,
 * and both are applied in one place. Recent projects are read again from the registry whenever the
 * path changes. A modal run waits in a nested event loop that hiding or deleting the window ends.
 */
#include "host/plugins/TevKor_DialogLibrary/welcome_screen_window.h"

#include "include/tevkor/language_texts.h"
#include "platform/win/message_words.h"
#include "platform/win/messages.h"
#include "platform/win/monitors.h"
#include "platform/win/registry.h"

#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <vector>

namespace KorvaneWpfDialogs {

namespace {

constexpr int WindowWidth = 640;
constexpr int WindowHeight = 420;
constexpr int HeadingPointSize = 18;
constexpr int MaxPercent = 100;
// The mode of the start-up screen: the actions wait until loading is done.
constexpr int StartUpMode = 0;
// Item data slot that holds an entry's event id, written by AddInfo and read when the entry is
// activated.
constexpr int InfoRole = Qt::UserRole + 1;
constexpr int TextCapacity = 256;

// The screen's texts in the host's text table.
enum class TextId : unsigned {
    Title = 72000201,
    Heading = 72000202,
    DevelopmentBuild = 72000203,
    RecentProjects = 72000204,
    Start = 72000205,
    NewProject = 72000206,
    OpenProject = 72000207,
    Connect = 72000208,
    NewsAndTips = 72000209,
    Close = 72000210,
    CustomerGroup = 72000211,
    Tip = 72000212,
    Warning = 72000213,
    NoRecentProjects = 72000214,
};

QString Text(TextId id) {
    std::array<wchar_t, TextCapacity> buffer{};
    const int length = ll_get_text(unsigned(id), buffer.data(), TextCapacity);
    // A negative length must not reach fromWCharArray, which takes -1 as "read up to the
    // terminator"; clamped to 0 it gives an empty string.
    return QString::fromWCharArray(buffer.data(), std::max(length, 0));
}

// An information entry as shown: tips and warnings say what they are.
QString InfoText(int infoType, const QString& info) {
    // The texts for types 1 and 2 need a %1 place marker, which the entry replaces; any other type
    // shows the entry unchanged.
    switch (infoType) {
    case 1:
        return Text(TextId::Tip).arg(info);
    case 2:
        return Text(TextId::Warning).arg(info);
    default:
        return info;
    }
}

} // namespace

// Qt::Window keeps this a top-level window even with a parent widget. The child widgets belong to
// it and are deleted with it, so the raw member pointers need no cleanup.
WelcomeScreenWindow::WelcomeScreenWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("welcomeScreen"));
    setWindowTitle(Text(TextId::Title));
    resize(WindowWidth, WindowHeight);

    auto* heading = new QLabel(Text(TextId::Heading), this);
    heading->setTextFormat(Qt::PlainText);
    QFont font = heading->font();
    font.setPointSize(HeadingPointSize);
    font.setBold(true);
    heading->setFont(font);
    m_tag = new QLabel(Text(TextId::DevelopmentBuild), this);
    m_tag->setTextFormat(Qt::PlainText);
    m_tag->hide();
    auto* top = new QHBoxLayout;
    top->addWidget(heading);
    top->addStretch();
    top->addWidget(m_tag);

    auto* recentTitle = new QLabel(Text(TextId::RecentProjects), this);
    recentTitle->setTextFormat(Qt::PlainText);
    m_recent = new QListWidget(this);
    m_recent->setObjectName(QStringLiteral("recentProjects"));
    // The id follows the position in the list: the third project is row 2 and sends 57856 + 2 =
    // 57858.
    connect(m_recent, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { SendCommand(RecentProjectCommandBase + m_recent->row(item)); });
    auto* left = new QVBoxLayout;
    left->addWidget(recentTitle);
    left->addWidget(m_recent);

    auto* actionsTitle = new QLabel(Text(TextId::Start), this);
    actionsTitle->setTextFormat(Qt::PlainText);
    m_newProject = new QPushButton(Text(TextId::NewProject), this);
    m_openProject = new QPushButton(Text(TextId::OpenProject), this);
    m_connect = new QPushButton(Text(TextId::Connect), this);
    m_connect->setFlat(true);
    m_connect->setObjectName(QStringLiteral("connectLink"));
    for (QPushButton* button : {m_newProject, m_openProject, m_connect})
        button->setAutoDefault(false);
    connect(m_newProject, &QPushButton::clicked, this, [this] { SendCommand(NewProjectCommand); });
    connect(m_openProject, &QPushButton::clicked, this, [this] { SendCommand(OpenProjectCommand); });
    connect(m_connect, &QPushButton::clicked, this, [this] { SendCommand(ConnectCommand); });
    auto* infosTitle = new QLabel(Text(TextId::NewsAndTips), this);
    infosTitle->setTextFormat(Qt::PlainText);
    m_infos = new QListWidget(this);
    m_infos->setObjectName(QStringLiteral("welcomeInfos"));
    // News are sentences: they wrap instead of running out of the list.
    m_infos->setWordWrap(true);
    m_infos->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_infos->setSpacing(2);
    connect(m_infos, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { SendCommand(item->data(InfoRole).toInt()); });
    auto* right = new QVBoxLayout;
    right->addWidget(actionsTitle);
    right->addWidget(m_newProject);
    right->addWidget(m_openProject);
    right->addWidget(m_connect);
    right->addSpacing(8);
    right->addWidget(infosTitle);
    right->addWidget(m_infos);

    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 1);
    middle->addLayout(right, 1);

    m_progressInfo = new QLabel(this);
    m_progressInfo->setTextFormat(Qt::PlainText);
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, MaxPercent);
    m_footer = new QLabel(this);
    // The customer group comes from the caller; plain text keeps any markup in it from being
    // interpreted.
    m_footer->setTextFormat(Qt::PlainText);
    m_close = new QPushButton(Text(TextId::Close), this);
    m_close->setAutoDefault(false);
    // Closing also hides the window, so this button ends a modal wait too.
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_footer);
    bottom->addStretch();
    bottom->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addWidget(m_progressInfo);
    layout->addWidget(m_progress);
    layout->addLayout(bottom);
    // No path is set yet, so this only puts the "no recent projects" entry in the list.
    ReadRecentProjects();
}

WelcomeScreenWindow::~WelcomeScreenWindow() = default;

void WelcomeScreenWindow::SetParentWindow(win::HWND parent) {
    // Only the target for commands; the Qt parent of this window is not changed.
    m_parent = parent;
}

void WelcomeScreenWindow::Configure(bool devState, int mode, const QString& customerGroup) {
    m_tag->setVisible(devState);
    m_mode = mode;
    m_footer->setText(customerGroup.isEmpty() ? QString() : Text(TextId::CustomerGroup).arg(customerGroup));
    // Must follow the change of mode, because SetLoadProgress works out from it which actions are
    // enabled. The empty text keeps the current one, and a bar that was never set reports -1,
    // which is clamped to 0.
    SetLoadProgress(m_progress->value(), QString());
}

void WelcomeScreenWindow::SetConnectLinkEnabled(bool enabled) {
    m_connect->setEnabled(enabled);
}

void WelcomeScreenWindow::SetLoadProgress(int percent, const QString& info) {
    // Out-of-range values are cut, so 120 counts as 100 and finishes loading. In mode 0 a value of
    // 99 still keeps the projects disabled; in any other mode even 0 leaves them enabled. The
    // connect link and the information list do not depend on progress.
    const int clamped = std::clamp(percent, 0, MaxPercent);
    m_progress->setValue(clamped);
    if (!info.isEmpty())
        m_progressInfo->setText(info);
    // While the host loads at start-up nothing can be opened yet.
    const bool ready = m_mode != StartUpMode || clamped >= MaxPercent;
    m_newProject->setEnabled(ready);
    m_openProject->setEnabled(ready);
    m_recent->setEnabled(ready);
}

void WelcomeScreenWindow::SetRegistryPath(const QString& sectionPath, const QString& keyName) {
    m_sectionPath = sectionPath;
    m_keyName = keyName;
    ReadRecentProjects();
}

void WelcomeScreenWindow::AddInfo(const QString& info, int eventId, int infoType) {
    // Passing the list to the constructor appends the item and makes the list its owner.
    auto* item = new QListWidgetItem(InfoText(infoType, info), m_infos);
    item->setData(InfoRole, eventId);
}

void WelcomeScreenWindow::CentreOn(int middleX, int middleY) {
    // Qt places windows in logical pixels, so the physical point is divided by the scale. At 1.5
    // the point 960, 540 becomes 640, 360, and a window of 640 by 420 moves to 320, 150. The lower
    // bound of 0.1 prevents a division by zero.
    const double scale = std::max(win::GetDpiScale(), 0.1);
    const QPoint centre(int(middleX / scale), int(middleY / scale));
    move(centre - QPoint(width() / 2, height() / 2));
}

void WelcomeScreenWindow::ExecModal() {
    setWindowModality(Qt::ApplicationModal);
    show();
    // The window may be deleted while the loop runs, as with delete on close, so members may be
    // touched afterwards only if this pointer is still set.
    QPointer<WelcomeScreenWindow> alive(this);
    QEventLoop loop;
    // Covers a delete without a hide before it: by the time the base destructor runs, this class's
    // hideEvent is no longer called.
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    // Points to a local object, so it has to be reset before this method returns, or a later hide
    // would use a dead loop.
    m_modalLoop = &loop;
    loop.exec();
    if (alive)
        m_modalLoop = nullptr;
}

void WelcomeScreenWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (m_modalLoop)
        m_modalLoop->quit();
}

void WelcomeScreenWindow::SendCommand(int command) {
    // Posted, not sent, so the window does not wait for the parent to handle it. The id has to fit
    // 16 bits, which leaves the project range up to 65535, that is rows 0 to 7679.
    if (m_parent)
        win::PostMessageW(m_parent, win::WM_COMMAND, win::LOWORD(unsigned(command)), 0);
}

void WelcomeScreenWindow::ReadRecentProjects() {
    m_recent->clear();
    QStringList names;
    win::HKEY key = nullptr;
    if (!m_sectionPath.isEmpty() &&
        win::RegOpenKeyExW(win::HKEY_CURRENT_USER, m_sectionPath.toStdWString().c_str(), 0, win::KEY_READ,
                           &key) == win::ERROR_SUCCESS) {
        const std::wstring name = m_keyName.toStdWString();
        win::DWORD type = 0;
        win::DWORD size = 0;
        // First call of two: it asks only for the type and the size in bytes. Values that are not
        // plain strings, or are empty, are passed over.
        if (win::RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size) == win::ERROR_SUCCESS &&
            type == win::REG_SZ && size > 0) {
            // A registry string may lack its terminator, so one extra zero element is kept. The
            // second call is given the old byte size as its limit and cannot overwrite it; if the
            // value has grown since, that call fails and the list stays empty.
            std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
            if (win::RegQueryValueExW(key, name.c_str(), nullptr, &type,
                                      reinterpret_cast<win::BYTE*>(buffer.data()),
                                      &size) == win::ERROR_SUCCESS)
                names = QString::fromWCharArray(buffer.data()).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        }
        // Reached on every path that opened the key, whatever the value queries returned.
        win::RegCloseKey(key);
    }
    // Empty parts are already gone and take no position: "A;;B" puts B in row 1, so the receiver
    // has to count the same way.
    for (const QString& project : names)
        m_recent->addItem(project.trimmed());
    if (names.isEmpty()) {
        auto* none = new QListWidgetItem(Text(TextId::NoRecentProjects), m_recent);
        // Without flags the entry cannot be selected or activated; otherwise it would send the
        // command of the first project.
        none->setFlags(Qt::NoItemFlags);
    }
}

} // namespace KorvaneWpfDialogs
