#include "legacy/export/post_process_saved_xaml_output.h"

#include "legacy/export/xaml_output_line_rules.h"

#include "engine/startup/korvane_process_state.h"
#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "platform/win/native_path.h"

#include <QFile>
#include <QStringList>

namespace KorvaneWpfControls {

namespace {

void Tell(const QString& text) {
    win::MessageBoxW(KorvaneProcessState::MainWindow(), text.toStdWString().c_str(), L"", win::MB_OK);
}

QStringList SplitLines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    // The text's last line break ends a line; it does not begin another.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

} // namespace

bool PostProcessSavedXamlOutput::ProcessFile(const QString& xamlPath,
                                             const QString& compiledClassWithNamespace) {
    QFile file(win::NativePath(xamlPath));
    if (!file.open(QIODevice::ReadOnly)) {
        Tell(QStringLiteral("postProcessSavedXamlOutput(): %1 (\"%2\")").arg(file.errorString(), xamlPath));
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    return ProcessText(xamlPath, text, compiledClassWithNamespace);
}

bool PostProcessSavedXamlOutput::ProcessText(const QString& xamlPath, const QString& xaml,
                                             const QString& compiledClassWithNamespace) {
    const QStringList lines = XamlOutputLineRules::CleanLines(SplitLines(xaml), compiledClassWithNamespace);
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    QString error;
    if (!win::WriteFileAtomically(win::NativePath(xamlPath), text.toUtf8(), &error)) {
        Tell(error);
        return false;
    }
    return true;
}

} // namespace KorvaneWpfControls
