#pragma once

#include <QWidget>

#include <memory>

namespace host {

// The scene "options": the mask-examples module builds its drawing-options mask from item records through
// the legacy dialog service and shows it modeless; returns the mask window, or null when it did not open.
std::unique_ptr<QWidget> OpenOptionsScene();
// The scene "question": the same module's dynamic question mask, which the framework lays out as a choice.
std::unique_ptr<QWidget> OpenQuestionScene();
// The scene "door": a converted mask read from its module's XAML, with a hand-tuned grid and a web link.
std::unique_ptr<QWidget> OpenDoorScene();
// The scene "format": the module's line-format mask, a combo for every attribute with its previews.
std::unique_ptr<QWidget> OpenFormatScene();
// The scene "format-open": the format mask with its pattern combo's drop-down open, as one picture (the
// drop-down is a window of its own, so the scene returns a window showing both).
std::unique_ptr<QWidget> OpenFormatOpenScene();
// The scene "wall": a mask of a wall's lengths, area, angle, survey date and layers in edit boxes.
std::unique_ptr<QWidget> OpenWallScene();
// The scene "input": a dynamic mask asking for one distance, laid out as an input.
std::unique_ptr<QWidget> OpenInputScene();
// The scene "layers": the module's wall-layers mask, an attribute grid of pens, colours, check boxes and
// lengths.
std::unique_ptr<QWidget> OpenLayersScene();
// The building preview with its hover toolbar brought up.
std::unique_ptr<QWidget> OpenPreviewScene();
// The scene "lighting": a converted mask with every kind of slider and scroll bar.
std::unique_ptr<QWidget> OpenLightingScene();
// The scene "heights": a converted mask of a wall's heights with level controls, a colour picker and
// filter buttons, which open the host's height, colour and selection dialogs.
std::unique_ptr<QWidget> OpenHeightsScene();

// The scene "lists": a converted mask with text, number, colour, pattern, symbol, folder and drawing-file
// lists, filled by the module.
std::unique_ptr<QWidget> OpenListsScene();
// The scene "pick": a dynamic mask asking for one storey, laid out as a list.
std::unique_ptr<QWidget> OpenPickScene();
} // namespace host
