#pragma once

namespace WpfGuiPersistence {

// How the window helper positions a window whose native window has just been created.
enum class WindowPositioningModes : int {
    NoAutoPositioning = 0,  // position untouched
    CenterScreen = 1,       // centred on the application's screen
    PointerBased = 2,       // at the mouse pointer
    Persistent = 3,         // at the stored position
    CenterOrPersistent = 4, // centred when the stored size is 0 x 0, else at the stored position
};

} // namespace WpfGuiPersistence
