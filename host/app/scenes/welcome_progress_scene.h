#pragma once

#include <QWidget>

#include <memory>

namespace host {

// The scene "welcome": the host's start-up calls the framework's welcome-screen exports, which show the
// dialog library's welcome screen with recent projects, actions and news; returns that window.
std::unique_ptr<QWidget> OpenWelcomeScene();
// The scene "progress": a long import reports through the progress-bar exports, caught mid-run with its
// Cancel button; returns the progress window.
std::unique_ptr<QWidget> OpenProgressScene();

} // namespace host
