#pragma once

#include <QWidget>

#include <memory>

namespace host {

// The scene "project": runs the native project-settings command, which fills the project dialog from its
// worker thread and shows it modeless; returns the dialog, or null when the command could not run.
std::unique_ptr<QWidget> OpenProjectScene();

} // namespace host
