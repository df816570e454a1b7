#pragma once

#include <QWidget>

#include <memory>

class IPaletteCommand;

namespace host {

// A new run of the native wall-properties command, loaded by name; null when the module is missing.
std::shared_ptr<IPaletteCommand> NewPaletteCommand();

// The scene "properties": a main window whose dock shows the wall-properties palette with its material
// page open above it (two breadcrumbs); returns the window, or null when the palette did not show.
std::unique_ptr<QWidget> OpenPropertiesScene();

} // namespace host
