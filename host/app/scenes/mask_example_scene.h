#pragma once

#include <QWidget>

#include <memory>

namespace host {

// The scene "options": the mask-examples module builds its drawing-options mask from item records through
// the legacy dialog service and shows it modeless; returns the mask window, or null when it did not open.
std::unique_ptr<QWidget> OpenOptionsScene();
// The scene "question": the same module's dynamic question mask, which the framework lays out as a choice.
std::unique_ptr<QWidget> OpenQuestionScene();

} // namespace host
