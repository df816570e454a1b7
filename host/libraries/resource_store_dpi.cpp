/*
 * Reports the primary screen's device pixel ratio, or 1.0 without a screen.
 */
#include "include/tevkor/resource_store.h"

#include <QGuiApplication>
#include <QScreen>

double GetDpiScale(bool perMonitor) {
    (void)perMonitor;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}
