#pragma once

#include <QWidget>

#include <memory>

namespace host {

// The scene "views": a main model view, a data preview and an assistant view, each with the framework's
// toolbar strip of its kind, and a floating toolbar window over the main view. The strips' buttons and
// drop-downs change the views through WM_COMMAND.
std::unique_ptr<QWidget> OpenViewsScene();

} // namespace host
