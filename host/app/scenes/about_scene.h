#pragma once

#include "host/app/scene.h"

namespace host {

// The "about" scene: a small dialog read from embedded XAML, a grid of labels and values, and a name that
// a text box edits two-way and a text block repeats.
Scene AboutScene();

// The dialog itself, with its view model as a child object (the scene and the tests open it).
std::unique_ptr<QWidget> OpenAboutDialog();

} // namespace host
