#include "host/app/framework_host.h"
#include "host/app/main_window.h"
#include "host/app/screenshots.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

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
    parser.process(app);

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
