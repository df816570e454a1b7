#include "engine/windows/cwpf_window_helper.h"

#include "engine/startup/korvane_process_state.h"
#include "include/tevkor/folder_access.h"

#include "platform/win/message_box.h"
#include "platform/win/native_path.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTemporaryFile>

namespace KorvaneWpfControls {

namespace {

void TellUser(const QString& message) {
    const std::wstring text = message.toStdWString();
    win::MessageBoxW(KorvaneProcessState::MainWindow(), text.c_str(), L"", win::MB_OK | win::MB_ICONERROR);
}

std::unique_ptr<QWidget> ElementOf(QSvgRenderer& renderer) {
    const QSize size = renderer.defaultSize().expandedTo(QSize(1, 1));
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    auto element = std::make_unique<QLabel>();
    element->setPixmap(pixmap);
    return element;
}

} // namespace

QString CWPFWindowHelper::GetZuvaduVadovezerPrivateFolder() {
    return QString::fromStdWString(lfinigC(int(KorvaneFolderNumber::Private)));
}

std::unique_ptr<QWidget> CWPFWindowHelper::ConvertSvgFileToXaml(const QString& path) {
    QSvgRenderer renderer;
    if (!renderer.load(win::NativePath(path)) || !renderer.isValid()) {
        TellUser(QStringLiteral("The drawing %1 cannot be read.").arg(path));
        return nullptr;
    }
    return ElementOf(renderer);
}

std::unique_ptr<QWidget> CWPFWindowHelper::ConvertSvgStringToXaml(const QString& svg) {
    // The text passes through a temporary file, as a file drawing would.
    QTemporaryFile file;
    if (!file.open() || file.write(svg.toUtf8()) < 0 || !file.flush()) {
        TellUser(file.errorString());
        return nullptr;
    }
    return ConvertSvgFileToXaml(file.fileName());
}

} // namespace KorvaneWpfControls
