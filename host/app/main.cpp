#include "host/app/main_window.h"
#include "host/app/screenshots.h"

#include <QApplication>
#include <QCommandLineParser>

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

    if (parser.isSet(screenshots))
        return host::SaveScreenshots(parser.value(screenshots)) == 0 ? 0 : 1;

    host::MainWindow window;
    window.show();
    return app.exec();
}
