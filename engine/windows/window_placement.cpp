/*
 * Computes a window's size and position as plain arithmetic on rectangles, without touching a
 * window. PlaceWindowRect applies the requested size first and then lets the mode choose centring,
 * the pointer or the requested position, since all three depend on the final width and height. The
 * pointer and requested-position paths end in FitRectIntoEnvelope; centring and the mode without
 * positioning return their result unclipped.
 */
#include "engine/windows/window_placement.h"

#include <cmath>
#include <limits>

namespace KorvaneWpfControls {

namespace {

using WpfGuiPersistence::WindowPositioningModes;

// The pointer sits this far below the top edge of a dialog placed at it.
constexpr int PointerTopOffset = 30;
// A dialog placed at the pointer keeps this distance from the edges of the work area.
constexpr int PointerEnvelopeMargin = 50;

PixelRect Moved(PixelRect rect, int left, int top) {
    const int width = rect.Width();
    const int height = rect.Height();
    return {left, top, left + width, top + height};
}

bool Inside(const PixelRect& rect, const PixelRect& area) {
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return true; // an empty rectangle adds nothing to a union
    return rect.left >= area.left && rect.top >= area.top && rect.right <= area.right &&
           rect.bottom <= area.bottom;
}

// Fits twice: first into the whole virtual screen, then into the work area of the monitor nearest
// to that result, so a position far off every screen is brought back before the monitor is looked
// up. Without the lookup function or its answer the first fit stands.
PixelRect AtPersistentPosition(PixelRect rect, const PlacementInput& in) {
    rect = Moved(rect, ScaledPixels(in.requestedLeft, in.scale), ScaledPixels(in.requestedTop, in.scale));
    rect = FitRectIntoEnvelope(rect, in.virtualScreen, 0);
    if (in.workAreaNearestTo) {
        if (const auto area = in.workAreaNearestTo(rect))
            rect = FitRectIntoEnvelope(rect, *area, 0);
    }
    return rect;
}

PixelRect Centred(PixelRect rect, const PlacementInput& in) {
    return in.mainWindowWorkArea ? CenterRectOnWorkArea(rect, *in.mainWindowWorkArea) : rect;
}

} // namespace

int ScaledPixels(double units, double scale) {
    const double product = units * scale;
    // The range is tested before the cast because converting a double that int cannot hold is
    // undefined. 100.7 units at scale 1.25 make 125.875 and so 125 pixels.
    if (!std::isfinite(product) || product >= double(std::numeric_limits<int>::max()) ||
        product <= double(std::numeric_limits<int>::min()))
        return 0;
    return int(product);
}

PixelRect FitRectIntoEnvelope(PixelRect rect, const PixelRect& envelope, int margin) {
    const PixelRect area{envelope.left + margin, envelope.top + margin, envelope.right - margin,
                         envelope.bottom - margin};
    // Too large a size is cut at the right and bottom; left and top stay for the moves below.
    if (rect.Width() > area.Width())
        rect.right = rect.left + area.Width();
    if (rect.Height() > area.Height())
        rect.bottom = rect.top + area.Height();
    if (Inside(rect, area))
        return rect;
    // The overshoots are taken once, before any move, so a rectangle that sticks out on both sides of an
    // axis ends up aligned with the envelope's leading edge.
    const int overLeft = area.left - rect.left;
    const int overRight = rect.right - area.right;
    const int overTop = area.top - rect.top;
    const int overBottom = rect.bottom - area.bottom;
    // With an envelope of 0, 0, 1000, 800 and margin 50, the rectangle 900, 700, 1100, 800
    // overshoots by 50 at the bottom and 150 on the right, and ends as 750, 650, 950, 750.
    if (overBottom > 0) {
        rect.top -= overBottom;
        rect.bottom -= overBottom;
    }
    if (overRight > 0) {
        rect.left -= overRight;
        rect.right -= overRight;
    }
    if (overLeft > 0) {
        rect.left += overLeft;
        rect.right += overLeft;
    }
    if (overTop > 0) {
        rect.top += overTop;
        rect.bottom += overTop;
    }
    return rect;
}

PixelRect CenterRectOnWorkArea(PixelRect rect, const PixelRect& workArea) {
    return Moved(rect, workArea.left + (workArea.Width() - rect.Width()) / 2,
                 workArea.top + (workArea.Height() - rect.Height()) / 2);
}

PixelRect PlaceRectAtPointer(PixelRect rect, PixelPoint pointer, const PixelRect& envelope) {
    rect = Moved(rect, pointer.x - rect.Width() / 2, pointer.y - PointerTopOffset);
    return FitRectIntoEnvelope(rect, envelope, PointerEnvelopeMargin);
}

PixelRect PlaceWindowRect(const PlacementInput& in) {
    PixelRect rect = in.current;
    const bool noRequestedSize = in.requestedWidth == 0 && in.requestedHeight == 0;
    if (in.sizingMode && !(in.sizeAsDefault && noRequestedSize)) {
        rect.right = rect.left + ScaledPixels(in.requestedWidth, in.scale);
        rect.bottom = rect.top + ScaledPixels(in.requestedHeight, in.scale);
    }
    switch (in.mode) {
    case WindowPositioningModes::NoAutoPositioning:
        return rect;
    case WindowPositioningModes::CenterScreen:
        return Centred(rect, in);
    case WindowPositioningModes::PointerBased:
        return PlaceRectAtPointer(rect, in.cursor, in.cursorWorkArea ? *in.cursorWorkArea : in.virtualScreen);
    case WindowPositioningModes::Persistent:
        return AtPersistentPosition(rect, in);
    case WindowPositioningModes::CenterOrPersistent:
        // A requested 0 x 0 counts as no stored placement here, so the window is centred and the
        // requested left and top are ignored.
        return noRequestedSize ? Centred(rect, in) : AtPersistentPosition(rect, in);
    }
    return rect;
}

} // namespace KorvaneWpfControls
