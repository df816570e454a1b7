#include "host/app/framework_host.h"
#include "host/app/main_window.h"
#include "host/app/run_report.h"
#include "host/app/screenshots.h"
#include "include/tevkor/skinning.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

namespace {
// The two theme dictionaries of the host's style kit; the skinned host shows the first.
constexpr char SkinnedTheme[] = "SnowWhiteStyles";
constexpr char ClassicTheme[] = "WindowsXPStyles";
} // namespace

int main(int argc, char** argv) {
    // Windows can be placed on X11 only; prefer it where both are offered.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("formloom-host"));

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption screenshots(QStringLiteral("screenshots"),
                                   QStringLiteral("Open every scene and save DIR/<id>.png."),
                                   QStringLiteral("DIR"));
    parser.addOption(screenshots);
    QCommandLineOption language(QStringLiteral("language"),
                                QStringLiteral("The host language: en (the default) or de."),
                                QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    parser.addOption(language);
    QCommandLineOption theme(
        QStringLiteral("theme"),
        QStringLiteral("The host's theme: SnowWhiteStyles (the default) or WindowsXPStyles."),
        QStringLiteral("NAME"), QString::fromLatin1(SkinnedTheme));
    parser.addOption(theme);
    QCommandLineOption report(QStringLiteral("report"),
                              QStringLiteral("Append what the modules received to FILE, one line each."),
                              QStringLiteral("FILE"));
    parser.addOption(report);
    parser.process(app);
    const QString chosen = parser.value(language);
    if (!host::FrameworkHost::SetLanguage(chosen)) {
        std::fprintf(stderr, "unknown language %s: en or de\n", qPrintable(chosen));
        return 2;
    }
    const QString themeName = parser.value(theme);
    if (themeName != QLatin1String(SkinnedTheme) && themeName != QLatin1String(ClassicTheme)) {
        std::fprintf(stderr, "unknown theme %s: %s or %s\n", qPrintable(themeName), SkinnedTheme,
                     ClassicTheme);
        return 2;
    }
    // The framework picks its theme from the host's skinning switch when it starts.
    CVisualStylesAbstractSkin::setToolKitProSkinning(themeName == QLatin1String(SkinnedTheme));
    host::RunReport::SetFile(parser.value(report));

    // The main window exists before the framework starts: the framework keeps its handle as the target of
    // its GUI-thread calls.
    host::MainWindow window;
    QString error;
    if (!host::FrameworkHost::StartFramework(host::FrameworkHost::AttachMainWindow(&window), &error))
        std::fprintf(stderr, "%s\n", qPrintable(error));

    if (parser.isSet(screenshots))
        return host::SaveScreenshots(parser.value(screenshots)) == 0 ? 0 : 1;

    window.show();
    return app.exec();
}
