#pragma once

#include "include/formloom/formloom_export.h"
#include "services/persistence/window_positioning_modes.h"

#include <functional>
#include <optional>

namespace KorvaneWpfControls {

// A window rectangle in physical pixels: left, top, right, bottom.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const PixelRect&) const = default;
};

struct PixelPoint {
    int x = 0;
    int y = 0;
};

// Everything the placement of one window depends on, gathered by the window helper so that the rule
// itself stays a pure function.
struct PlacementInput {
    PixelRect current;        // the window's rectangle now
    double requestedLeft = 0; // device-independent units, from the state store
    double requestedTop = 0;
    double requestedWidth = 0;
    double requestedHeight = 0;
    double scale = 1.0;         // DPI scale, device-independent units to pixels
    bool sizingMode = false;    // apply the requested size
    bool sizeAsDefault = false; // with sizing mode: a requested 0 x 0 keeps the current size
    WpfGuiPersistence::WindowPositioningModes mode =
        WpfGuiPersistence::WindowPositioningModes::NoAutoPositioning;
    std::optional<PixelRect> mainWindowWorkArea; // work area of the main window's monitor; none: no centring
    PixelPoint cursor;
    std::optional<PixelRect> cursorWorkArea; // work area of the monitor nearest the cursor
    PixelRect virtualScreen;
    // The work area of the monitor nearest to a rectangle; none when its information cannot be read.
    std::function<std::optional<PixelRect>(const PixelRect&)> workAreaNearestTo;
};

// Device-independent units times the scale, truncated toward zero. Non-finite or out-of-range products
// give 0, so a broken stored value never reaches the window system.
int ScaledPixels(double units, double scale);

// Moves and, where it is too large, shrinks `rect` so that it lies inside `envelope` shrunk by `margin`.
FORMLOOM_EXPORT PixelRect FitRectIntoEnvelope(PixelRect rect, const PixelRect& envelope, int margin);

// Centres `rect` on `workArea` keeping its size; the result is deliberately not clipped.
PixelRect CenterRectOnWorkArea(PixelRect rect, const PixelRect& workArea);

// The horizontal centre under the pointer, the top a little above it, fitted into the envelope.
PixelRect PlaceRectAtPointer(PixelRect rect, PixelPoint pointer, const PixelRect& envelope);

// The whole placement rule: size first, then position by the mode.
FORMLOOM_EXPORT PixelRect PlaceWindowRect(const PlacementInput& input);

} // namespace KorvaneWpfControls
