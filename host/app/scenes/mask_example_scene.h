#pragma once

#include <QWidget>

#include <memory>

namespace host {

// The scene "options": the mask-examples module builds its drawing-options mask from item records through
// the legacy dialog service and shows it modeless; returns the mask window, or null when it did not open.
std::unique_ptr<QWidget> OpenOptionsScene();
// The scene "question": the same module's dynamic question mask, which the framework lays out as a choice.
std::unique_ptr<QWidget> OpenQuestionScene();
// The scene "wall": a mask of a wall's lengths, area, angle, survey date and layers in edit boxes.
std::unique_ptr<QWidget> OpenWallScene();
// The scene "input": a dynamic mask asking for one distance, laid out as an input.
std::unique_ptr<QWidget> OpenInputScene();

} // namespace host
