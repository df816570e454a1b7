#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace host {

// One example of the host: a short id (the picture's file name), a title for the menu, and a function that
// opens it. `open` returns the window to photograph; the caller owns it and closes it afterwards.
struct Scene {
    QString id;
    QString title;
    std::function<std::unique_ptr<QWidget>()> open;
};

// Every scene, in menu order.
const std::vector<Scene>& AllScenes();

} // namespace host
