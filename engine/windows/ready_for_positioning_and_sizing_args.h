#pragma once

namespace ui {
class Window;
}

namespace KorvaneWpfControls {

// What a placement action reports once the window can be placed.
struct ReadyForPositioningAndSizingArgs {
    int CurrentLeft = 0; // physical pixels
    int CurrentTop = 0;
    int CurrentWidth = 0;
    int CurrentHeight = 0;
    double RequestedLeftPos = 0; // device-independent units
    double RequestedTopPos = 0;
    double RequestedWidthVal = 0;
    double RequestedHeightVal = 0;
    ui::Window* WindowBeingPlaced = nullptr;
};

} // namespace KorvaneWpfControls
