/*
 * Renders the scenes one by one to PNG files, counting a failure and going on to the next scene
 * instead of stopping.
 */
#include "host/app/screenshots.h"

#include "host/app/scene.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

#include <cstdio>

namespace host {

int SaveScreenshots(const QString& dir) {
    QDir().mkpath(dir);
    int failures = 0;
    for (const Scene& scene : AllScenes()) {
        std::unique_ptr<QWidget> window = scene.open();
        if (!window) {
            std::fprintf(stderr, "scene %s did not open\n", qPrintable(scene.id));
            ++failures;
            continue;
        }
        window->show();
        // Pending layout and paint events are handled before the grab, so that the picture shows
        // the window in its settled state.
        QApplication::processEvents();
        const QString file = QDir(dir).filePath(scene.id + QStringLiteral(".png"));
        if (!window->grab().save(file)) {
            std::fprintf(stderr, "could not save %s\n", qPrintable(file));
            ++failures;
        }
        window->close();
    }
    return failures;
}

} // namespace host
